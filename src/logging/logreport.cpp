/*
 * Turns a stored log into a LogTable report. Each 8-byte record becomes one row. Bytes 0..6 are
 * scaled through the channel chosen by recordchannel, and a record whose byte sum fails its check
 * byte shows the error text instead. The table's old contents are cleared first.
 */
#include "logging/logreport.h"

#include "core/names.h"
#include "logging/frmlogtexts.h"
#include "platform/loggrid.h"

namespace korvane {

namespace {
// Channel table entries of record bytes 0..6.
constexpr int recordchannel[7] = {0, 1, 2, 4, 8, 6, 15};

const char *const reportheadings[9] = {"Time (s)", "CTS (c)",   "AFR (:1)",   "RPM", "Boost (psi)",
                                       "Duty (%)", "Knock (V)", "Adv (btdc)", "CRC"};
} // namespace

QString recordtime(int record) {
    // Record 300 gives block 300 / 128 = 2 by integer division, and a time of 300 × 2.7 = 810
    // seconds.
    return QStringLiteral("B:%1 %2").arg(record / 128).arg(logshortnumber(record * 2.7));
}

void writelogreport(LogTable &table, const uint8_t *log) {
    const QString crcerror = QStringLiteral("CRC error");
    table.setredraw(false);
    table.clearcells(0, table.rows() - 1, 0, table.cols() - 1);
    for (int c = 0; c < 9; ++c)
        table.settext(0, c, QString::fromLatin1(reportheadings[c]));
    // Stops early when the table has too few rows, so a table of 100 rows shows only records
    // 0..98.
    for (int r = 0; r < logrecords && r + 1 < table.rows(); ++r) {
        const uint8_t *record = log + 8 * r;
        int sum = 0;
        for (int b = 0; b < 7; ++b)
            sum += record[b];
        // Bytes 0..6 summing to 300 need a check byte of 300 % 256 = 44.
        const bool good = sum % 256 == record[7];
        table.settext(r + 1, 0, recordtime(r));
        for (int b = 0; b < 7; ++b) {
            const int ch = recordchannel[b];
            // Byte 3 reads channel 4, so the value is record[3] × chanscale[4] + chanoffset[4].
            table.settext(r + 1, b + 1,
                          good ? lognumber(record[b] * chanscale[ch] + chanoffset[ch], 1)
                               : crcerror);
        }
        table.settext(r + 1, 8, good ? QString::number(record[7]) : crcerror);
    }
    table.setredraw(true);
}

} // namespace korvane
