#pragma once
// The log's writer thread (Log.h's lines, seen from outside it). The console
// and the --log file are written by a thread of their own, a line at most a
// tenth of a second after it was logged; an error line, flushLog(), exit and
// a fatal signal write what waits before they go on. A line that comes again
// within 2 s of its last written time is counted, not written, and the count
// follows as "... (repeated N times)". Sinks get every line at once, on the
// thread that logs it. The --log file is made, or narrowed, to the owner's
// alone; logToFile("") stops writing it.

namespace plat {

// Writes every waiting line before it returns.
void flushLog();

namespace detail {
// Moves the log's clock (the repeat window) on, for tests.
void advanceLogClockForTests(double seconds);
}  // namespace detail

}  // namespace plat
