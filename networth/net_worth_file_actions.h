#pragma once
#include "networth/net_worth_record_kinds.h"

namespace quorbit {

class App;

enum class NetWorthAction { Create, Add, Change, Delete };

// One action of the net worth menu on the asset or the liability file, with
// its closing question; returns when the menu is to be shown again.
void runNetWorthFileAction(App& app, const NetWorthRecordKind& kind, NetWorthAction action);

}  // namespace quorbit
