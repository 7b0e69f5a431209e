#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace quorbit::testing {

// The screen as a person sees it, as text to keep beside a test: the 25
// rows (code page 437 shown as the glyphs it draws, trailing blanks left
// out), a map of the foreground colours (one hexadecimal digit per cell, a
// dot where nothing is drawn), a map of the background colours, and the
// border colour and the cursor. Numbered rows and a column ruler let the
// places be checked by eye. In a graphics mode the pixels are not pictured.
// Cells whose text depends on the machine (the host path of the drive
// root): shown as '~' in the text and the foreground map.
struct Masked {
    int row;
    int column;
    int length;
};
std::string screenPicture(const Screen& screen, const std::vector<Masked>& masked = {});

// Compares the screen with the expected picture in tests/<name>.txt (for
// example "shell/screens/introductory_menu"). On a difference the failure
// lists the lines that differ, expected above actual, with a mark under the
// first column that differs. With QUORBIT_UPDATE_SCREENS=1 in the
// environment the file is written from the screen instead: look at the
// change before committing it.
::testing::AssertionResult matchesScreen(const Screen& screen, const std::string& name,
                                         const std::vector<Masked>& masked = {});

}  // namespace quorbit::testing

#define EXPECT_SCREEN(screen, ...) EXPECT_TRUE(::quorbit::testing::matchesScreen((screen), __VA_ARGS__))
