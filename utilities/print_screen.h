#pragma once

namespace quorbit {

class App;

// A PC copied its screen to the printer with its print-screen key; a
// terminal keeps that key for itself, so F9 (or Alt+9) does it here, on the
// report screens that arm it. The 25 rows go out as text lines, the pixels
// of a graphics mode as block characters.
void copyScreenToPrinter(App& app);

// Arms F9 as a pop-up that copies the screen.
void armPrintScreenKey(App& app);

}  // namespace quorbit
