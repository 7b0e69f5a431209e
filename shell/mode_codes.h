#pragma once

// The mode code of the shared program state: what the next screen is to do.
// Activities set it before they hand over; the hubs, the dispatcher and the
// screens that serve several activities read it.
namespace quorbit::mode {

inline constexpr float NothingPending = 0;       // the introductory menu; the editing menu shown
inline constexpr float ReportFileChoice = 1;     // an investment file chosen for a report
inline constexpr float CreateInvestment = 2;     // a new investment, header then transactions
inline constexpr float AddRecords = 3;           // transactions appended to an investment
inline constexpr float ChangeRecord = 4;         // one transaction changed
inline constexpr float DeleteRecord = 5;         // one transaction deleted
inline constexpr float ChangeHeader = 6;         // the header of an investment edited
inline constexpr float ScreenPortfolio = 7;      // the portfolio shown on the screen
inline constexpr float PrintPortfolio = 8;       // the portfolio printed
inline constexpr float ReRecord = 9;             // an investment's price updated to the portfolio
inline constexpr float EraseFromPortfolio = 10;  // an investment taken out of the portfolio only
inline constexpr float RateOfReturnWanted = 11;  // the dispatcher restarts the shell for the rate of return
// 12 means two things, told apart by who reads it: the dispatcher runs the
// rate of return, the editing menu's activity erases an investment.
inline constexpr float RateOfReturnNow = 12;
inline constexpr float EraseInvestment = 12;
inline constexpr float NetWorth = 17;       // inside the net worth menus
inline constexpr float BackToAccount = 20;  // go (back) to the account master menu
inline constexpr float InsertRecord = 23;   // one transaction inserted within the file

}  // namespace quorbit::mode
