#pragma once

namespace quorbit {

class App;

// Makes the data directory current. No screen can work without it, so a
// data directory that is not there (at start, or taken away while the
// program runs) stops the program with DataDirectoryMissing rather than
// sending it round the error trap for ever.
void enterDataDirectory(App& app);

}  // namespace quorbit
