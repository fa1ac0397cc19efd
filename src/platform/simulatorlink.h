#pragma once
#include <QString>

namespace korvane {

// A simulated ECU links comN in the program folder to its pseudo-terminal and, while it runs,
// holds an flock on "<link>.lock" beside the link, into which it writes the terminal it linked.
// The system lets the lock go when the simulator ends, killed or not; its link then still leads
// to /dev/pts/N, a number the system gives to the next terminal opened.

// The lock file beside a comN link.
QString simulatorlockpath(const QString &link);

// Whether the link at path is a simulator's own: a link into /dev/pts/ whose lock file names the
// terminal it leads to, made no later than the simulator wrote that name (a link a tuner made
// since, into a terminal that took the same number, is the tuner's).
bool simulatorslink(const QString &path);

// Why the device at path must not be opened as a serial port: a simulator's own link that no
// running simulator holds. Empty for
// anything else, a link a tuner made into /dev/pts/ (socat and the like) included.
QString deadsimulatorlink(const QString &path);

} // namespace korvane
