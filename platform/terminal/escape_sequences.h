#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace quorbit::escape {

// How far the bytes of an escape sequence (starting with ESC) have come.
enum class Progress {
    Incomplete,  // more bytes belong to it
    Complete,    // the last byte ended it
    Broken,      // the last byte cannot belong to it: the bytes before it are
                 // the sequence, the last byte starts something new
};

// The grammar keyboards follow:
//   ESC [ params final    CSI, params 0x30-0x3F, final any other printable
//                         (so rxvt's "\e[11$" ends at '$')
//   ESC [ [ letter        the linux console's F1-F5
//   ESC O params final    SS3
//   ESC byte              Alt + that byte (ESC digit is our Alt+digit)
//   ESC ESC               a lone Escape followed by a new sequence
// Once a shorter beginning of the bytes has ended (Complete or Broken), the
// longer text is Broken, so Complete means exactly one whole sequence.
Progress classify(std::string_view sequence);

// The same key without its modifiers, in the form of the built-in table:
// "\e[1;5P" -> "\e[P", "\e[15;2~" -> "\e[15~", "\eO5A" -> "\eOA",
// rxvt's "\e[11^" -> "\e[11~" and "\e[a" -> "\e[A".
std::string withoutModifiers(std::string_view sequence);

// The key of a sequence in the table of sequences the common terminals
// send (xterm, VT220, linux console, rxvt, tmux/screen), or nothing.
std::optional<Key> builtinKey(std::string_view sequence);

}  // namespace quorbit::escape
