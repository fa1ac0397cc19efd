#pragma once
#include <QLocale>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>

namespace korvane {

// The logger's texts and numbers that need no window.

// Timer interval of rate slider value v (1..16): 1000 / (v x 1.3) ms rounded half to even.
int lograteinterval(int v);
// The nominal rate of an interval: 1000 / interval with one decimal and " Hz".
QString lograte(int interval);
// A number as the log writes it: the digits 0-9 and a plain "-" in every locale, the locale's
// decimal sign, no grouping, so no export loses a digit and every value reads back. lognumber
// rounds to decimals places; logshortnumber writes at most 15 significant digits without
// trailing zeros.
QString lognumber(double value, int decimals);
QString logshortnumber(double value);
// The value of a text written as lognumber writes it, read with decimalsign; nothing for any
// other text (a time, a word, a number with grouping).
std::optional<double> lognumbervalue(const QString &text,
                                     const QString &decimalsign = QLocale().decimalPoint());
// Channel ch (0..15) of a raw byte as the log shows it: scaled by the channel table, as a
// lognumber with the channel's decimals.
QString channeltext(int ch, uint8_t raw);
// A log row's time stamp: the time of day in the locale's time format with seconds, without
// its time zone, in the digits 0-9.
QString logtimetext(const QTime &time);
// The milliseconds since midnight of a whole second of a time stamp; nothing when the text is
// no time stamp.
std::optional<int> logtimesecond(const QString &text);

} // namespace korvane
