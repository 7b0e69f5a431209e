#pragma once

namespace quorbit {

class App;

// The personal financial statement of the account that is current, on the
// screen in four parts with a pause after each; back to the net worth menu.
void screenFinancialStatement(App& app);

}  // namespace quorbit
