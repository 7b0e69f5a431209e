#pragma once

namespace quorbit {

class App;

// The asset allocation table (choice 4 of the screening menu).
void allocationTable(App& app);

}  // namespace quorbit
