#pragma once
#include <string>

namespace quorbit {

// The values every screen may read and write. A restart of the shell
// replaces the whole of it with a fresh one: nothing but the drive's
// current directory survives a restart.
struct SharedProgramState {
    float titleFlag = 0;
    float modeCode = 0;

    std::string accountDirectoryName;  // "ACNT7", derived from the current directory
    std::string accountName;           // up to 29 characters

    std::string investmentFileName;   // "S1", "B12"
    std::string investmentTypeDigit;  // "0" bond, "1" fixed, "2" stock, "3" appreciable
    std::string investmentName;
    std::string riskCode;
    std::string ticker;
    // The ticker the investment being created put into the register (it was
    // not there before): it goes again when the creation replaces it or is
    // given up.
    std::string tickerAddedByCreation;
    std::string reinvestmentFlag;

    std::string classificationChoice;
    std::string returnOfPrincipal;
    std::string cashFlowKind;
    long currentRecord = 0;
};

}  // namespace quorbit
