#pragma once
#include "platform/terminal/key_decoder.h"

namespace quorbit {

// Teaches the decoder the sequences the current terminal's terminfo entry
// gives for the keys the program knows (kf1..kf10, the cursor and editing
// keys). ncurses must be initialised.
void addTerminfoKeys(KeyDecoder& decoder);

}  // namespace quorbit
