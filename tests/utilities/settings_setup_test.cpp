/*
 * Checks the settings set-up from its arguments to the bytes on disk. The first tests take
 * parsing, offered values and the question dialogue one at a time, without files. The
 * InstalledSettings tests then run the whole set-up against a temporary drive root and compare the
 * files it leaves. They also pin the exit status: 0 for success, 2 for a bad argument and 1 for a
 * failure such as input that ends too early.
 */
#include "setup/settings_setup.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "platform/drive_root.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

using testing::TemporaryDirectory;

// The four fields, comparable and printable.
std::tuple<char, char, int, int> fields(const Settings& s) {
    return {s.colourFlag, s.dateStyle, s.printerCode1, s.printerCode2};
}
// Missing settings become a tuple that no stored record can equal, since -99999 does not fit a
// 16-bit code. A comparison then fails with readable values instead of reading an empty optional.
std::tuple<char, char, int, int> fields(const std::optional<Settings>& s) {
    return s ? fields(*s) : std::tuple<char, char, int, int>{'?', '?', -99999, -99999};
}

// The bytes of record 1 as the program reads them, built by hand.
std::string expectedRecord(char colour, char style, unsigned char code1Lo, unsigned char code1Hi,
                           unsigned char code2Lo, unsigned char code2Hi) {
    // Blanks fill the places no field is written to: position 1 and everything from 9 on. Each
    // code is stored low byte first and followed by a NUL, so 300, which is 0x012C, becomes 2C 01,
    // and -2 becomes FE FF.
    std::string bytes(128, ' ');
    bytes[0] = colour;
    bytes[2] = style;
    bytes[3] = static_cast<char>(code1Lo);
    bytes[4] = static_cast<char>(code1Hi);
    bytes[5] = '\0';
    bytes[6] = static_cast<char>(code2Lo);
    bytes[7] = static_cast<char>(code2Hi);
    bytes[8] = '\0';
    return bytes;
}

TEST(SetupArguments, OptionsSetTheirFieldsInEitherForm) {
    // Both spellings are mixed, a value after a blank and one after an equals sign. The two codes
    // are the ends of the 16-bit range, and -32768 must be taken as a value although it starts
    // with a dash.
    const ParsedSetup parsed = parseSetupArguments({"--colour", "0", "--date-style=3", "--printer-code1",
                                                    "-32768", "--printer-code2=32767", "--home", "/x/y"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.request.interactive());
    EXPECT_EQ(parsed.request.home, "/x/y");
    EXPECT_EQ(fields(parsed.request.resolve(DefaultSettings)), fields(Settings{'0', '3', -32768, 32767}));
}

TEST(SetupArguments, OnlyTheGivenFieldsChangeTheInstalledOnes) {
    // resolve lays the given options over the settings passed to it, so the values here differ
    // from the defaults to show which of the two a field came from.
    const Settings installed{'0', '2', 300, 7};
    EXPECT_EQ(fields(parseSetupArguments({"--date-style", "3"}).request.resolve(installed)),
              fields(Settings{'0', '3', 300, 7}));
    // --defaults starts from the defaults wherever it stands.
    EXPECT_EQ(fields(parseSetupArguments({"--printer-code2", "5", "--defaults"}).request.resolve(installed)),
              fields(Settings{'1', '1', 0, 5}));
}

TEST(SetupArguments, NoSettingsOptionMeansAskingEvenWithAHome) {
    EXPECT_TRUE(parseSetupArguments({}).request.interactive());
    EXPECT_TRUE(parseSetupArguments({"--home", "/x"}).request.interactive());
    EXPECT_FALSE(parseSetupArguments({"--defaults"}).request.interactive());
    EXPECT_TRUE(parseSetupArguments({"--help"}).request.help);
}

// The parameter is one whole argument list. A refusal is reported through the error text of the
// parsed result, which is empty when the arguments are good.
class BadSetupArguments : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadSetupArguments, AreRefusedWithAMessage) { EXPECT_NE(parseSetupArguments(GetParam()).error, ""); }

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSetupArguments,
    ::testing::Values(
        std::vector<std::string>{"--colour", "2"}, std::vector<std::string>{"--colour", "yes"},
        std::vector<std::string>{"--colour"}, std::vector<std::string>{"--date-style", "0"},
        std::vector<std::string>{"--date-style", "12"}, std::vector<std::string>{"--printer-code1", "32768"},
        std::vector<std::string>{"--printer-code1", "-32769"},
        std::vector<std::string>{"--printer-code1", "1.5"},
        std::vector<std::string>{"--printer-code1", "300x"}, std::vector<std::string>{"--printer-code2="},
        std::vector<std::string>{"--printer-code2", " 3"}, std::vector<std::string>{"--home", ""},
        std::vector<std::string>{"--help=1"}, std::vector<std::string>{"--bogus"},
        std::vector<std::string>{"--defaults", "extra"}, std::vector<std::string>{"--master-password"},
        std::vector<std::string>{"--master-password", ""},
        std::vector<std::string>{"--master-password", "123456789"},
        std::vector<std::string>{"--clear-master-password=x"}));

TEST(OfferedSettings, AreTheDefaultsWithoutAFileAndValidValuesOtherwise) {
    EXPECT_EQ(fields(offeredSettings(std::nullopt)), fields(DefaultSettings));
    // Only the colour and the date style are replaced when they are not valid: Y is offered as 0
    // and a NUL style as 1. The printer codes 300 and -1 pass as they are.
    EXPECT_EQ(fields(offeredSettings(Settings{'Y', '\0', 300, -1})), fields(Settings{'0', '1', 300, -1}));
    EXPECT_EQ(fields(offeredSettings(Settings{'1', '3', 0, 0})), fields(Settings{'1', '3', 0, 0}));
}

TEST(AskForSettings, EnterKeepsAValueAndABadAnswerIsAskedAgain) {
    // The empty line keeps colour 0, 7 is refused as a date style and 2 taken, 300 is read despite
    // its blanks, and the last empty line keeps -4.
    std::istringstream in("\n7\n2\n 300 \n\n");
    std::ostringstream out;
    const auto settings = askForSettings(in, out, Settings{'0', '1', 0, -4});
    EXPECT_EQ(fields(settings), fields(Settings{'0', '2', 300, -4}));
    EXPECT_NE(out.str().find("[-4]"), std::string::npos);
    EXPECT_NE(out.str().find("Please answer 1, 2 or 3."), std::string::npos);
}

TEST(AskForSettings, GivesNothingWhenTheInputEnds) {
    // Two answers for four questions: the result is empty rather than half filled, so a caller has
    // nothing incomplete to install.
    std::istringstream in("1\n2\n");
    std::ostringstream out;
    EXPECT_FALSE(askForSettings(in, out, DefaultSettings));
}

// Gives each test a fresh host directory. The drive root lies two levels below it and does not
// exist at first, so a test can check both that directories are created and that nothing was
// written.
class InstalledSettings : public ::testing::Test {
protected:
    TemporaryDirectory host;
    std::string root = (host / "share" / "quorbit").string();
    std::filesystem::path settingsFile = host / "share" / "quorbit" / "FOLIO" / "SETIT";

    int run(const std::vector<std::string>& arguments, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out;
        std::vector<std::string> all = arguments;
        // The root is added to each run, which keeps the set-up inside the temporary directory
        // whatever options a test passes.
        all.insert(all.end(), {"--home", root});
        return runSetup(all, in, out, errors);
    }
    // Collects the error text of all runs in one test; it is not emptied between them.
    std::ostringstream errors;
};

TEST_F(InstalledSettings, RecordOneIsWrittenByteForBytePrivateAndWithoutAWorkFileLeft) {
    installSettings(root, Settings{'1', '2', 300, -2});
    EXPECT_EQ(testing::readHostFile(settingsFile), expectedRecord('1', '2', 0x2C, 0x01, 0xFE, 0xFF));
    EXPECT_EQ(testing::hostMode(host / "share"), 0700u);
    EXPECT_EQ(testing::hostMode(root), 0700u);
    EXPECT_EQ(testing::hostMode(host / "share" / "quorbit" / "FOLIO"), 0700u);
    EXPECT_EQ(testing::hostMode(settingsFile), 0600u);
    EXPECT_EQ(testing::hostTree(host / "share" / "quorbit" / "FOLIO").size(), 1u);
    EXPECT_EQ(fields(readInstalledSettings(root)), fields(Settings{'1', '2', 300, -2}));
}

TEST_F(InstalledSettings, ReplacesALongerFileAndALeftOverWorkFile) {
    std::filesystem::create_directories(settingsFile.parent_path());
    // Longer than the 128-byte record on purpose: writing over it in place would leave 172 old
    // bytes behind. The left-over work file is longer for the same reason.
    testing::writeHostFile(settingsFile, std::string(300, 'x'));
    testing::writeHostFile(settingsFile.parent_path() / "SETIT.NEW", std::string(500, 'y'));
    installSettings(root, DefaultSettings);
    EXPECT_EQ(testing::readHostFile(settingsFile), expectedRecord('1', '1', 0, 0, 0, 0));
    EXPECT_EQ(testing::hostTree(settingsFile.parent_path()).size(), 1u);
}

TEST_F(InstalledSettings, ABadOptionWritesNothingAndExitsWithStatus2) {
    // The colour is valid and comes first, yet it must not be installed either: the arguments are
    // judged as a whole before even the root is created.
    EXPECT_EQ(run({"--colour", "1", "--printer-code1", "99999"}), 2);
    EXPECT_FALSE(std::filesystem::exists(root));
    EXPECT_NE(errors.str().find("--printer-code1"), std::string::npos);
}

TEST_F(InstalledSettings, HelpWritesNothing) {
    EXPECT_EQ(run({"--help", "--defaults"}), 0);
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST_F(InstalledSettings, OptionsKeepTheInstalledValuesTheyDoNotName) {
    ASSERT_EQ(run({"--colour", "0", "--date-style", "3", "--printer-code1", "300", "--printer-code2", "12"}),
              0);
    // The second run names one field, so it has to read the installed record before writing. Its
    // -1 is stored as FF FF, while 300 stays 2C 01.
    ASSERT_EQ(run({"--printer-code2", "-1"}), 0);
    EXPECT_EQ(testing::readHostFile(settingsFile), expectedRecord('0', '3', 0x2C, 0x01, 0xFF, 0xFF));
}

TEST_F(InstalledSettings, WithoutOptionsTheAnswersAreAskedWithTheInstalledValuesShown) {
    ASSERT_EQ(run({"--defaults", "--date-style", "2"}), 0);
    // The four answers are colour 0, two empty lines that keep style 2 and first code 0, and 300
    // for the second code.
    ASSERT_EQ(run({}, "0\n\n\n300\n"), 0);
    EXPECT_EQ(testing::readHostFile(settingsFile), expectedRecord('0', '2', 0, 0, 0x2C, 0x01));
    EXPECT_EQ(run({}, "1\n"), 1);  // the input ended: the file stays as it was
    EXPECT_EQ(testing::readHostFile(settingsFile), expectedRecord('0', '2', 0, 0, 0x2C, 0x01));
}

TEST_F(InstalledSettings, ADriveRootThatIsAFileIsAFailureWithStatus1) {
    // A plain file stands where the first directory of the root has to be made, so creating the
    // root fails.
    testing::writeHostFile(host / "share", "not a directory");
    EXPECT_EQ(run({"--defaults"}), 1);
    EXPECT_NE(errors.str().find("share"), std::string::npos);
}

}  // namespace
}  // namespace quorbit

namespace quorbit {
namespace {

TEST_F(InstalledSettings, TheMasterPasswordIsSetFromAnOptionOrTheInputAndCleared) {
    const std::filesystem::path hashFile = settingsFile.parent_path() / "MASTERPW";
    // A password with a character no hash text is made of, so that finding
    // it in the file means it is kept in the clear, never a chance match.
    ASSERT_EQ(run({"--defaults", "--master-password", "ab-c"}), 0);
    ASSERT_TRUE(std::filesystem::exists(hashFile));
    // Both spellings are looked for, so a password turned into capitals before being stored in the
    // clear would be found too.
    EXPECT_EQ(testing::readHostFile(hashFile).find("AB-C"), std::string::npos);
    EXPECT_EQ(testing::readHostFile(hashFile).find("ab-c"), std::string::npos);
    EXPECT_EQ(testing::readHostFile(settingsFile), expectedRecord('1', '1', 0, 0, 0, 0)) << "settings kept";

    const std::string before = testing::readHostFile(hashFile);
    // A dash as the value means the password is read from the input.
    ASSERT_EQ(run({"--master-password", "-"}, "secret\n"), 0);
    EXPECT_NE(testing::readHostFile(hashFile), before);
    // Thirteen characters are too many and count as a bad argument, status 2. Input that ends
    // before a password is given is a failure, status 1.
    EXPECT_EQ(run({"--master-password", "-"}, "much too long\n"), 2);
    EXPECT_EQ(run({"--master-password", "-"}, ""), 1);

    ASSERT_EQ(run({"--clear-master-password"}), 0);
    EXPECT_FALSE(std::filesystem::exists(hashFile));
}

TEST_F(InstalledSettings, ThePrinterDestinationIsKeptBesideTheSettingsAndRemoved) {
    const std::filesystem::path printerFile = settingsFile.parent_path() / "PRINTER";
    ASSERT_EQ(run({"--defaults", "--printer", "pdf:/tmp/reports/"}), 0);
    // The file ends its one line with a newline, which chosenPrinterDestination leaves out of what
    // it returns.
    EXPECT_EQ(testing::readHostFile(printerFile), "pdf:/tmp/reports/\n");
    EXPECT_EQ(chosenPrinterDestination(root), "pdf:/tmp/reports/");
    // A destination with a control byte in it is refused. An empty one, as in the next run, is
    // accepted and removes the file.
    EXPECT_EQ(run({"--printer", "|lp\x1b"}), 2);
    ASSERT_EQ(run({"--printer="}), 0);
    EXPECT_FALSE(std::filesystem::exists(printerFile));
}

TEST_F(InstalledSettings, TheLauncherAloneLeavesTheSettingsAsTheyAre) {
    ASSERT_EQ(run({"--colour", "0"}), 0);
    const std::string before = testing::readHostFile(settingsFile);
    const int status = run({"--launcher"});
    EXPECT_EQ(testing::readHostFile(settingsFile), before);
    // The test program has no quorbit-tools beside it unless the build put one there.
    const std::filesystem::path launcher = settingsFile.parent_path() / "SUPLPROG";
    // The status must agree with the disk: 0 exactly when the launcher file is there, and the
    // messages are shown if the two differ.
    EXPECT_EQ(status == 0, std::filesystem::exists(launcher)) << errors.str();
}

}  // namespace
}  // namespace quorbit
