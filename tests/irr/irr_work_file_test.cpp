#include "irr/data/irr_work_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/investments/account_directory.h"

namespace quorbit {
namespace {

using testing::padded;

TEST(IrrWorkFile, NumbersKeepTheirValueInTheirFields) {
    const struct {
        float value;
        std::size_t width;
        std::optional<std::string> text;
    } cases[] = {
        {10000, 10, " 10000"},
        {12, 7, " 12"},
        {-0.5f, 7, "-.5"},
        {0, 7, " 0"},
        {9.9979639f, 7, " 9.998"},  // the search's rate, rounded to the digits that fit
        {19.931852f, 7, " 19.932"},
        {12345678, 10, " 12345678"},  // all eight digits, no exponent to lose
        {1.5e30f, 10, " 1.5E+30"},
        {123456789012.0f, 10, " 1.235E+11"},
        {-1234567.9f, 7, std::nullopt},  // no form of seven characters keeps it
        {2000000, 7, " 2E+06"},
        {2345678, 7, std::nullopt},
        {999999, 7, " 999999"},
        {1.234e-7f, 7, " 1E-07"},  // within 0.00005 of the value
        {std::numeric_limits<float>::quiet_NaN(), 10, std::nullopt},
        {std::numeric_limits<float>::infinity(), 10, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(irrFieldText(c.value, c.width), c.text) << c.value;
}

TEST(IrrWorkFile, RecordsAreLaidOutAndReadBack) {
    const IrrRun run = irrRunOf("S12", "MJ CO.", 10000, 12);
    const std::string expected =
        "S12" + padded("MJ CO.", 30) + padded(" 10000", 10) + padded(" 12", 7) + padded(" 1200", 10);
    EXPECT_EQ(encodeIrrRecord(run), expected);
    const IrrRun back = decodeIrrRecord(expected);
    EXPECT_EQ(back.fileName, "S12");
    EXPECT_EQ(back.investmentName, "MJ CO.");
    EXPECT_EQ(back.value, 10000);
    EXPECT_EQ(back.ratePercent, 12);
    EXPECT_EQ(back.weighted, 1200);

    // A loss keeps its sign in every field: the sign is the field's first
    // character, right at its start.
    const std::string loss = *encodeIrrRecord(irrRunOf("B3", "SHORT", 2500, -12.5f));
    EXPECT_EQ(loss.substr(33), padded(" 2500", 10) + padded("-12.5", 7) + padded("-312.5", 10));
    const IrrRun lossBack = decodeIrrRecord(loss);
    EXPECT_EQ(lossBack.ratePercent, -12.5f);
    EXPECT_EQ(lossBack.weighted, -312.5f);
    EXPECT_EQ(decodeIrrRecord(*encodeIrrRecord(irrRunOf("B3", "OWED", -2500, 4))).value, -2500);

    // A value past ten million keeps its exponent instead of losing it.
    const IrrRun large = decodeIrrRecord(*encodeIrrRecord(irrRunOf("S1", "BIG", 12345678, 9.5f)));
    EXPECT_EQ(large.value, 12345678);
    EXPECT_NEAR(large.weighted, 1172839.4, 0.2);
    EXPECT_EQ(encodeIrrRecord(irrRunOf("S1", "BOOM", 100, 5.4321e6f)), std::nullopt);
    // Damaged bytes read as what they start with.
    EXPECT_EQ(decodeIrrRecord("S1").value, 0);
}

TEST(IrrWorkFile, WeightedAverageOfTheRuns) {
    const std::vector<IrrRun> runs = {irrRunOf("S1", "A", 10000, 12), irrRunOf("S2", "B", 30000, 8)};
    const WeightedAverage totals = weightedAverageOf(runs);
    EXPECT_EQ(totals.totalValue, 40000);
    EXPECT_FLOAT_EQ(*totals.averagePercent, 9.0f);
    EXPECT_EQ(weightedAverageOf({irrRunOf("S1", "SOLD", 0, 15)}).averagePercent, std::nullopt);
}

TEST(IrrWorkFile, AppendsAfterTheLastWholeRecordAndDeletes) {
    testing::AccountDirectory dir;
    EXPECT_TRUE(readIrrRuns(dir.host).empty());
    EXPECT_FALSE(dir.has("IRRDAT"));  // reading creates nothing
    appendIrrRecord(dir.host, *encodeIrrRecord(irrRunOf("S1", "A", 10000, 12)));
    // A record cut short by a failure is written over by the next one.
    dir.put("IRRDAT", dir.bytes("IRRDAT") + "S2 HALF");
    appendIrrRecord(dir.host, *encodeIrrRecord(irrRunOf("S3", "C", 30000, 8)));
    const std::vector<IrrRun> runs = readIrrRuns(dir.host);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].fileName, "S3");
    EXPECT_EQ(dir.bytes("IRRDAT").size(), 120u);
    deleteIrrWorkFile(dir.host);
    EXPECT_FALSE(dir.has("IRRDAT"));
    deleteIrrWorkFile(dir.host);  // nothing to delete is no failure
}

}  // namespace
}  // namespace quorbit
