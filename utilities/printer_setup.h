#pragma once
#include "shell/transfer.h"

namespace quorbit {

class App;

// Before every printed report: asks for the printer to be put on line, then
// sends the control codes of the installed printer (settings file). Returns
// in the account directory. A printer that cannot take the codes shows
// "PRINTER NOT ON LINE" (any other failure "UNKNOWN ERROR") and ends at the
// introductory menu; the report is then not printed.
void printerSetUp(App& app);
// The same for a program whose hub is elsewhere: a failed set-up shows its
// message and goes to whenItFails.
void printerSetUp(App& app, const ScreenFn& whenItFails);

// After a printed report: moves continuous paper to the top of the next
// sheet on "1" (60 lines a sheet), nothing on "2"; ends at the account
// master menu.
[[noreturn]] void advancePaper(App& app, int linesOnSheet);

}  // namespace quorbit
