#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

namespace korvane::test {

// The cells of the first sheet of an .xlsx file, by reference ("A1") to their text or number as
// written. Empty when the file is not a workbook this test kit can read. numbers, when given,
// receives the references of the cells that hold numbers rather than texts.
QMap<QString, QString> xlsxcells(const QString &path, QStringList *numbers = nullptr);

} // namespace korvane::test
