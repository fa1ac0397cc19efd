#include "logging/frmlogtexts.h"

#include "core/names.h"
#include "editor/numbertext.h"

#include <QRegularExpression>
#include <cmath>

namespace korvane {

namespace {
constexpr int channeldecimals[16] = {0, 1, 0, 1, 1, 0, 2, 0, 1, 1, 1, 0, 0, 1, 0, 0};

// The locale's long time format without its time zone (and the brackets or comma that set it
// apart), so a stamp reads back.
QString timeformat() {
    static const QRegularExpression zone(QStringLiteral("[,\\s]*[(\\[]?\\bt+\\b[)\\]]?"));
    return QLocale().timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

// A number in C form with the locale's decimal sign in place of the point.
QString withdecimalsign(QString text) {
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The locale's own digits turned into 0-9; its words stay.
QString latindigits(const QString &text) {
    const QList<uint> zero = QLocale().zeroDigit().toUcs4();
    if (zero.size() != 1 || zero[0] == '0') return text;
    QList<uint> chars = text.toUcs4();
    for (uint &c : chars)
        if (c >= zero[0] && c <= zero[0] + 9) c = '0' + (c - zero[0]);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size());
}
} // namespace

int lograteinterval(int v) {
    return int(std::nearbyint(1000.0 / (v * 1.3)));
}

QString lograte(int interval) {
    return fixedtext(1000.0 / interval, 1) + QStringLiteral(" Hz");
}

QString lognumber(double value, int decimals) {
    return withdecimalsign(QString::number(decimalround(value, decimals), 'f', decimals));
}

QString logshortnumber(double value) {
    return withdecimalsign(QString::number(value, 'g', 15));
}

std::optional<double> lognumbervalue(const QString &text, const QString &decimalsign) {
    bool ok = false; // read in C form, which takes no grouping
    const double value = QString(text).replace(decimalsign, QStringLiteral(".")).toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QString channeltext(int ch, uint8_t raw) {
    return lognumber(raw * chanscale[ch] + chanoffset[ch], channeldecimals[ch & 15]);
}

QString logtimetext(const QTime &time) {
    return latindigits(QLocale().toString(time, timeformat()));
}

std::optional<int> logtimesecond(const QString &text) {
    const QTime time = QLocale().toTime(text, timeformat());
    if (!time.isValid()) return std::nullopt;
    return time.msecsSinceStartOfDay() / 1000 * 1000;
}

} // namespace korvane
