#pragma once
#include <string>
#include <vector>

namespace quorbit {

class App;

// A report already laid out as lines of the screen's width, shown the way
// the report screens show a long listing: its heading at the top, the body
// below, and when the screen is full (or the report ends) the continue pause
// of shell/continue_pause.h; every new screen starts with the heading again.
// Returns after the pause at the end.
void showPagedReport(App& app, const std::vector<std::string>& heading, const std::vector<std::string>& body);

}  // namespace quorbit
