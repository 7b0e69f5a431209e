#pragma once
#include <stdexcept>
#include <string_view>

#include "platform/clock.h"

namespace quorbit {

class Drive;

// The account "TUTORIAL" to learn the program on: a stock, a bond, a fixed
// and an appreciable currency investment with a few years of transactions,
// a portfolio valuing them, and a note pad saying what to try. Its dates are
// in month/day/year order, which the program takes for the files of this
// account whatever the installed date style.
inline constexpr std::string_view TutorialAccountName = "TUTORIAL";

class TutorialRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Installs the account under the number a new account would get (as when
// one is created by hand) and returns the number. The stock's ticker goes
// into the master price register at the portfolio's price (a ticker
// registered already keeps its price, unless that is zero), so the update
// of all accounts from the register can run at once; a price it sets is
// kept in the price history as of `today`, as every price of the register.
// The account directory is filled first and the account list names it last,
// so an interruption leaves at worst a directory no account owns (which the
// check reports), never an account with half its files. Throws
// TutorialRefused when an account of that name is there already or no
// number is free, FileError when the disk fails.
long installTutorialAccount(Drive& drive, const CalendarDate& today);

}  // namespace quorbit
