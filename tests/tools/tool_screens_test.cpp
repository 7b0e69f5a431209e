#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prices/data/ticker_register.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"
#include "tools/supplementary_menu.h"

namespace quorbit::testing {
namespace {

// Where a path of the test's own directory is echoed: the rest of the row.
const Masked TypedDirectory{12, 33, 48};

// Every screen of the supplementary program, from its menu, each where it
// waits for the next key. "<csv>", "<bad>", "<many>" and "<dir>" in the
// keys stand for a file of prices, one of a refused line only, one of more
// refusals than a screen holds, and a directory in the test's own drive root.
TEST(ToolScreens, AsTheUserSeesThem) {
    const struct {
        const char* name;
        std::string keys;
        std::vector<Masked> masked = {};
    } cases[] = {
        {"supplementary_menu", ""},
        {"settings_menu", "1"},
        {"settings_changed", "112"},
        {"printer_code_question", "13"},
        {"printer_code_refused", "1370000\r"},
        {"printer_destination_question", "15"},
        {"master_password_question", "16"},
        {"master_password_again", "16SECRET\r"},
        {"master_passwords_differ", "16ONE\rTWO\r"},
        {"settings_saved", "12S"},
        {"export_account_question", "2"},
        {"export_directory_question", "21\r"},
        {"export_written", "5Y\r21\r<dir>\r", {TypedDirectory}},
        {"export_no_such_account", "27\r<dir>\r", {TypedDirectory}},
        {"price_import_question", "3"},
        {"price_import_summary", "3<csv>\r"},
        {"price_import_written", "3<csv>\rY"},
        {"price_import_nothing_to_import", "3<bad>\r"},
        {"price_import_more_refusals", "3<many>\r"},
        {"price_import_unreadable", "3/nonexistent/prices.csv\r"},
        {"check_report", "4"},
        {"check_repair_question", "5Y\r4\r"},
        {"check_repaired", "5Y\r4\rY"},
        {"tutorial_question", "5"},
        {"tutorial_installed", "5Y"},
        {"tutorial_refused", "5Y\r5Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.writeSettings('1', '1');
        s.writeFile("FOLIO/TIK", encodeTickerRecord("ACME", "ACME STEEL", 1));
        s.writeFile("prices.csv", "ticker,price\nACME,12.5\nNEW,3\nACME,4\nBAD,abc\n");
        s.writeFile("bad.csv", "BAD,abc\n");
        std::string many = "ACME,2\n";
        for (int n = 1; n <= 20; ++n) many += "T" + std::to_string(n) + ",abc\n";
        s.writeFile("many.csv", many);
        std::string keys = c.keys;
        for (const auto& [mark, path] : {std::pair{"<csv>", s.hostPath("prices.csv").string()},
                                         std::pair{"<bad>", s.hostPath("bad.csv").string()},
                                         std::pair{"<many>", s.hostPath("many.csv").string()},
                                         std::pair{"<dir>", s.hostPath("export").string()}})
            if (const std::size_t at = keys.find(mark); at != std::string::npos)
                keys.replace(at, std::string_view(mark).size(), path);
        // A work file an interrupted rewrite left, for the check to find once
        // the tutorial account is there.
        if (keys.starts_with("5Y\r4")) {
            s.keys.type("5Y\r");
            s.runFrom(supplementaryMenu);
            s.writeFile("FOLIO/ACNT1/TEMPFILE", "left over");
            keys.erase(0, 3);
        }
        s.keys.type(keys);
        s.runFrom(supplementaryMenu);
        EXPECT_SCREEN(s.screen, "tools/screens/" + std::string(c.name), c.masked);
    }
}

}  // namespace
}  // namespace quorbit::testing
