#pragma once
#include <string>

namespace quorbit {

class App;
class InvestmentFile;

// The risk code question with its guide to the allocation symbols and its
// two help screens: returns an accepted risk code, upper case. The help
// screens hand the screen back with the header strip drawn from the file.
std::string enterRiskCode(App& app, const InvestmentFile& file);

}  // namespace quorbit
