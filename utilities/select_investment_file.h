#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

class App;

// The file name question every operation on one investment starts with:
// "WHAT INVESTMENT FILE DO YOU WANT" until a well-formed name is given (F4
// lists the investments, F1 leaves for the account master menu and, while
// records are to be added (mode code 3), F8 asks for them to be inserted
// mid-file (mode code 23)). Sets the investment file name and the
// investment type digit; whether the file exists is not checked here.
void selectInvestmentFile(App& app);

// The investment file name an answer stands for ("s12" -> "S12"): a type
// letter B, D, S or P and one or two digits. Nothing for any other answer,
// so no path, blank or odd length ever reaches the drive.
std::optional<std::string> wellFormedInvestmentFileName(std::string_view answer);

}  // namespace quorbit
