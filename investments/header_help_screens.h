#pragma once

namespace quorbit {

class App;
class InvestmentFile;

// The two help screens of the risk code question. Each takes the whole
// screen, waits for Enter and then gives the screen back to the header
// dialogue with its header strip drawn again from the file.

// "H": the seven risk factors as a pyramid, the most speculative on top.
void showRiskFactorHelp(App& app, const InvestmentFile& file);
// "P": the subportfolios named so far and the codes that may be used.
void showSubportfolioCodeHelp(App& app, const InvestmentFile& file);

}  // namespace quorbit
