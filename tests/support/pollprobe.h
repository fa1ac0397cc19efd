#pragma once
#include "simecu.h"

#include <QTimer>
#include <functional>

namespace korvane::test {

// The share of its poll timer's time, in percent, a window spends waiting out reply times (300
// ms each) on one tick: the waits the tick ran out, over the interval it left the timer at. A
// poll that waits out its reply time on every tick of a short timer would starve the user's
// keys and clicks, which the window answers only between waits. Counted, not timed, so a busy
// computer gives the same share.
inline long waitingshare(QTimer &poll, const std::function<void()> &tick) {
    const long before = SimEcu::waitsrunout();
    tick();
    return (SimEcu::waitsrunout() - before) * 300 * 100 / poll.interval();
}

} // namespace korvane::test
