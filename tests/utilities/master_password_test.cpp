/*
 * Checks how the master password is stored, matched and cleared, against real files in a temporary
 * directory. Writing puts a salted hash in the data directory, or removes the file for an empty
 * password; matching reads the file afresh and says no to whatever it cannot use. Each test starts
 * without a password file and with an account directory current, which matching must leave as it
 * was.
 */
#include "utilities/data/master_password.h"

#include <crypt.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

using testing::hostMode;
using testing::readHostFile;
using testing::writeHostFile;

// A drive with its data directory and one account directory, current.
class MasterPasswordTest : public ::testing::Test {
protected:
    // Uses root, so root has to be declared before drive: members are constructed in the order of
    // declaration and destroyed in reverse.
    MasterPasswordTest() : drive(root.string()) {
        std::filesystem::create_directories(root / "FOLIO" / "ACNT3");
        drive.changeDirectory("\\FOLIO\\ACNT3");
    }

    std::filesystem::path file() const { return root / "FOLIO" / MasterPasswordFileName; }

    // Use this instead of calling the matcher directly, so that every attempt also checks that the
    // current directory is kept.
    bool matches(std::string_view typed) {
        const bool matched = matchesMasterPassword(drive, typed);
        EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT3");
        return matched;
    }

    testing::TemporaryDirectory root;
    HostDrive drive;
};

TEST_F(MasterPasswordTest, ASetPasswordMatchesInAnyCaseAndNothingElse) {
    writeMasterPasswordFile(drive, "Secret1");
    EXPECT_TRUE(matches("SECRET1"));
    EXPECT_TRUE(matches("secret1"));
    EXPECT_TRUE(matches("sEcReT1"));
    EXPECT_TRUE(matches("secret1 "));  // the entry field's padding
    EXPECT_FALSE(matches("SECRET"));
    EXPECT_FALSE(matches("SECRET12"));
    EXPECT_FALSE(matches(""));
    // The length of 9 is given so that the zero byte and the X belong to the text. A comparison
    // that stopped at the zero byte would see SECRET1 and match.
    EXPECT_FALSE(matches(std::string_view("SECRET1\0X", 9)));
}

TEST_F(MasterPasswordTest, TheFileIsPrivateAndHoldsASaltedHashOnly) {
    writeMasterPasswordFile(drive, "swordfsh");
    const std::string first = readHostFile(file());
    EXPECT_EQ(hostMode(file()), 0600u);
    // This prefix marks a yescrypt hash in the crypt library's format.
    EXPECT_TRUE(first.starts_with("$y$"));
    EXPECT_EQ(first.find("SWORDFSH"), std::string::npos);
    EXPECT_EQ(first.find("swordfsh"), std::string::npos);

    writeMasterPasswordFile(drive, "swordfsh");
    EXPECT_NE(readHostFile(file()), first);  // a fresh salt each time
    EXPECT_NE(hashMasterPassword("A"), hashMasterPassword("A"));
    // No work file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "FOLIO"), {}), 2);
}

TEST_F(MasterPasswordTest, NoFileAnEmptyOneOrAClearedPasswordIsNotSet) {
    EXPECT_FALSE(matches(""));
    EXPECT_FALSE(matches("ANY"));
    EXPECT_FALSE(std::filesystem::exists(file()));  // looking does not make the file

    // An empty file must not match an empty entry, or pressing Enter alone would be enough.
    writeHostFile(file(), "");
    EXPECT_FALSE(matches(""));

    writeMasterPasswordFile(drive, "OLD");
    writeMasterPasswordFile(drive, "");
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_FALSE(matches("OLD"));
    EXPECT_FALSE(matches(""));
    writeMasterPasswordFile(drive, "");  // clearing twice is fine
}

// Only a complete hash of the expected method, with at most one line end after it, is used. Two
// line ends, a trailing blank or three missing characters already make it no password at all.
TEST_F(MasterPasswordTest, ADamagedFileIsNoMasterPassword) {
    const std::string valid = hashMasterPassword("ABC");
    const std::string damaged[] = {
        "ABC",  // the password in the clear
        "\n",
        "$y$",
        "$1$saltsalt$abcdefghijklmnopqrstuv",  // another method
        valid.substr(0, valid.size() - 3),
        valid + "\n\n",
        valid + " ",
        std::string(valid).insert(5, "\xff"),
        std::string(5000, '$'),
        std::string(40, '\0'),
    };
    for (const std::string& bytes : damaged) {
        writeHostFile(file(), bytes);
        EXPECT_FALSE(matches("ABC")) << bytes.substr(0, 60);
        // Types the start of the file's own bytes, up to the 8 characters a password may have, so
        // a file holding plain text would be caught if it were compared directly.
        EXPECT_FALSE(matches(bytes.substr(0, 8))) << bytes.substr(0, 60);
    }
    writeHostFile(file(), valid + "\n");
    EXPECT_TRUE(matches("abc"));
    writeHostFile(file(), valid);  // written by hand, without the line end
    EXPECT_TRUE(matches("abc"));
    // A hash of the empty text, made by hand, must not let Enter alone in.
    writeHostFile(file(), std::string(crypt("", hashMasterPassword("X").c_str())));
    EXPECT_FALSE(matches(""));
    EXPECT_FALSE(matches("  "));

    // The file has to go first, because a directory cannot be created where a file of that name
    // exists.
    std::filesystem::remove(file());
    std::filesystem::create_directory(file());  // not even a file
    EXPECT_FALSE(matches("ABC"));
}

// Nine characters are one too many, and a tab or a zero byte is refused. Blanks alone are refused
// as well: trailing blanks are dropped from an entry, so nothing would be left to match.
TEST_F(MasterPasswordTest, TheWriterRefusesWhatCouldNeverBeTyped) {
    EXPECT_THROW(writeMasterPasswordFile(drive, "NINECHARS"), std::invalid_argument);
    EXPECT_THROW(writeMasterPasswordFile(drive, "TAB\tX"), std::invalid_argument);
    EXPECT_THROW(writeMasterPasswordFile(drive, std::string_view("A\0B", 3)), std::invalid_argument);
    EXPECT_THROW(writeMasterPasswordFile(drive, "   "), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // Without the data directory there is nowhere to write, which is reported as a file error and
    // not as a bad argument.
    testing::TemporaryDirectory noDataDirectory;
    HostDrive elsewhere(noDataDirectory.string());
    EXPECT_THROW(writeMasterPasswordFile(elsewhere, "ABC"), FileError);
}

}  // namespace
}  // namespace quorbit
