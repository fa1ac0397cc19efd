#pragma once
#include <QString>

namespace korvane {

// A simulated ECU links comN in the program folder to its pseudo-terminal and, while it runs,
// holds an flock on "<link>.lock" beside the link, into which it writes the terminal it linked.
// The system lets the lock go when the simulator ends, killed or not; its link then still leads
// to /dev/pts/N, a number the system gives to the next terminal opened.

// The lock file beside a comN link.
QString simulatorlockpath(const QString &link);

// Why the device at path must not be opened as a serial port: a link a simulator made (its lock
// file names the terminal the link leads to) that no running simulator holds. Empty for
// anything else, a link a tuner made into /dev/pts/ (socat and the like) included.
QString deadsimulatorlink(const QString &path);

} // namespace korvane
