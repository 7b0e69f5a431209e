/*
 * Copies the static menu tables into Menu objects, each stored in the slot of its id, so the order
 * of the tables does not matter. Titles and line texts stay views of text held elsewhere, which
 * must outlive the catalogue.
 */
#include "shell/menu_catalogue.h"

#include "shell/menu_tables.h"

namespace quorbit {

void MenuCatalogue::build() {
    for (const menu_tables::MenuTable& table : menu_tables::menuTables) {
        Menu& menu = menus_[static_cast<int>(table.id)];
        menu.header = MenuHeader{
            .title = table.title,
            .lineCount = static_cast<std::int16_t>(table.lines.size()),
            .topRow = table.box.topRow,
            .leftColumn = table.box.leftColumn,
            .rightColumn = table.box.rightColumn,
            .textColour = table.colours.text,
            .backgroundColour = table.colours.background,
            .highlightTextColour = table.highlight.text,
            .highlightBackgroundColour = table.highlight.background,
        };
        // assign replaces the old lines, so building again does not double them.
        menu.lines.assign(table.lines.begin(), table.lines.end());
    }
    built_ = true;
}

}  // namespace quorbit
