/*
 * Pins down the byte layout of the account list and password file, then checks the store that
 * reads and writes them on a real temporary directory. The codec tests work on plain strings; the
 * AccountStoreTest fixture writes and reads raw host files beside the store, so a mistake shared
 * by encoding and decoding would still show. The numbers typed by users and the directory names
 * made from account numbers are covered in between.
 */
#include "accounts/data/account_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "accounts/data/account_number.h"
#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// 12 letters and 17 blanks fill the 29-byte name; two number bytes and a blank bring the record to
// 32. The s suffix is needed, as a plain literal would end at the zero byte.
const std::string SmithRecord = "SMITH FAMILY" + std::string(17, ' ') + "\x01\x00 "s;

TEST(AccountRecordCodec, WritesTheNamePaddedTheNumberLittleEndianAndABlank) {
    EXPECT_EQ(encodeAccountRecord("SMITH FAMILY", 1), SmithRecord);
    // 513 is 2 x 256 + 1, so the low byte 1 comes first and then 2; a number below 256 could not
    // show the byte order.
    EXPECT_EQ(encodeAccountRecord("X", 513).substr(29), "\x01\x02 "s);
    EXPECT_EQ(encodeAccountRecord("!", 7), "!" + std::string(28, ' ') + "\x07\x00 "s);
    // A name longer than the field never spills into the number.
    const std::string encoded = encodeAccountRecord(std::string(31, 'N'), 3);
    ASSERT_EQ(encoded.size(), 32u);
    EXPECT_EQ(encoded.substr(0, 29), std::string(29, 'N'));
    EXPECT_EQ(encoded.substr(29), "\x03\x00 "s);
}

TEST(AccountRecordCodec, ReadsAnyBytes) {
    const AccountRecord smith = decodeAccountRecord(SmithRecord);
    EXPECT_EQ(smith.accountName, "SMITH FAMILY" + std::string(17, ' '));
    EXPECT_EQ(smith.accountNumber, 1);
    EXPECT_EQ(trimmedName(smith), "SMITH FAMILY");
    EXPECT_FALSE(isDeleted(smith));

    // Control characters, zero bytes and a negative number: the name stays
    // exactly 29 bytes and the number is what the field says.
    const std::string garbage = "\x01\x1b\x00\xff"s + std::string(25, '\x07') + "\xfe\xff\x00"s;
    // The first 4 bytes and 25 more fill the name. FE FF read low byte first is FFFE, which is -2
    // as a signed 16-bit number.
    const AccountRecord odd = decodeAccountRecord(garbage);
    EXPECT_EQ(odd.accountName.size(), 29u);
    EXPECT_EQ(odd.accountName.substr(0, 4), "\x01\x1b\x00\xff"s);
    EXPECT_EQ(odd.accountNumber, -2);

    // Three bytes end long before the number field: the name is still filled out to 29 bytes and
    // the absent number reads as 0.
    const AccountRecord shortOne = decodeAccountRecord("!AB");
    EXPECT_EQ(shortOne.accountName.size(), 29u);
    EXPECT_TRUE(isDeleted(shortOne));
    EXPECT_EQ(shortOne.accountNumber, 0);
}

TEST(PasswordCodec, StoresUpperCasePaddedAndReadsItBack) {
    struct Case {
        std::string typed, bytes, readBack;
    };
    // The field holds 8 bytes, so a ninth character is dropped without an error, and blanks at the
    // end are padding that reading removes.
    const Case cases[] = {
        {"abc", "ABC     ", "ABC"},
        {"NONE", "NONE    ", "NONE"},
        {"a1!z\x82", "A1!Z\x82   ", "A1!Z\x82"},  // only a-z change case
        {"12345678", "12345678", "12345678"},
        {"123456789", "12345678", "12345678"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodePassword(c.typed), c.bytes) << c.typed;
        EXPECT_EQ(decodePassword(c.bytes), c.readBack) << c.typed;
    }
    // Reading also folds to upper case, so lower-case bytes in a file still match what
    // encodePassword makes of the typed password.
    EXPECT_EQ(decodePassword("abc     "), "ABC");
    EXPECT_EQ(decodePassword(std::string(8, '\0')), "NONE") << "a record never written";
}

TEST(AccountDirectoryName, IsTheNumberWithoutPaddingAndReadsBackFromTheCurrentPath) {
    for (const long number : {1L, 12L, 999L}) {
        const std::string name = accountDirectoryName(number);
        EXPECT_EQ(name, "ACNT" + std::to_string(number));
        EXPECT_EQ(accountNumberOf(name), number);
        EXPECT_EQ(accountDirectoryOfPath("C:\\FOLIO\\" + name), name);
    }
    // Only a component after the data directory counts, so the root and FOLIO itself give nothing.
    // The name is cut to 7 characters, ACNT and three digits, which is enough for 999, the highest
    // account number.
    const std::pair<const char*, const char*> paths[] = {
        {"C:\\FOLIO", ""}, {"C:\\", ""}, {"C:\\FOLIO\\", ""}, {"C:\\FOLIO\\ACNT1234", "ACNT123"}};
    for (const auto& [path, directory] : paths) EXPECT_EQ(accountDirectoryOfPath(path), directory) << path;
}

// Takes the longest start of the text that forms a number and ignores the rest. In 1E the exponent
// has no digits, so the value is 1; D works as an exponent letter like E, so 1D+2 is 100. Text
// without a number gives 0, and so does 1E999, which is too large for a double.
TEST(TypedAccountNumber, IsTheNumberTheTextStartsWith) {
    const std::pair<const char*, double> cases[] = {
        {"12", 12},
        {"12AB", 12},
        {":", 0},
        {";", 0},
        {"", 0},
        {"A1", 0},
        {" 3", 3},
        {"-2", -2},
        {"1.5X", 1.5},
        {".", 0},
        {"99999999999999999999", 1e20},
        {"1E1", 10},
        {"2.5e-1X", 0.25},
        {"1E", 1},
        {"1D+2", 100},
        {"1E999", 0},
        {"E5", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(leadingNumber(text), value) << text;
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4.
    EXPECT_EQ(recordNumberOf(2.5), 2);
    EXPECT_EQ(recordNumberOf(3.5), 4);
    EXPECT_EQ(recordNumberOf(1.4), 1);
}

// The store on a drive whose data directory holds what a test writes there;
// the drive starts elsewhere to show every operation finds its way.
class AccountStoreTest : public ::testing::Test {
protected:
    AccountStoreTest() {
        fs::create_directories(root / "FOLIO" / "ACNT1");
        drive.changeDirectory("\\FOLIO\\ACNT1");
    }
    // Goes straight to the host file and not through the store, so a test can plant broken bytes
    // and see exactly what was stored.
    void write(const char* name, const std::string& bytes) {
        testing::writeHostFile(root / "FOLIO" / name, bytes);
    }
    std::string read(const char* name) { return testing::readHostFile(root / "FOLIO" / name); }

    // The order of these three matters: members are built as declared, the drive needs the
    // directory's path and the store needs the drive.
    testing::TemporaryDirectory root;
    HostDrive drive{root.string()};
    AccountStore store{drive};
};

TEST_F(AccountStoreTest, AMissingListIsEmptyAndTheFirstAccountIsNumberOne) {
    EXPECT_EQ(store.accountCount(), 0);
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT1") << "the caller's directory is current again";
    EXPECT_EQ(store.freeAccountNumber(), 1);
    store.writeAccountRecord(1, "SMITH FAMILY");
    store.writePassword(1, "abc");
    EXPECT_EQ(read("STORE"), SmithRecord);
    EXPECT_EQ(read("PASSWORD"), "ABC     ");
    // The mask 077 keeps the permission bits of group and others; zero means that only the owner
    // has access.
    EXPECT_EQ(testing::hostMode(root / "FOLIO" / "STORE") & 077u, 0u);
    EXPECT_EQ(testing::hostMode(root / "FOLIO" / "PASSWORD") & 077u, 0u);
}

TEST_F(AccountStoreTest, AListWithAPartialLastRecordCountsWholeRecordsOnly) {
    // 64 + 4 = 68 bytes hold two whole records. Account 3 starts at byte 64, exactly where the
    // loose bytes lie, so writing it covers them and the file ends at 96.
    write("STORE", encodeAccountRecord("A", 1) + encodeAccountRecord("B", 2) + "JUNK");
    EXPECT_EQ(store.accountCount(), 2);
    EXPECT_EQ(store.freeAccountNumber(), 3);
    // The next account takes the place of the broken bytes.
    store.writeAccountRecord(3, "C");
    EXPECT_EQ(read("STORE").size(), 96u);
    EXPECT_EQ(trimmedName(store.readAccountRecord(3)), "C");
}

TEST_F(AccountStoreTest, RecordsPastTheLastAccountNumberAreNoAccounts) {
    std::string bytes;
    for (long n = 1; n <= 1005; ++n) bytes += encodeAccountRecord("X", n);
    write("STORE", bytes);
    // The count stops at 999 although 1005 records are there. With none of them deleted, the free
    // number is one past the count.
    EXPECT_EQ(store.accountCount(), 999);
    EXPECT_EQ(store.freeAccountNumber(), 1000) << "which creating refuses";
}

TEST_F(AccountStoreTest, TheLowestDeletedNumberIsHandedOutAgain) {
    write("STORE", encodeAccountRecord("A", 1) + encodeAccountRecord("!", 2) + encodeAccountRecord("C", 3) +
                       encodeAccountRecord("!", 4));
    EXPECT_EQ(store.freeAccountNumber(), 2);
    store.writeAccountRecord(2, "B");
    // Number 2 is live again, so the search moves on to 4. The count stays 4 throughout, because
    // it includes deleted records.
    EXPECT_EQ(store.freeAccountNumber(), 4);
    EXPECT_EQ(store.accountCount(), 4);
}

TEST_F(AccountStoreTest, APasswordRecordThatWasNeverWrittenIsNoPassword) {
    // Account 1's creation stopped before its password; account 2's record
    // left a gap where it would have been.
    store.writePassword(2, "secret");
    // Record 2 starts at byte 8 of a file that did not exist, so the 8 bytes before it are zeros,
    // which reading takes as no password.
    EXPECT_EQ(read("PASSWORD"), std::string(8, '\0') + "SECRET  ");
    EXPECT_EQ(store.readPassword(1), "NONE");
    EXPECT_EQ(store.readPassword(2), "SECRET");
    EXPECT_EQ(store.readPassword(3), "NONE") << "beyond the end of the file";
    write("PASSWORD", "SECRET  ABC");  // a partial last record
    // Record 2 would need 16 bytes and the file has 11, so the fragment ABC is not taken for a
    // password.
    EXPECT_EQ(store.readPassword(2), "NONE");
}

}  // namespace
}  // namespace quorbit
