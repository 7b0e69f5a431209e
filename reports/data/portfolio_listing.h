#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "reports/data/risk_percentages.h"

namespace quorbit {

// What the portfolio report lists, as chosen before it runs.
enum class Exclusion : char {
    None = '1',     // every investment
    AllSubs = '2',  // only those outside every subportfolio
    OneSub = '3',   // only those of the chosen subportfolio
};

struct PortfolioSelection {
    char kind = '0';  // '0' all, '1' stocks, '2' bonds, '3' fixed, '4' appreciable
    Exclusion exclusion = Exclusion::None;
    char subportfolioKey = ' ';  // the key typed for Exclusion::OneSub
    bool onPaper = false;        // the printed form leaves out unnamed records
};

// One line of the listing.
struct PortfolioLine {
    std::uint64_t record = 0;
    std::string investmentName;
    std::string fileName;
    float holdings = 0;
    std::string_view unitLabel;  // "SH" shares or bonds, "CU" currency
    float netInvested = 0;
    float marketValue = 0;
    // A figure of the record is not sound (see isSoundFigure): the line is
    // listed as damaged and left out of the sums.
    bool damaged = false;
};

// The sums of one run, for the totals and the breakdowns.
struct PortfolioSums {
    float netInvested = 0;
    float marketValue = 0;
    // Market value by class: stocks, bonds, fixed currency, appreciable currency.
    std::array<float, 4> classes{};
    // Market value by risk factor 1 to 7.
    std::array<float, 7> riskFactors{};

    float gain() const { return marketValue - netInvested; }
    // What the risk chart and table are made of.
    RiskSums riskSums() const { return RiskSums{marketValue, riskFactors}; }
};

// How one record fares in the listing. The printed form counts the records
// it examines for its page ends, except those it never looks at: unnamed
// records and those of another portfolio kind.
enum class RecordOutcome { Listed, Skipped, NotCounted };

// The listing's rules, record by record, in file order.
class PortfolioListing {
public:
    explicit PortfolioListing(const PortfolioSelection& selection) : selection_(selection) {}

    RecordOutcome take(std::uint64_t number, const PortfolioRecord& record);
    // The line of the last record taken when it was listed.
    const PortfolioLine& line() const { return line_; }
    const PortfolioSums& sums() const { return sums_; }

private:
    PortfolioSelection selection_;
    PortfolioLine line_;
    PortfolioSums sums_;
};

// Whether a portfolio kind lists a type code ('0' lists every one).
bool kindLists(char kind, float typeCode);

// The screen pauses once more than ten lines have been written since the
// last pause, before the next record is looked at, listed or not.
class ScreenPauses {
public:
    // Before each record: true when the pause is due now.
    bool beforeRecord();
    void lineWritten() { ++lines_; }

private:
    int lines_ = 1;
};

// Paper pages of the listing: the first page takes 53 records, every later
// one 54 (the record that ends a page starts the next).
class PrintedPages {
public:
    // Before each record: true when the page ends here.
    bool beforeRecord();
    // The record looked at was one the page does not count.
    void notCounted() { --lines_; }

private:
    int lines_ = 0;
};

// Whether a record gives the printed report something to print, as its
// check before the heading takes it (records of type 0, deleted ones, never
// do): for one subportfolio a record carrying its key, for AllSubs one
// outside every subportfolio, otherwise any record.
bool givesSomethingToPrint(const PortfolioRecord& record, const PortfolioSelection& selection);

// The subportfolio code a record's risk code or a typed key stands for, as
// a number: a digit is its value, anything else (a blank, "/") 0.
int subportfolioNumber(char code);
// The name of the first listed subportfolio whose code is the key's number,
// without trailing blanks; nothing when none is.
std::optional<std::string> subportfolioTitle(const std::vector<Subportfolio>& list, char key);
// The column of a subportfolio's title, centred on column 38 (a half column
// rounds to the even one).
int centredTitleColumn(std::string_view title);

// A class's share of the market value in percent; 0 when there is no market
// value to share.
float classPercentage(float classSum, float totalMarketValue);

}  // namespace quorbit
