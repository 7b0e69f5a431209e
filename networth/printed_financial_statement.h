#pragma once

namespace quorbit {

class App;

// The personal financial statement of the account that is current on the
// printer, as one listing with continuation headings; back to the net worth
// menu. The printer must have been set up first.
void printFinancialStatement(App& app);

}  // namespace quorbit
