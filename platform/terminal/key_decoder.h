#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace quorbit {

// Turns the bytes a terminal sends into key presses. Pure: it reads no clock
// and no terminal, the caller passes the time with each byte, so every
// timing case (a lone Escape above all) can be pinned by a test.
//
//   ordinary bytes      their code; CR and LF are Enter (13), DEL and BS are
//                       Backspace (8); Ctrl+C is code 3 like any other key
//   UTF-8               the code page 437 code of the glyph; a glyph the code
//                       page lacks, or whose code is a control code, is dropped
//   escape sequences    extended keys (see escape_sequences.h); unknown and
//                       malformed ones are swallowed whole
//   ESC alone           the Escape key, once no byte follows it within
//                       SequenceTimeoutMs
class KeyDecoder {
public:
    // Long enough for the bytes of one key to arrive together over a slow
    // link, short enough that the Escape key feels immediate.
    static constexpr std::int64_t SequenceTimeoutMs = 100;
    // A longer escape sequence is no key: its middle is skipped, not stored.
    static constexpr std::size_t MaxSequenceLength = 32;

    // Adds a sequence the current terminal sends for a key (from its
    // terminfo entry); it wins over the built-in table. Refused (false) when
    // the bytes are not one whole escape sequence.
    bool addSequence(std::string_view bytes, Key key);

    // One byte from the terminal, received at nowMs (any monotonic clock).
    void feed(std::uint8_t byte, std::int64_t nowMs);
    // The time is now nowMs and no byte came: a sequence left waiting too
    // long is settled (a lone ESC becomes the Escape key).
    void expire(std::int64_t nowMs);
    // When expire() has something to settle, or nothing.
    std::optional<std::int64_t> deadline() const;

    // The oldest decoded key not yet taken.
    std::optional<Key> next();

private:
    void feedSequence(std::uint8_t byte);
    void feedPlain(std::uint8_t byte);
    void feedUtf8(std::uint8_t byte);
    void finishUtf8();
    void finishSequence();
    void closeSequence();
    std::optional<Key> lookUp(const std::string& sequence) const;

    std::string sequence_;  // since the ESC; empty when none is open
    bool overlong_ = false;
    std::int64_t lastByteMs_ = 0;
    char32_t utf8Value_ = 0;
    int utf8Length_ = 0;
    int utf8Missing_ = 0;
    std::map<std::string, Key, std::less<>> terminalSequences_;
    std::deque<Key> keys_;
};

}  // namespace quorbit
