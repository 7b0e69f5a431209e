#pragma once
#include <functional>

namespace quorbit {

class App;
class Drive;
class Printer;

// Runs a program on the terminal: an App of the real screen, keyboard,
// clock and process around the drive and printer given, handed to run.
// The terminal is held while run runs and put back on every way out of
// this call, so the caller's farewell reaches a normal terminal. Returns
// what run returns.
int runOnTerminal(Drive& drive, Printer& printer, const std::function<int(App&)>& run);

}  // namespace quorbit
