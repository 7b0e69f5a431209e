#pragma once
#include "investments/enter_header_item.h"

namespace quorbit {

class App;
class InvestmentFile;

// "TO CORRECT AN ITEM PRESS 1:  IF OK PRESS ENTER" after the header items:
// "1" shows the "TO EDIT" menu and asks the chosen item again, then the
// question comes back; any other key ends the corrections.
void correctHeaderItems(App& app, InvestmentFile& file, HeaderDialogue dialogue);

// The "TO EDIT" menu at row 10: waits for a choice "1" to "6" (any other
// key rings the bell) and runs its items. With offerEntireHeader the menu
// shows "1 - THE ENTIRE HEADER", which runs items 1 to 6; otherwise "1"
// runs the name item alone.
void editChosenHeaderItems(App& app, InvestmentFile& file, HeaderDialogue dialogue, bool offerEntireHeader);

}  // namespace quorbit
