#pragma once

namespace quorbit {

class App;

// The stop of long screen listings: "PRESS ANY KEY TO CONTINUE" at the
// cursor, any single key goes on (an armed function key acts as in any
// single-key wait), and the cursor goes back to where the text began so that
// the next line written covers it.
void continuePause(App& app);

}  // namespace quorbit
