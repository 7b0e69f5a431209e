// The portfolio report in a real terminal.
#include "investments/data/portfolio_file.h"
#include "program_fixture.h"
#include "tests/support/pdf_text.h"

namespace quorbit::tmux {
namespace {

class ReportsInTerminal : public ProgramTest {
protected:
    // From the account master menu to the exclusion menu of the printed
    // portfolio, with the printer put on line.
    void printThePortfolioUpToItsExclusions() {
        pane().sendKeys({"5"});
        ASSERT_TRUE(pane().waitForText("PRINTING MENU"));
        pane().sendKeys({"2"});
        ASSERT_TRUE(pane().waitForText("PUT PRINTER ON LINE"));
        pane().sendKeys({"x"});
        ASSERT_TRUE(pane().waitForText("PORTFOLIO MENU"));
        pane().sendKeys({"0"});
        ASSERT_TRUE(pane().waitForText("PORTFOLIO EXCLUSION MENU"));
    }

    // One account without a password holding a stock, a bond and a house.
    void accountOfThreeInvestments(const std::string& colour = "0") {
        install(colour);
        std::string store = "FAMILY";
        store.resize(29, ' ');
        store += std::string("\x01\x00 ", 3);
        writeFile("FOLIO/STORE", store);
        writeFile("FOLIO/PASSWORD", "NONE    ");
        std::filesystem::create_directory(hostPath("FOLIO/ACNT1"));
        const auto record = [](std::string name, std::string file, float type, float holdings, float price,
                               float netInvested) {
            PortfolioRecord r;
            r.investmentName = std::move(name);
            r.fileName = std::move(file);
            r.typeCode = type;
            r.holdings = holdings;
            r.enteredPrice = r.currentPrice = price;
            r.netInvested = netInvested;
            r.riskCode = "4";
            return r;
        };
        writeFile("FOLIO/ACNT1/PTF",
                  encodePortfolioRecord(record("ACME WIDGETS", "S1", 83, 100, 12, 1020)) +
                      encodePortfolioRecord(record("CITY BONDS", "B2", 66, 10, 98.5f, 1000)) +
                      encodePortfolioRecord(record("HOUSE ON ELM STREET", "P1", 80, 1, 120000, 20000)));
    }
};

TEST_F(ReportsInTerminal, ScreensThePortfolioOfThreeInvestments) {
    accountOfThreeInvestments();
    const std::string portfolio = readFile("FOLIO/ACNT1/PTF");
    start();
    ASSERT_NO_FATAL_FAILURE(screenThePortfolioOfAccountOne());

    const std::vector<std::string> rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 2, 27, 20), "INVESTMENT PORTFOLIO");
    // Record number, name, file, holdings and unit, net invested, market value.
    EXPECT_EQ(rowFrom(rows, 9, 1, 79),
              " 1  ACME WIDGETS                   S1      100.00 SH     1,020.00      1,200.00");
    EXPECT_EQ(rowFrom(rows, 10, 1, 79),
              " 2  CITY BONDS                     B2       10.00 SH     1,000.00        985.00");
    EXPECT_EQ(rowFrom(rows, 11, 1, 79),
              " 3  HOUSE ON ELM STREET            P1        1.00 CU    20,000.00    120,000.00");
    EXPECT_EQ(rowFrom(rows, 13, 53, 27), "    22,020.00    122,185.00");
    EXPECT_EQ(rowFrom(rows, 14, 1, 48), "PORTFOLIO GAIN OR -LOSS EXCLUSIVE OF COMMISSIONS");
    EXPECT_EQ(rowFrom(rows, 14, 67, 13), "   100,165.00");
    // The gain in black on bright white, from the first column of its field.
    const std::string gain = colourCodesBefore(pane().captureWithEscapes(), "   100,165.00");
    EXPECT_NE(gain.find(";30;"), std::string::npos) << gain;
    EXPECT_NE(gain.find(";107;"), std::string::npos) << gain;

    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("PORTFOLIO BREAKDOWN MENU"));
    pane().sendKeys({"m"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
    EXPECT_EQ(readFile("FOLIO/ACNT1/PTF"), portfolio);
}

// Each printed report is a PDF of its own: the second printing of the
// portfolio leaves the first one as it was, beside it.
TEST_F(ReportsInTerminal, PrintingThePortfolioTwiceMakesTwoPdfs) {
    accountOfThreeInvestments();
    start({"QUORBIT_PRINTER=pdf:" + home_ + "/out.pdf"});
    ASSERT_NO_FATAL_FAILURE(openAccountOne());
    std::string first;
    for (const char* pdf : {"out.pdf", "out-2.pdf"}) {
        SCOPED_TRACE(pdf);
        ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
        ASSERT_NO_FATAL_FAILURE(printThePortfolioUpToItsExclusions());
        pane().sendKeys({"1"});
        ASSERT_TRUE(pane().waitForText("PORTFOLIO BREAKDOWN MENU"));
        ASSERT_TRUE(std::filesystem::exists(hostPath(pdf))) << pane().capture();
        pane().sendKeys({"m"});
        if (first.empty()) first = readFile("out.pdf");
    }
    ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
    EXPECT_EQ(readFile("out.pdf"), first);
    EXPECT_FALSE(std::filesystem::exists(hostPath("out-3.pdf")));
    if (!testing::hasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* pdf : {"out.pdf", "out-2.pdf"}) {
        const std::string text = testing::pdfText(hostPath(pdf));
        EXPECT_NE(text.find("INVESTMENT PORTFOLIO"), std::string::npos) << pdf;
        EXPECT_NE(text.find("HOUSE ON ELM STREET"), std::string::npos) << pdf;
    }
}

// The portfolio, its breakdown and the risk table printed one after the
// other: three PDFs, each whole and each holding its own report.
TEST_F(ReportsInTerminal, ThePortfolioItsBreakdownAndTheRiskTableAreThreePdfs) {
    accountOfThreeInvestments();
    start({"QUORBIT_PRINTER=pdf:" + home_ + "/out.pdf"});
    ASSERT_NO_FATAL_FAILURE(openAccountOne());
    ASSERT_NO_FATAL_FAILURE(printThePortfolioUpToItsExclusions());
    const struct {
        const char* key;  // on the breakdown menu; nullptr for the portfolio itself
        const char* pdf;
        const char* title;
    } jobs[] = {{nullptr, "out.pdf", "INVESTMENT PORTFOLIO"},
                {"1", "out-2.pdf", "PORTFOLIO BREAKDOWN BY CLASS"},
                {"2", "out-3.pdf", "TABLE OF RISK PERCENTAGES"}};
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.pdf);
        pane().sendKeys({job.key ? job.key : "1"});
        ASSERT_TRUE(pane().waitUntil([&](const std::string&) {
            return std::filesystem::exists(hostPath(job.pdf));
        })) << pane().capture();
        ASSERT_TRUE(pane().waitForText("PORTFOLIO BREAKDOWN MENU"));
    }
    if (!testing::hasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    for (const auto& job : jobs) {
        const std::string text = testing::pdfText(hostPath(job.pdf));
        EXPECT_NE(text.find(job.title), std::string::npos) << job.pdf << "\n" << text;
        for (const auto& other : jobs) {
            if (&other == &job) continue;
            EXPECT_EQ(text.find(other.title), std::string::npos) << job.pdf << "\n" << text;
        }
    }
}

// F9 on the colour risk chart, reached through the menus as the user does:
// the copy on paper keeps the bars that live on the pixel layer.
TEST_F(ReportsInTerminal, TheScreenCopyOfTheColourRiskChartKeepsItsBars) {
    accountOfThreeInvestments("1");
    start({"QUORBIT_PRINTER=pdf:" + home_ + "/out.pdf"});
    // The colour form opens with its picture before the title box.
    ASSERT_TRUE(pane().waitForText("P r e s s   a n y   k e y"));
    pane().sendKeys({"x"});
    ASSERT_NO_FATAL_FAILURE(screenThePortfolioOfAccountOne());
    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("PORTFOLIO BREAKDOWN MENU"));
    pane().sendKeys({"2"});
    ASSERT_TRUE(pane().waitForText("CHART OF RISK PERCENTAGES"));
    // The chart waits for Enter in a line entry, which acts on F9 once the
    // line is taken.
    pane().sendKeys({"F9", "Enter"});
    ASSERT_TRUE(pane().waitUntil([&](const std::string&) {
        return std::filesystem::exists(hostPath("out.pdf"));
    })) << pane().capture();
    if (!testing::hasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = testing::pdfText(hostPath("out.pdf"));
    EXPECT_NE(text.find("GRAPHICAL REPRESENTATION"), std::string::npos) << text;
    // All three investments are of risk 4: one bar across the whole scale.
    EXPECT_NE(text.find("4 MODERATE"), std::string::npos) << text;
    EXPECT_NE(text.find("\u2584\u2584\u2584\u2584\u2584\u2584\u2584\u2584\u2584\u2584"), std::string::npos)
        << text;
}

}  // namespace
}  // namespace quorbit::tmux
