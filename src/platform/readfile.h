#pragma once
#include <QByteArray>
#include <QString>

namespace korvane {

// Reads up to limit bytes (all of them when limit is negative) of the regular file at path
// into bytes. Returns an empty text, else
// the reason alone (the caller names the file); bytes is then left as it was. What is not a
// regular file (a pipe, a device, a folder) is refused before a byte is read: a pipe would
// wait for a writer that never comes, a device would never end.
QString readwholefile(const QString &path, qint64 limit, QByteArray &bytes);

} // namespace korvane
