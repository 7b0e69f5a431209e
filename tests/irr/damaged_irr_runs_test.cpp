// Runs of the weighted-average work file whose texts are too large for any
// figure: listed as damaged, and the average is that of the sound runs.
#include <gtest/gtest.h>

#include <string>

#include "core/number_field.h"
#include "irr/data/irr_work_file.h"
#include "irr/weighted_average_listing.h"
#include "tests/irr/irr_scenario.h"
#include "tests/support/screen_picture.h"
#include "tests/support/undefined_figures.h"

namespace quorbit {
namespace {

using testing::IrrScenario;
using testing::showsUndefinedFigure;

// Puts the texts into the fixed columns as they are, with no number behind them, so a record can
// hold values like 1E+99. The widths and their order must match what decodeIrrRecord reads.
std::string irrRecord(const char* file, const char* name, const char* value, const char* rate,
                      const char* weighted) {
    return fixedText(file, 3) + fixedText(name, 30) + fixedText(value, IrrValueWidth) +
           fixedText(rate, IrrRateWidth) + fixedText(weighted, IrrWeightedWidth);
}

// Sound: 10,000 at 12 % and 30,000 at 8 %, a weighted average of 9 %.
const std::string WorkFileWithHugeTexts = irrRecord("S1", "TWELVE", " 10000", " 12", " 1200") +
                                          irrRecord("S2", "HUGE VALUE", "1E+99", " 10", "1E+98") +
                                          irrRecord("S3", "HUGE RATE", " 500", "9E+300", " 5") +
                                          irrRecord("B2", "EIGHT", " 30000", " 8", " 2400") +
                                          irrRecord("S4", "HUGE PRODUCT", " 100", " 10", "9999E+300");

TEST(DamagedIrrRuns, HugeTextsMakeADamagedRunThatTheAverageLeavesOut) {
    // Only the value is out of range here; rate and product are ordinary, and one bad field is
    // enough.
    const IrrRun huge = decodeIrrRecord(irrRecord("S2", "HUGE VALUE", "1E+99", " 10", " 1"));
    EXPECT_TRUE(huge.damaged());
    // Long numbers and exponents are not damage in themselves: a negative value, a rate of 999999
    // and a product of 1E+10 pass.
    EXPECT_FALSE(decodeIrrRecord(irrRecord("S1", "SOUND", "-12345678", " 999999", " 1E+10")).damaged());

    // (10000 x 12 + 30000 x 8) / 40000 = 9; the huge run adds neither value nor weight.
    const WeightedAverage totals =
        weightedAverageOf({irrRunOf("S1", "TWELVE", 10000, 12), huge, irrRunOf("B2", "EIGHT", 30000, 8)});
    EXPECT_EQ(totals.totalValue, 40000);
    ASSERT_TRUE(totals.averagePercent);
    EXPECT_FLOAT_EQ(*totals.averagePercent, 9);
}

TEST(DamagedIrrRuns, TheListingOnTheScreenAndOnPaper) {
    IrrScenario t;
    // S3 and S4 have readable values, 500 and 100, yet their runs are left out whole; otherwise
    // the total would not be 40,000.00.
    t.s.writeFile("FOLIO/ACNT12/IRRDAT", WorkFileWithHugeTexts);
    // The printer set-up comes back to the account's directory.
    t.s.app.state.accountDirectoryName = "ACNT12";
    t.s.runFrom(weightedAverageOnScreen);
    EXPECT_SCREEN(t.s.screen, "irr/screens/weighted_average_with_damaged_runs");
    EXPECT_FALSE(showsUndefinedFigure(t.s.screen.dump())) << t.s.screen.dump();

    // The first key asks for paper, the second confirms that the printer is on line.
    t.keys("p");
    t.keys(" ");
    const std::string& paper = t.s.printer.bytes();
    EXPECT_NE(paper.find("\r\n         S2   HUGE VALUE                            DAMAGED RECORD\r\n"),
              std::string::npos)
        << paper;
    EXPECT_NE(paper.find("TOTAL VALUE & WEIGHTED AVERAGE IRR       40,000.00      9.0\r\n"),
              std::string::npos)
        << paper;
    EXPECT_FALSE(showsUndefinedFigure(paper)) << paper;
}

}  // namespace
}  // namespace quorbit
