#pragma once
#include <functional>

namespace quorbit {

class App;
class DataDirectoryLock;
class Drive;
class Printer;

// Runs a program on the terminal: an App of the real screen, keyboard,
// clock and process around the drive and printer given, handed to run.
// The terminal is held while run runs and put back on every way out of
// this call, so the caller's farewell reaches a normal terminal. A program
// that replaces this one (the other of the two) takes the terminal and the
// lock of the data directory over; should it fail to start, both stay
// here. Returns what run returns.
int runOnTerminal(Drive& drive, Printer& printer, DataDirectoryLock& lock,
                  const std::function<int(App&)>& run);

}  // namespace quorbit
