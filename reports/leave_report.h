#pragma once

namespace quorbit {

class App;

// How a screen report ends, by F1 or at its last key: the whole screen back
// in the standard colours, then the account master menu (mode code 20).
[[noreturn]] void leaveReport(App& app);

// Arms F1 to leave the report so.
void armReportEscape(App& app);

}  // namespace quorbit
