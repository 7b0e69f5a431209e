#include "investments/start_subportfolio.h"

namespace quorbit {

void startSubportfolio(App&, std::string_view) {}

}  // namespace quorbit
