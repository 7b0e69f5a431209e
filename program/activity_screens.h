#pragma once

namespace quorbit {

class ActivityTable;

// The composition root: the one place that knows which screen of which
// subsystem carries out each activity the hubs start. The program and the
// scenario tests fill their tables with it.
void provideActivityScreens(ActivityTable& table);

}  // namespace quorbit
