#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/return_dispatcher.h"
#include "tests/investments/investment_entry_fixture.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::EntryScenario;
using testing::FolioFiles;

// The editing menu's dialogues over a stock with three transactions, each
// where it waits for the next key, reached from the account master menu.
TEST(EditingScreens, AsTheUserSeesThem) {
    const struct {
        const char* name;
        std::vector<std::string> keys;  // typed one after the other; "\r" is Enter
    } cases[] = {
        {"change_record_review_prompt", {"3", "2", "S1\r"}},
        {"change_record_number_question", {"3", "2", "S1\r", "\r"}},
        {"change_record_old_and_new", {"3", "2", "S1\r", "\r", "2\r"}},
        {"delete_record_question", {"3", "4", "S1\r", "\r", "2\r"}},
        {"change_header", {"3", "3", "S1\r"}},
        {"erase_investment_question", {"3", "5", "S1\r"}},
        {"erase_from_portfolio_question", {"3", "6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntryScenario s;
        s.folio()
            .investment(
                1, "S1", {"MJ CO.", "JOINT", "4/G", "MJC", "", "", "N"},
                {{"01/15/93", 100, 10, 15, 0}, {"02/15/93", 50, 12, 10, 0}, {"03/15/93", 0, 0, 0, 120}})
            .portfolio(1, {FolioFiles::held("S1", "MJ CO.", 150, 12)});
        for (const std::string& k : c.keys) s.keys.type(k);
        s.app.state.modeCode = 20;
        s.runFrom(returnDispatcher);
        EXPECT_SCREEN(s.screen, std::string("investments/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
