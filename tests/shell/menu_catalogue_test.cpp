#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "shell/menu_catalogue.h"

namespace quorbit {
namespace {

// How each menu looks is held by the expected screens of the menus; this
// checks what every menu must keep, whatever it holds.
class CatalogueMenu : public ::testing::TestWithParam<int> {
protected:
    // Built twice, as after a restart of the shell.
    CatalogueMenu() {
        catalogue.build();
        catalogue.build();
    }
    MenuCatalogue catalogue;
};

TEST_P(CatalogueMenu, DrawsInsideTheScreenAndCanBeChosenFrom) {
    ASSERT_TRUE(catalogue.built());
    const Menu& menu = catalogue.menu(static_cast<MenuId>(GetParam()));
    const MenuHeader& h = menu.header;
    const int count = static_cast<int>(menu.lines.size());

    EXPECT_GE(h.topRow, 1);
    EXPECT_LE(h.topRow + count + 3, Screen::Rows) << "bottom border";
    EXPECT_GE(h.leftColumn, 1);
    EXPECT_LE(h.rightColumn, Screen::Columns);
    const int titleColumn = (h.leftColumn + h.rightColumn - static_cast<int>(h.title.size())) / 2;
    EXPECT_GT(titleColumn, h.leftColumn);
    EXPECT_LT(titleColumn + static_cast<int>(h.title.size()) - 1, h.rightColumn);

    ASSERT_GE(count, 3);
    EXPECT_FALSE(menu.lines.front().blank());
    EXPECT_FALSE(menu.lines.back().blank());
    std::set<char> keys;
    for (const MenuLine& line : menu.lines) {
        if (line.blank()) continue;
        SCOPED_TRACE(std::string(line.text));
        EXPECT_TRUE(keys.insert(line.key).second) << "key used twice";
        EXPECT_NE(line.text.front(), ' ');
        EXPECT_TRUE(line.text.ends_with(std::string("PRESS ") + line.key));
        EXPECT_EQ(line.keyPosition, static_cast<int>(line.text.size()));
        EXPECT_LT(h.leftColumn + 2 + line.keyPosition, h.rightColumn) << "runs into the right border";
    }
}

// The title's letters and digits, so a failure names its menu.
std::string menuName(const ::testing::TestParamInfo<int>& info) {
    MenuCatalogue catalogue;
    catalogue.build();
    std::string name;
    for (const char c : catalogue.menu(static_cast<MenuId>(info.param)).header.title)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllNineteen, CatalogueMenu, ::testing::Range(0, MenuCount), menuName);

}  // namespace
}  // namespace quorbit
