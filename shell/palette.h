#pragma once
#include "platform/screen.h"

namespace quorbit::palette {

// The colours of the screens, named by what they are for: a screen sets a
// role, never a bare pair of numbers, so the same thing looks the same
// everywhere and a role is changed in one place. Numbers are those of the
// 16-colour text palette (foreground on background).

// The standard screen: set before most screens are cleared, so a cleared
// screen is bright blue.
inline constexpr Colours Standard{14, 9};
// Prompts of line entries and the hot-key hint lines.
inline constexpr Colours Prompt{15, 3};
// What the menu engine leaves behind; callers set their own colours again.
inline constexpr Colours AfterMenu{7, 0};
// Bright white on the standard blue: left by the introductory menu and the
// rate of return for the screen that clears next.
inline constexpr Colours BrightStandard{15, 9};
// The standard yellow on a black screen (the net worth menu, the ticker entry).
inline constexpr Colours DarkStandard{14, 0};
// The title screen's "PRESS ANY KEY TO CONTINUE" bar.
inline constexpr Colours ContinueBar{15, 1};
// Notes and questions in bright white on black.
inline constexpr Colours Note{15, 0};
// The opening picture and the title box drawn on it.
inline constexpr Colours OpeningPicture{15, 0};
// The two-colour chart mode shows white on black whatever was set.
inline constexpr Colours Monochrome{15, 0};
// The sixteen-colour chart and the text of the rate of return's dialogue.
inline constexpr Colours ColourChart{14, 1};
inline constexpr Colours RateOfReturnText{14, 1};
// Framed notes in black on white.
inline constexpr Colours NoteBox{0, 7};
// Framed titles in blue on white.
inline constexpr Colours TitleBox{1, 7};
// A gain and a loss in a report's figures.
inline constexpr Colours Gain{0, 15};
inline constexpr Colours Loss{4, 15};
// A boxed notice in red on bright white.
inline constexpr Colours NoticeBox{4, 15};
// Boxed lists with a heading: the account list, the subportfolio list.
inline constexpr Colours ListBox{15, 4};
// The password prompts.
inline constexpr Colours PasswordPrompt{4, 0};
// Boxes of advice in bright white on brown.
inline constexpr Colours AdviceBox{15, 6};
// Warnings and hints that must be seen, bright white on yellow.
inline constexpr Colours Warning{15, 14};
// The banner of a new subportfolio.
inline constexpr Colours Banner{0, 4};
// The help hint of the risk code entry.
inline constexpr Colours HelpHint{15, 12};
// The screen an abandoned investment file is erased on.
inline constexpr Colours Erasing{1, 9};

// Border colours.
inline constexpr int StandardBorder = 7;
// The darker border of the account choice and of leaving the program.
inline constexpr int DarkBorder = 1;
inline constexpr int BlackBorder = 0;

}  // namespace quorbit::palette

namespace quorbit {

// Starts a plain screen: the text mode, the whole screen as the text window,
// the standard colours, the border, cleared.
void startPlainScreen(Screen& screen, int border = palette::StandardBorder);

}  // namespace quorbit
