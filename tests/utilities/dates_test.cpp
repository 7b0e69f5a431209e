#include "utilities/data/dates.h"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(CheckDateText, TakesEightOrSixCharacterDatesOnly) {
    struct Case {
        const char* typed;
        std::optional<std::string> date;
    };
    const Case cases[] = {
        {"092593", "09/25/93"},       {"09/25/93", "09/25/93"},
        {"09-25-93", "09-25-93"},     {"09x25x93", "09x25x93"},
        {"13/45/93", "13/45/93"},                                 // no calendar check
        {"09/25/93  ", "09/25/93"},                               // trailing blanks are not part of the date
        {"092593 ", "09/25/93"},      {"9/25/93", std::nullopt},  // 7 characters
        {"09/25/1993", std::nullopt},                             // 10 characters
        {"", std::nullopt},           {"        ", std::nullopt},
        {"09 593", std::nullopt},  // a blank among six characters
        {" 92593", std::nullopt},     {"0925a3", std::nullopt},
        {"09/2A/93", std::nullopt},                                // a letter at a digit position
        {"O9/25/93", std::nullopt},   {"09/25/9 ", std::nullopt},  // the trailing blank goes, seven remain
        {"09252593", "09252593"},                                  // the separator positions are not checked
    };
    for (const Case& c : cases) EXPECT_EQ(checkDateText(c.typed), c.date) << '"' << c.typed << '"';
}

TEST(ToMonthDayYear, RearrangesByStyleExceptForTheTutorialAccount) {
    struct Case {
        const char* date;
        char style;
        const char* account;
        const char* monthDayYear;
    };
    const Case cases[] = {
        {"09/25/93", '1', "", "09/25/93"},
        {"25.09.93", '2', "", "09/25/93"},
        {"93-09-25", '3', "", "09/25/93"},
        {"09-25-93", '\0', "", "09-25-93"},  // no style installed
        {"09/25/93", '2', "TUTORIAL", "09/25/93"},
        {"09/25/93", '3', "TUTORIAL                     ", "09/25/93"},  // as padded in the account list
        {"25/09/93", '2', "TUTORIALS", "09/25/93"},
        {"25/09/93", '2', " TUTORIAL", "09/25/93"},
        {"25/09/93", '2', "tutorial", "09/25/93"},  // names are compared as stored
        {"2509", '2', "", "9 /25/  "},              // a short field never reads past its end
    };
    for (const Case& c : cases)
        EXPECT_EQ(toMonthDayYear(c.date, c.style, c.account), c.monthDayYear)
            << c.date << " style " << c.style << " account \"" << c.account << '"';
    EXPECT_EQ(toMonthDayYear("93/09/25", '3'), "09/25/93");
}

// The readers that go through every transaction parse a stored date where
// its pairs lie; they must read each one as its rearranged copy reads.
TEST(CalendarDateAt, ReadsAStoredDateAsItsRearrangedCopyReads) {
    const char* const dates[] = {"09/25/93", "25.09.93", "93-09-25", "02/30/93", "30/02/93", "93/02/30",
                                 "00/00/00", "13/01/01", "01/13/01", "12/31/49", "01/01/50", "2509",
                                 "",         "AB/CD/EF", "9/25/93 ", "29/02/00"};
    for (const char style : {'1', '2', '3', '\0', 'X'})
        for (const char* date : dates)
            EXPECT_EQ(calendarDateAt(date, storedDatePlaces(style)),
                      calendarDateOf(toMonthDayYear(date, style)))
                << date << " style " << style;
    EXPECT_EQ(calendarDateAt("30/02/93", storedDatePlaces('2')), (CalendarDate{1993, 2, 28}));
    EXPECT_EQ(calendarDateAt("00/02/29", storedDatePlaces('3')), (CalendarDate{2000, 2, 29}));
}

TEST(FromMonthDayYear, WritesADateBackInTheInstalledStyle) {
    for (const char style : {'1', '2', '3', '\0'}) {
        const std::string shown = fromMonthDayYear("09/25/93", style);
        EXPECT_EQ(toMonthDayYear(shown, style), "09/25/93") << style;
    }
    EXPECT_EQ(fromMonthDayYear("09/25/93", '2'), "25/09/93");
    EXPECT_EQ(fromMonthDayYear("09/25/93", '3'), "93/09/25");
}

TEST(MonthDayFullYear, PadsEachPartWhateverTheDateStyle) {
    EXPECT_EQ(monthDayFullYear({2027, 1, 4}), "01-04-2027");
    EXPECT_EQ(monthDayFullYear({1993, 12, 25}), "12-25-1993");
    EXPECT_EQ(monthDayFullYear({987, 7, 9}), "07-09-0987");
    EXPECT_EQ(monthDayFullYear({12027, 113, 131}), "13-31-2027") << "never wider than ten characters";
}

TEST(DateStyleSample, IsEmptyForAStyleThatIsNotInstalled) {
    EXPECT_EQ(dateStyleSample('1'), "09/25/93  or 092593 ");
    EXPECT_EQ(dateStyleSample('2'), "25/09/93  or 250993 ");
    EXPECT_EQ(dateStyleSample('3'), "93/09/25  or 930925 ");
    EXPECT_EQ(dateStyleSample('\0'), "");
    EXPECT_EQ(dateStyleSample('4'), "");
}

}  // namespace
}  // namespace quorbit
