#include "shell/menu_catalogue.h"

namespace quorbit {

// Filled in by the menu catalogue work.
void MenuCatalogue::build() { built_ = true; }

}  // namespace quorbit
