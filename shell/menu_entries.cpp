/*
 * Joins the catalogue to the menu engine, so callers need only a MenuId.
 */
#include "shell/menu_entries.h"

#include "shell/app.h"
#include "shell/menu_engine.h"

namespace quorbit {

void showCatalogueMenu(App& app, MenuId id, std::string& choice) {
    if (!app.menus.built()) app.menus.build();
    showMenu(app, app.menus.menu(id), choice);
}

}  // namespace quorbit
