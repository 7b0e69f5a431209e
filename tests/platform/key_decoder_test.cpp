/*
 * Feeds terminal bytes to KeyDecoder and compares the keys that come out. Most cases are rows of
 * literal bytes run through decode(), which feeds them at one instant and then lets the waiting
 * time run out. The timing tests call feed(), expire() and next() themselves, because an escape
 * byte may be a key or the start of a sequence and only time tells them apart. Further tests add a
 * terminal's own sequences, paste a long text and feed random bytes.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace quorbit {

// Stays outside the unnamed namespace so that googletest finds it by argument-dependent lookup,
// since Key belongs to quorbit. The casts print numbers instead of raw characters.
void PrintTo(const Key& key, std::ostream* os) {
    *os << "Key{" << int(key.code) << "," << int(key.scan) << "}";
}

namespace {

using Keys = std::vector<Key>;

constexpr Key ord(int c) { return Key::ordinary(static_cast<std::uint8_t>(c)); }
constexpr Key ext(std::uint8_t s) { return Key::extended(s); }
constexpr Key fn(int n) { return functionKey(n); }

// Feeds all bytes at one instant, then lets the time run out so that
// nothing is left waiting.
Keys decode(KeyDecoder& decoder, std::string_view bytes) {
    // All bytes share time 0, so no sequence in the tables is cut by a gap.
    for (char c : bytes) decoder.feed(static_cast<std::uint8_t>(c), 0);
    // Settles what is still open: a lone escape comes out as a key, an unfinished sequence is
    // dropped. Without this the last Escape of a row would be missing.
    decoder.expire(10'000);
    Keys keys;
    while (auto k = decoder.next()) keys.push_back(*k);
    return keys;
}

Keys decode(std::string_view bytes) {
    KeyDecoder decoder;
    return decode(decoder, bytes);
}

// bytes is a std::string and not a char pointer, so a row can hold NUL when it gives the length.
struct Case {
    const char* what;
    std::string bytes;
    Keys keys;
};

// Failures and test listings name the row by its description instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class DecodesLiteralBytes : public testing::TestWithParam<Case> {};

TEST_P(DecodesLiteralBytes, IntoTheExpectedKeys) { EXPECT_EQ(decode(GetParam().bytes), GetParam().keys); }

// CR and LF each count as Enter, so the pair \r\n gives two keys.
const Case plainBytes[] = {
    {"letters, digits, space", "aZ9 ~", {ord('a'), ord('Z'), ord('9'), ord(' '), ord('~')}},
    {"CR and LF are Enter", "\r\n", {ord(13), ord(13)}},
    {"DEL and BS are Backspace", "\x7f\x08", {ord(8), ord(8)}},
    {"Tab", "\t", {ord(9)}},
    {"Ctrl+C is an ordinary key", "\x03", {ord(3)}},
    {"NUL would read as an extended key and is dropped", std::string("a\0b", 3), {ord('a'), ord('b')}},
};
INSTANTIATE_TEST_SUITE_P(Plain, DecodesLiteralBytes, testing::ValuesIn(plainBytes));

// Modifiers are dropped: ESC [ 1 ; 5 P is plain F1. The tilde numbers have a gap, 15 for F5 but 17
// to 21 for F6 to F10. In the Alt row the literals are split because a digit straight after \x1b
// would be read as part of the hex escape; Alt+0 is F10.
const Case functionKeys[] = {
    {"xterm F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {fn(1), fn(2), fn(3), fn(4)}},
    {"xterm F5-F10",
     "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {fn(5), fn(6), fn(7), fn(8), fn(9), fn(10)}},
    {"xterm Ctrl+F1 and Shift+F5", "\x1b[1;5P\x1b[15;2~", {fn(1), fn(5)}},
    {"old xterm modified SS3", "\x1bO5P", {fn(1)}},
    {"VT220 / rxvt F1-F4", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {fn(1), fn(2), fn(3), fn(4)}},
    {"rxvt Ctrl+F1, Shift+F2", "\x1b[11^\x1b[12$", {fn(1), fn(2)}},
    {"linux console F1-F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {fn(1), fn(2), fn(3), fn(4), fn(5)}},
    {"Alt+1..Alt+9, Alt+0",
     "\x1b"
     "1\x1b"
     "5\x1b"
     "9\x1b"
     "0",
     {fn(1), fn(5), fn(9), fn(10)}},
};
INSTANTIATE_TEST_SUITE_P(FunctionKeys, DecodesLiteralBytes, testing::ValuesIn(functionKeys));

// Several spellings lead to one key: 1~, 7~, [H and OH are all Home. A modifier changes nothing,
// so Ctrl+Up is still Up.
const Case cursorKeys[] = {
    {"arrows, normal mode",
     "\x1b[A\x1b[B\x1b[C\x1b[D",
     {ext(scan::Up), ext(scan::Down), ext(scan::Right), ext(scan::Left)}},
    {"arrows, application mode", "\x1bOA\x1bOD", {ext(scan::Up), ext(scan::Left)}},
    {"Ctrl+Up (xterm), Shift+Up and Ctrl+Up (rxvt)",
     "\x1b[1;5A\x1b[a\x1bOa",
     {ext(scan::Up), ext(scan::Up), ext(scan::Up)}},
    {"xterm Home/End",
     "\x1b[H\x1b[F\x1bOH\x1bOF",
     {ext(scan::Home), ext(scan::End), ext(scan::Home), ext(scan::End)}},
    {"VT220/tmux editing keys",
     "\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~",
     {ext(scan::Home), ext(scan::Ins), ext(scan::Del), ext(scan::End), ext(scan::PgUp), ext(scan::PgDn)}},
    {"rxvt Home/End", "\x1b[7~\x1b[8~", {ext(scan::Home), ext(scan::End)}},
    {"Ctrl+Del", "\x1b[3;5~", {ext(scan::Del)}},
};
INSTANTIATE_TEST_SUITE_P(CursorKeys, DecodesLiteralBytes, testing::ValuesIn(cursorKeys));

// Characters become their code page 437 bytes, for example U+00E9 gives 130 and U+2554 gives 201.
// The smiling face and the note stand for codes 1 and 13 there; taken as keys, the note would
// press Enter. Broken input gives no key, but the letter after it must still arrive, even when it
// is the byte that cuts the character off.
const Case utf8[] = {
    {"accented letters and pound", "\xc3\xa9\xc3\xbc\xc2\xa3", {ord(130), ord(129), ord(156)}},
    {"box drawing and shade", "\xe2\x95\x94\xe2\x96\x91", {ord(201), ord(176)}},
    {"no-break space", "\xc2\xa0", {ord(255)}},
    {"euro and emoji are not in the code page",
     "\xe2\x82\xac"
     "a\xf0\x9f\x98\x80",
     {ord('a')}},
    {"picture glyphs of control codes are not keys", "\xe2\x98\xba\xe2\x99\xaa", {}},
    {"stray continuation byte",
     "\x80"
     "a",
     {ord('a')}},
    {"cut-off character",
     "\xc3"
     "a",
     {ord('a')}},
    {"overlong forms",
     "\xc0\xaf\xe0\x80\xaf"
     "a",
     {ord('a')}},
    {"surrogate",
     "\xed\xa0\x80"
     "a",
     {ord('a')}},
    {"invalid lead bytes",
     "\xf5\xff"
     "a",
     {ord('a')}},
};
INSTANTIATE_TEST_SUITE_P(Utf8, DecodesLiteralBytes, testing::ValuesIn(utf8));

// Sequences without a meaning must vanish whole, so that their digits and final letters do not
// turn into typing. A control byte inside one ends it and still counts: ESC [ 1 CR X gives Enter
// and X. A second escape releases the first as the Escape key when nothing stood between them. The
// 5000-byte lists show that length alone does not spill a sequence into the keys.
const Case swallowed[] = {
    {"bracketed paste marks", "\x1b[200~x\x1b[201~", {ord('x')}},
    {"unknown tilde key F12", "\x1b[24~a", {ord('a')}},
    {"focus report", "\x1b[I\x1b[Oa", {ord('a')}},
    {"modifyOtherKeys", "\x1b[27;5;13~a", {ord('a')}},
    {"unknown final", "\x1b[1;5Xa", {ord('a')}},
    {"Alt+letter", "\x1bxa", {ord('a')}},
    {"Alt+[ cut short by time", "\x1b[", {}},
    {"Escape, then Up", "\x1b\x1b[A", {ord(27), ext(scan::Up)}},
    {"a control byte breaks a sequence and counts", "\x1b[1\rX", {ord(13), ord('X')}},
    {"an escape breaks a sequence and starts anew", "\x1b[1\x1bOP", {fn(1)}},
    {"an endless parameter list", "\x1b[" + std::string(5000, '1') + "~a", {ord('a')}},
    {"an endless list cut short", "\x1b[" + std::string(5000, ';'), {}},
};
INSTANTIATE_TEST_SUITE_P(Swallowed, DecodesLiteralBytes, testing::ValuesIn(swallowed));

TEST(KeyDecoderTiming, ALoneEscapeIsTheEscapeKeyOnceItsTimeIsUp) {
    KeyDecoder d;
    EXPECT_EQ(d.deadline(), std::nullopt);
    d.feed(27, 1000);
    ASSERT_EQ(d.deadline(), 1000 + KeyDecoder::SequenceTimeoutMs);
    // One millisecond early nothing may come out; at exactly the deadline the key does.
    d.expire(1000 + KeyDecoder::SequenceTimeoutMs - 1);
    EXPECT_EQ(d.next(), std::nullopt);
    d.expire(1000 + KeyDecoder::SequenceTimeoutMs);
    EXPECT_EQ(d.next(), ord(27));
    EXPECT_EQ(d.deadline(), std::nullopt);
}

TEST(KeyDecoderTiming, BytesOfASequenceMayTrickleInWithShortGaps) {
    KeyDecoder d;
    const std::int64_t gap = KeyDecoder::SequenceTimeoutMs - 1;
    d.feed(27, 0);
    d.feed('[', gap);
    // The gaps add up to more than one timeout, so each byte must start the wait afresh.
    d.feed('1', 2 * gap);
    d.feed('~', 3 * gap);
    EXPECT_EQ(d.next(), ext(scan::Home));
    EXPECT_EQ(d.next(), std::nullopt);
}

TEST(KeyDecoderTiming, ADigitTypedAfterTheTimeoutIsNotAltDigit) {
    KeyDecoder d;
    d.feed(27, 0);
    // No expire() is called: feed() has to settle the overdue escape before it takes the digit, or
    // the pair would read as Alt+1, which is F1.
    d.feed('1', KeyDecoder::SequenceTimeoutMs);
    EXPECT_EQ(d.next(), ord(27));
    EXPECT_EQ(d.next(), ord('1'));
}

TEST(KeyDecoderTerminfo, ATerminalsOwnSequencesAreAcceptedAndWin) {
    KeyDecoder d;
    EXPECT_TRUE(d.addSequence("\x1b[25~", fn(3)));
    // ESC [ 11 ~ is F1 by default, so this shows that an added sequence wins. The modified form
    // 25;5~ below follows from the entry for 25~ without being added.
    EXPECT_TRUE(d.addSequence("\x1b[11~", fn(2)));
    EXPECT_EQ(decode(d, "\x1b[25~\x1b[25;5~\x1b[11~"), (Keys{fn(3), fn(3), fn(2)}));
}

TEST(KeyDecoderTerminfo, BytesThatAreNotOneWholeSequenceAreRefused) {
    KeyDecoder d;
    // In turn: no escape at the start, no final byte, two sequences in one, nothing at all, and
    // two bare escapes.
    for (std::string_view bad : {"\x7f", "\x1b[1", "\x1b[A\x1b[B", "", "\x1b\x1b"})
        EXPECT_FALSE(d.addSequence(bad, fn(1))) << testing::PrintToString(std::string(bad));
    // The refused bytes must leave no half-read sequence behind in the decoder.
    EXPECT_EQ(decode(d, "\x1b[A"), Keys{ext(scan::Up)});
}

TEST(KeyDecoderInput, PastedTextComesThroughWhole) {
    std::string text;
    Keys expected;
    for (int i = 0; i < 500; ++i) {
        text += "Line " + std::to_string(i) + " caf\xc3\xa9\r";
        // The accented letter is left out here because its two bytes make one key, 130, added
        // separately below.
        for (char c : "Line " + std::to_string(i) + " caf")
            expected.push_back(ord(static_cast<unsigned char>(c)));
        expected.push_back(ord(130));
        expected.push_back(ord(13));
    }
    // decode() takes keys out only after the last byte, so the decoder has to hold over 6,000 of
    // them without loss.
    EXPECT_EQ(decode(text), expected);
}

// Every ordinary key passes; an extended one must be a function key or one of the cursor and
// editing keys.
bool isKnownKey(Key k) {
    if (!k.isExtended()) return true;
    return functionKeyNumber(k) != 0 || k.scan == scan::Home || k.scan == scan::Up || k.scan == scan::PgUp ||
           k.scan == scan::Left || k.scan == scan::Right || k.scan == scan::End || k.scan == scan::Down ||
           k.scan == scan::PgDn || k.scan == scan::Ins || k.scan == scan::Del;
}

TEST(KeyDecoderInput, ByteSoupGivesAtMostOneKnownKeyPerByteAndLeavesTheDecoderUsable) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> gap(0, 2 * KeyDecoder::SequenceTimeoutMs);
    for (bool escapeRich : {false, true}) {
        KeyDecoder d;
        std::int64_t now = 0;
        std::size_t keys = 0;
        const std::size_t bytes = 100'000;
        for (std::size_t i = 0; i < bytes; ++i) {
            // Half the runs favour the bytes sequences are made of.
            int b = byte(random);
            // Maps bytes below 128 onto the seven characters of the literal; higher bytes stay
            // random, so broken UTF-8 is mixed in.
            if (escapeRich && b < 128) b = "\x1b[O;1~P"[b % 7];
            // A step is at most a quarter of the timeout, so within the loop sequences are broken
            // by bytes and not by time.
            now += gap(random) / 8;
            d.feed(static_cast<std::uint8_t>(b), now);
            while (auto k = d.next()) {
                ++keys;
                EXPECT_TRUE(isKnownKey(*k)) << testing::PrintToString(*k);
            }
        }
        EXPECT_LE(keys, bytes);
        // Ends whatever the last bytes began; the keys this yields are drained, so that the check
        // below sees only its own.
        d.expire(now + 1000);
        while (d.next()) {
        }
        EXPECT_EQ(decode(d, "\x1bOPz"), (Keys{fn(1), ord('z')}));
    }
}

}  // namespace
}  // namespace quorbit
