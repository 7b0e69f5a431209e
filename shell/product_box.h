#pragma once

namespace quorbit {

class App;

// The boxed product notice of the title screen, 42 columns wide at column
// 20: from row 8 after the graphic picture, from row 6 with the title rows
// otherwise.
void drawProductBox(App& app, bool afterPicture);

}  // namespace quorbit
