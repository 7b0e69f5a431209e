#include "platform/terminal/key_decoder.h"

#include "platform/cp437.h"
#include "platform/terminal/escape_sequences.h"

namespace quorbit {
namespace {

constexpr std::uint8_t Esc = 0x1b;

// The smallest code point of each UTF-8 length; anything below is an
// overlong form and is refused like any other malformed input.
constexpr char32_t smallestOfLength(int length) { return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000; }

}  // namespace

bool KeyDecoder::addSequence(std::string_view bytes, Key key) {
    if (escape::classify(bytes) != escape::Progress::Complete || bytes.size() > MaxSequenceLength)
        return false;
    terminalSequences_[std::string(bytes)] = key;
    return true;
}

void KeyDecoder::feed(std::uint8_t byte, std::int64_t nowMs) {
    expire(nowMs);
    lastByteMs_ = nowMs;
    if (sequence_.empty())
        feedPlain(byte);
    else
        feedSequence(byte);
}

void KeyDecoder::expire(std::int64_t nowMs) {
    if (sequence_.empty() || nowMs - lastByteMs_ < SequenceTimeoutMs) return;
    // A lone ESC is the Escape key; a sequence cut short (Alt+[ or a line
    // that dropped bytes) is no key at all.
    if (sequence_.size() == 1) keys_.push_back(Key::ordinary(keycode::Escape));
    closeSequence();
}

std::optional<std::int64_t> KeyDecoder::deadline() const {
    if (sequence_.empty()) return std::nullopt;
    return lastByteMs_ + SequenceTimeoutMs;
}

std::optional<Key> KeyDecoder::next() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

void KeyDecoder::feedSequence(std::uint8_t byte) {
    std::string longer = sequence_ + static_cast<char>(byte);
    const escape::Progress progress = escape::classify(longer);
    if (progress == escape::Progress::Incomplete && longer.size() > MaxSequenceLength) {
        overlong_ = true;  // only parameter bytes keep a sequence open, so skipping one keeps its shape
        return;
    }
    if (progress != escape::Progress::Broken) {
        sequence_ = std::move(longer);
        if (progress == escape::Progress::Complete) finishSequence();
        return;
    }
    if (sequence_.size() == 1) keys_.push_back(Key::ordinary(keycode::Escape));
    closeSequence();
    feedPlain(byte);
}

void KeyDecoder::finishSequence() {
    if (!overlong_)
        if (const auto key = lookUp(sequence_)) keys_.push_back(*key);
    closeSequence();
}

void KeyDecoder::closeSequence() {
    sequence_.clear();
    overlong_ = false;
}

std::optional<Key> KeyDecoder::lookUp(const std::string& sequence) const {
    for (const std::string& form : {sequence, escape::withoutModifiers(sequence)}) {
        if (const auto it = terminalSequences_.find(form); it != terminalSequences_.end()) return it->second;
        if (const auto key = escape::builtinKey(form)) return key;
    }
    return std::nullopt;
}

void KeyDecoder::feedPlain(std::uint8_t byte) {
    if (utf8Missing_ > 0 || byte >= 0x80) {
        feedUtf8(byte);
        return;
    }
    switch (byte) {
        case Esc: sequence_.assign(1, static_cast<char>(Esc)); return;
        case 0: return;  // Ctrl+Space: code 0 would read as an extended key
        case '\r':
        case '\n': keys_.push_back(Key::ordinary(keycode::Enter)); return;
        case 0x7f:
        case 0x08: keys_.push_back(Key::ordinary(keycode::Backspace)); return;
        default: keys_.push_back(Key::ordinary(byte)); return;
    }
}

void KeyDecoder::feedUtf8(std::uint8_t byte) {
    const bool continuation = (byte & 0xc0) == 0x80;
    if (utf8Missing_ > 0) {
        if (continuation) {
            utf8Value_ = (utf8Value_ << 6) | (byte & 0x3fu);
            if (--utf8Missing_ == 0) finishUtf8();
            return;
        }
        utf8Missing_ = 0;  // the broken character is dropped; this byte starts afresh
        feedPlain(byte);
        return;
    }
    if (byte >= 0xc2 && byte <= 0xdf) {
        utf8Length_ = 2;
        utf8Value_ = byte & 0x1fu;
    } else if (byte >= 0xe0 && byte <= 0xef) {
        utf8Length_ = 3;
        utf8Value_ = byte & 0x0fu;
    } else if (byte >= 0xf0 && byte <= 0xf4) {
        utf8Length_ = 4;
        utf8Value_ = byte & 0x07u;
    } else {
        return;  // a stray continuation byte or a byte that never starts UTF-8
    }
    utf8Missing_ = utf8Length_ - 1;
}

void KeyDecoder::finishUtf8() {
    const char32_t cp = utf8Value_;
    if (cp < smallestOfLength(utf8Length_) || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) return;
    const auto code = unicodeToCp437(cp);
    // A typed or pasted picture glyph (the smiley of code 1, the note of
    // code 13) is text, never a control key.
    if (!code || *code < 0x20 || *code == 0x7f) return;
    keys_.push_back(Key::ordinary(*code));
}

}  // namespace quorbit
