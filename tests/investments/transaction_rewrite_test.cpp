/*
 * Checks that transactions can be deleted from and inserted into an investment file without harm
 * to its header or to the other transactions. Files are built from a header and numbered
 * transactions, changed by one call, and compared byte for byte with the file expected. Both
 * changes go through the work file TEMPFILE, so they are also interrupted at each disk step to see
 * that S1 is the old file or the new one.
 */
#include "investments/data/transaction_rewrite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/investments/account_directory.h"
#include "tests/platform/fault_loop.h"

namespace quorbit {
namespace {

using testing::AccountDirectory;
using testing::forEachFaultStep;
using testing::padded;

// Takes one digit, as n follows a fixed 0 in the date. Date and quantity both depend on n, 3
// giving 01/03/93 and 30, so a record out of place shows.
Transaction numbered(int n) { return {"01/0" + std::to_string(n) + "/93", n * 10.0, 1, 0, 0}; }

// Seven fields of 40 bytes make 280, which is where the first transaction starts.
std::string header() {
    std::string bytes;
    for (const char* text : {"ACME", "SELF", "4", "ACM", "", "", "N"}) bytes += padded(text, 40);
    return bytes;
}

// The header and the transactions numbered so, in this order.
std::string fileOf(std::initializer_list<int> numbers) {
    std::string bytes = header();
    for (const int n : numbers) bytes += encodeTransaction(numbered(n));
    return bytes;
}

class TransactionRewriteTest : public ::testing::Test {
protected:
    AccountDirectory account;
};

TEST_F(TransactionRewriteTest, DeletingMovesTheLaterTransactionsDown) {
    account.put("S1", fileOf({1, 2, 3, 4, 5}));
    EXPECT_TRUE(deleteTransaction(account.host, "S1", 2));
    EXPECT_EQ(account.bytes("S1"), fileOf({1, 3, 4, 5}));
    // Numbers are places at the time of the call, so the rest has moved down once more after this.
    EXPECT_TRUE(deleteTransaction(account.host, "S1", 1));
    EXPECT_EQ(account.bytes("S1"), fileOf({3, 4, 5}));
    EXPECT_FALSE(account.has("TEMPFILE"));
}

TEST_F(TransactionRewriteTest, ATransactionThatIsNotThereIsNotDeleted) {
    account.put("S1", fileOf({1, 2}));
    // Comparing the whole tree also shows that no work file is left and that asking for S2 does
    // not create it.
    const auto before = account.tree();
    for (const std::uint64_t number : {0u, 3u, 99u})
        EXPECT_FALSE(deleteTransaction(account.host, "S1", number));
    EXPECT_FALSE(deleteTransaction(account.host, "S2", 1));
    EXPECT_EQ(account.tree(), before);
}

TEST_F(TransactionRewriteTest, InsertingPutsTheTransactionAfterTheGivenOne) {
    // An after of 0 puts the new transaction ahead of the first, and the call returns its place.
    // 50 is past the three there are, so it goes to the end as number 4.
    const struct {
        std::uint64_t after;
        std::uint64_t number;
        std::string expected;
    } cases[] = {
        {0, 1, fileOf({9, 1, 2, 3})},
        {2, 3, fileOf({1, 2, 9, 3})},
        {3, 4, fileOf({1, 2, 3, 9})},
        {50, 4, fileOf({1, 2, 3, 9})},
    };
    for (const auto& c : cases) {
        account.put("S1", fileOf({1, 2, 3}));
        EXPECT_EQ(insertTransaction(account.host, "S1", c.after, numbered(9)), c.number) << c.after;
        EXPECT_EQ(account.bytes("S1"), c.expected) << c.after;
    }
}

TEST_F(TransactionRewriteTest, InsertingIntoAFileCutShortKeepsTheHeaderWhole) {
    account.put("S1", header().substr(0, 100));
    EXPECT_EQ(insertTransaction(account.host, "S1", 5, numbered(9)), 1u);
    const std::string bytes = account.bytes("S1");
    ASSERT_EQ(bytes.size(), 320u);
    EXPECT_EQ(bytes.substr(0, 100), header().substr(0, 100));
    // The first transaction has to start at 280, so the 180 bytes from the cut at 100 are filled
    // with zero bytes; 40 bytes of transaction then end the file at 320.
    EXPECT_EQ(bytes.substr(100, 180), std::string(180, '\0'));
    EXPECT_EQ(bytes.substr(280), encodeTransaction(numbered(9)));
}

// Each rewrite, interrupted at every step, leaves the investment file with
// its old or its new contents and no work file once it has completed.
TEST_F(TransactionRewriteTest, RewritesReplaceTheFileWholeWhereverTheyAreInterrupted) {
    const struct {
        const char* what;
        std::function<void(Drive&)> rewrite;
        std::string after;
    } cases[] = {
        {"delete", [](Drive& drive) { deleteTransaction(drive, "S1", 2); }, fileOf({1, 3})},
        {"insert", [](Drive& drive) { insertTransaction(drive, "S1", 1, numbered(9)); },
         fileOf({1, 9, 2, 3})},
    };
    const std::string before = fileOf({1, 2, 3});
    for (const auto& c : cases) {
        for (const bool forGood : {false, true}) {
            // Six transactions make this leftover longer than either result, so a piece of it
            // surviving in S1 would show.
            account.put("TEMPFILE", fileOf({7, 7, 7, 7, 7, 7}));
            forEachFaultStep(
                account.faulty,
                [&] {
                    account.put("S1", before);
                    c.rewrite(account.faulty);
                },
                [&](long step, bool completed) {
                    const std::string file = account.bytes("S1");
                    EXPECT_TRUE(file == before || file == c.after) << c.what << " step " << step;
                    if (!completed) return;
                    EXPECT_EQ(file, c.after) << c.what;
                    EXPECT_FALSE(account.has("TEMPFILE")) << c.what;
                },
                forGood);
        }
    }
}

}  // namespace
}  // namespace quorbit
