/*
 * Looks up a fixed table of terminfo capabilities in the entry ncurses has loaded and registers
 * each byte string found with the decoder under the key beside it. TerminalKeyboard's constructor
 * calls this, by which time its TerminalSession has already run newterm.
 */
#include "platform/terminal/terminfo_keys.h"

#include <ncurses.h>

#include <array>

namespace quorbit {
namespace {

struct Capability {
    // Passed unchanged to tigetstr, so it must be terminfo's exact short name; a misspelt one
    // still compiles, but its row is skipped at run time.
    const char* name;
    Key key;
};

constexpr std::array capabilities = {
    Capability{"kf1", functionKey(1)},
    Capability{"kf2", functionKey(2)},
    Capability{"kf3", functionKey(3)},
    Capability{"kf4", functionKey(4)},
    Capability{"kf5", functionKey(5)},
    Capability{"kf6", functionKey(6)},
    Capability{"kf7", functionKey(7)},
    Capability{"kf8", functionKey(8)},
    Capability{"kf9", functionKey(9)},
    Capability{"kf10", functionKey(10)},
    Capability{"kcuu1", Key::extended(scan::Up)},
    Capability{"kcud1", Key::extended(scan::Down)},
    Capability{"kcub1", Key::extended(scan::Left)},
    Capability{"kcuf1", Key::extended(scan::Right)},
    Capability{"khome", Key::extended(scan::Home)},
    Capability{"kend", Key::extended(scan::End)},
    Capability{"kpp", Key::extended(scan::PgUp)},
    Capability{"knp", Key::extended(scan::PgDn)},
    Capability{"kich1", Key::extended(scan::Ins)},
    Capability{"kdch1", Key::extended(scan::Del)},
};

}  // namespace

void addTerminfoKeys(KeyDecoder& decoder) {
    for (const Capability& c : capabilities) {
        // Null means this terminal's entry lacks the capability; nothing is added and the key
        // depends on the decoder's built-in table.
        const char* bytes = tigetstr(c.name);
        // Sequences outside the escape grammar are refused by the decoder.
        // tigetstr's own mark for a name that is no string capability.
        if (bytes != nullptr && bytes != reinterpret_cast<char*>(-1))  // NOLINT(performance-no-int-to-ptr)
            decoder.addSequence(bytes, c.key);
    }
}

}  // namespace quorbit
