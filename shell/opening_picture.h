#pragma once

namespace quorbit {

class App;

// The graphic title picture: two frames and a star of rays in the 320 x 200
// four-colour mode, the product name in three rows, and "Press any key".
void showOpeningPicture(App& app);

}  // namespace quorbit
