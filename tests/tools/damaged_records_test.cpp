/*
 * Starts from a data directory that the integrity check finds in order, plants one kind of damage
 * and looks at what the check reports. For each parameterized case the named file, the words of
 * the problem and the repair must match; where a repair is offered it is carried out and the
 * directory is checked again. The helpers build sound records or alter a single one, so the damage
 * lands at a known record number. Three plain tests follow: zero records emptied in place, tickers
 * listed as notes, and unusual but accepted figures passing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "irr/data/irr_work_file.h"
#include "networth/data/net_worth_files.h"
#include "prices/data/ticker_register.h"
#include "tests/support/data_check.h"
#include "tests/tools/case_names.h"
#include "tests/tools/tools_fixture.h"
#include "tools/data/integrity_check.h"
#include "utilities/data/note_pad_file.h"

namespace quorbit::testing {
namespace {

namespace fs = std::filesystem;

// A NaN compares false with everything, itself included, so a test against an upper limit alone
// lets it through; it has to be recognized separately from infinite and oversized figures.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinite = std::numeric_limits<float>::infinity();
// 1,073,741,824 bytes. Some cases divide and multiply by a record length to round this down to
// whole records: 63 goes into it 17,043,521 times, which gives a file of 1,073,741,823 bytes with
// no cut record at its end.
constexpr std::uintmax_t Gibibyte = std::uintmax_t{1} << 30;

// Added first, so it becomes file S1 and record 1 of PTF. Its single transaction is the reason
// that zero records appended to S1 are reported from transaction 2 on.
const FixtureInvestment Stock{StockType, "STEEL", "N", {{"01/02/90", 10, 5, 1, 0}}, {6}};
const FixtureInvestment Savings{FixedCurrencyType, "SAVINGS", "N", {{"01/02/90", 100, 1, 0, 0}}, {}};

// One kind of damage planted in a sound data directory: the file it is
// reported on, words of the report and what the repair does.
struct PlantedDamage {
    const char* what;
    // Called after the directory has passed the check once, so it can count on the files that
    // addAccount and addSoundFiles wrote.
    std::function<void(ToolsDrive&)> plant;
    const char* file;  // as the report names it
    const char* words;
    // Expected of each finding whose text holds the words. None ends the test after the report,
    // since there is nothing to carry out.
    Repair repair;
};

std::string account(const std::string& file) { return "FOLIO/ACNT1/" + file; }

std::string assetRecord(float cost, float market) {
    return encodeNetWorthRecord(AssetFile, "HOUSE", {cost, market});
}
std::string liabilityRecord(float amount) { return encodeNetWorthRecord(LiabilityFile, "LOAN", {amount, 0}); }
// encodeIrrRecord returns an optional, which is dereferenced here without a test, so the figures
// must be ones it takes.
std::string irrRecord() { return *encodeIrrRecord(irrRunOf("S1", "STEEL", 1000, 5)); }
// The text must not be longer than NoteLineLength: the unsigned subtraction would wrap round to a
// huge count of blanks. An empty text gives a line of blanks, which is not the same as a line of
// zero bytes.
std::string noteLine(const std::string& text) {
    return text + std::string(NoteLineLength - text.size(), ' ');
}

// The sound IRRDAT record with one of its number fields written as text.
std::string irrRecordWith(std::size_t offset, const std::string& text) {
    // The text replaces as many bytes as it has, so the neighbouring fields stay whole only if it
    // is padded to the field's width. In the table 10 characters at 33 reach up to 43, 7 at 43 up
    // to 50, and 10 at 50 up to 60, the end of the record.
    std::string record = irrRecord();
    record.replace(offset, text.size(), text);
    return record;
}

// Every file the check reads beyond the fixture's, sound to begin with.
void addSoundFiles(ToolsDrive& d) {
    // The record counts matter to the table: two in ASSETS make an appended one record 3, while
    // LIABIL, IRRDAT and the account's NOTEPAD.DAT hold one each, so additions there start at
    // record 2.
    writeHostFile(d.path(account("ASSETS")), assetRecord(100, 120) + assetRecord(5, 6));
    writeHostFile(d.path(account("LIABIL")), liabilityRecord(50));
    writeHostFile(d.path(account("IRRDAT")), irrRecord());
    writeHostFile(d.path(account("NOTEPAD.DAT")), noteLine("CALL THE BROKER"));
    // The zero line stands inside the file and still counts as sound, since the test demands a
    // clean report of these files. With three lines here, an appended one is record 4.
    writeHostFile(d.path("FOLIO/NOTEPAD.DAT"),
                  noteLine("") + std::string(NoteLineLength, '\0') + noteLine("X"));
}

void append(ToolsDrive& d, const std::string& relative, const std::string& bytes) {
    writeHostFile(d.path(relative), readHostFile(d.path(relative)) + bytes);
}

// Takes the first record out of PTF, which is STEEL's, lets the caller alter its fields and puts
// it back. Going through decoder and encoder leaves the altered field as the one thing for the
// check to report.
void changePortfolioRecord(ToolsDrive& d, const std::function<void(PortfolioRecord&)>& change) {
    std::string bytes = readHostFile(d.path(account("PTF")));
    PortfolioRecord record = decodePortfolioRecord(bytes.substr(0, PortfolioRecordLength));
    change(record);
    // Replaces exactly one record's length; the encoded record must have that length too, or the
    // records behind it would shift.
    bytes.replace(0, PortfolioRecordLength, encodePortfolioRecord(record));
    writeHostFile(d.path(account("PTF")), bytes);
}

void changeTransaction(ToolsDrive& d, const std::function<void(Transaction&)>& change) {
    std::string bytes = readHostFile(d.path(account("S1")));
    // The header records come first and are as long as a transaction, so the first transaction
    // starts HeaderRecordCount records into the file; the transaction numbers in the reports count
    // from here, not from the file's start.
    const std::size_t offset = HeaderRecordCount * InvestmentRecordLength;
    Transaction transaction = decodeTransaction(bytes.substr(offset, InvestmentRecordLength));
    change(transaction);
    bytes.replace(offset, InvestmentRecordLength, encodeTransaction(transaction));
    writeHostFile(d.path(account("S1")), bytes);
}

// A file that is all hole: what a damaged disk or a stray copy leaves.
std::function<void(ToolsDrive&)> sparse(const std::string& relative, std::uintmax_t length) {
    // Captures by value because the returned function runs later, from the test body, when the
    // strings passed to sparse are gone.
    return [=](ToolsDrive& d) {
        // resize_file needs an existing file, and emptying it first leaves none of the sound
        // records' bytes: the whole new length reads as zero bytes.
        writeHostFile(d.path(relative), "");
        fs::resize_file(d.path(relative), length);
    };
}

// Removing first clears the way, as a directory cannot be created under a file's name; where
// nothing stands yet, remove just returns false. The INSIDE entry keeps the directory from being
// empty, so a plain remove would not take it away.
std::function<void(ToolsDrive&)> directoryAt(const std::string& relative) {
    return [=](ToolsDrive& d) {
        fs::remove(d.path(relative));
        fs::create_directories(d.path(relative) / "INSIDE");
    };
}

// The target is stored as written and need not exist. A relative one is resolved from the link's
// own directory: ACNT1/NOTEPAD.DAT in a link in FOLIO leads to the account's note pad, and NOWHERE
// in ACNT1 leads to nothing.
std::function<void(ToolsDrive&)> linkAt(const std::string& relative, const std::string& target) {
    return [=](ToolsDrive& d) {
        fs::remove(d.path(relative));
        fs::create_symlink(target, d.path(relative));
    };
}

// GoogleTest finds this by the argument's namespace, so it has to stay in the same one as
// PlantedDamage; without it a failing case shows the struct's bytes.
void PrintTo(const PlantedDamage& damage, std::ostream* out) { *out << damage.what; }

// Holds no state, as each case builds its own drive in the test body. The leading :: is needed
// because plain testing would mean quorbit::testing here.
class DamagedFiles : public ::testing::TestWithParam<PlantedDamage> {};

// The damage is reported on its file, in words that say what is wrong, and
// nothing else is; a repair keeps the file as it was in a backup and leaves
// nothing it could repair.
TEST_P(DamagedFiles, AreReportedOnTheirFileAndRepairedWhereSound) {
    const PlantedDamage& damage = GetParam();
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock, Savings});
    addSoundFiles(drive);
    // Without this, a fault in the fixture itself would pass for the planted damage.
    ASSERT_TRUE(checkDataDirectory(drive.host).clean()) << checkDataDirectory(drive.host).text();
    damage.plant(drive);

    const IntegrityReport report = checkDataDirectory(drive.host);
    ASSERT_FALSE(report.clean());
    bool found = false;
    for (const Finding& finding : report.findings) {
        // One damage may give several findings, and all must name the damaged file; only those
        // that hold the expected words are held to the expected repair, and there has to be at
        // least one.
        EXPECT_EQ(finding.file, damage.file) << report.text();
        if (finding.problem.find(damage.words) != std::string::npos) {
            found = true;
            EXPECT_EQ(finding.repair, damage.repair) << finding.reportLine();
        }
    }
    EXPECT_TRUE(found) << "\"" << damage.words << "\" in\n" << report.text();
    if (damage.repair == Repair::None) return;

    // Works through the report made before the first repair, so a later finding is repaired in a
    // directory that earlier repairs have already changed.
    for (const Finding& finding : report.findings) {
        if (!finding.repairable()) continue;
        const fs::path original = drive.path(hostRelative(finding));
        const std::string before = fs::exists(original) ? readHostFile(original) : std::string();
        const std::string backup = repairFinding(drive.host, finding);
        // For a work file the test asks for no backup; any other repair must name one next to the
        // original, holding the bytes the file had just before.
        if (finding.repair != Repair::RemoveWorkFile) {
            ASSERT_FALSE(backup.empty()) << finding.reportLine();
            EXPECT_EQ(readHostFile(original.parent_path() / backup), before);
        }
    }
    // Findings with Repair::None may remain; what must not remain is one that could still be
    // repaired.
    for (const Finding& finding : checkDataDirectory(drive.host).findings)
        EXPECT_FALSE(finding.repairable()) << finding.reportLine();
}

INSTANTIATE_TEST_SUITE_P(
    Planted, DamagedFiles,
    ::testing::Values(
        // Figures no entry keeps.
        PlantedDamage{"a NaN cost in ASSETS",
                      [](ToolsDrive& d) { append(d, account("ASSETS"), assetRecord(NaN, 1)); }, "ASSETS",
                      "record 3: the cost is not a number", Repair::None},
        PlantedDamage{"a negative NaN market value in ASSETS",
                      [](ToolsDrive& d) { append(d, account("ASSETS"), assetRecord(1, -NaN)); }, "ASSETS",
                      "the market value is not a number", Repair::None},
        PlantedDamage{"an infinite cost in ASSETS",
                      [](ToolsDrive& d) { append(d, account("ASSETS"), assetRecord(Infinite, 1)); }, "ASSETS",
                      "the cost is infinite", Repair::None},
        PlantedDamage{"a negative infinite market value in ASSETS",
                      [](ToolsDrive& d) { append(d, account("ASSETS"), assetRecord(1, -Infinite)); },
                      "ASSETS", "the market value is infinite", Repair::None},
        PlantedDamage{"a huge cost in ASSETS",
                      [](ToolsDrive& d) { append(d, account("ASSETS"), assetRecord(3e30f, 1)); }, "ASSETS",
                      "the cost is far larger than any amount", Repair::None},
        PlantedDamage{"a NaN amount in LIABIL",
                      [](ToolsDrive& d) { append(d, account("LIABIL"), liabilityRecord(NaN)); }, "LIABIL",
                      "record 2: the amount is not a number", Repair::None},
        PlantedDamage{"an infinite amount in LIABIL",
                      [](ToolsDrive& d) { append(d, account("LIABIL"), liabilityRecord(-Infinite)); },
                      "LIABIL", "the amount is infinite", Repair::None},
        PlantedDamage{"a huge amount in LIABIL",
                      [](ToolsDrive& d) { append(d, account("LIABIL"), liabilityRecord(-1e20f)); }, "LIABIL",
                      "the amount is far larger than any amount", Repair::None},
        PlantedDamage{"a NaN text in IRRDAT",
                      [](ToolsDrive& d) { append(d, account("IRRDAT"), irrRecordWith(33, "NaN       ")); },
                      "IRRDAT", "the final value \"NaN\" is not a number", Repair::None},
        PlantedDamage{"an infinite text in IRRDAT",
                      [](ToolsDrive& d) { append(d, account("IRRDAT"), irrRecordWith(43, "inf    ")); },
                      "IRRDAT", "the rate \"inf\" is not a number", Repair::None},
        PlantedDamage{"a huge text in IRRDAT",
                      [](ToolsDrive& d) { append(d, account("IRRDAT"), irrRecordWith(50, " 1E+99    ")); },
                      "IRRDAT", "the weighted value is far larger", Repair::None},
        PlantedDamage{"a file name in IRRDAT that is no investment file's",
                      [](ToolsDrive& d) { append(d, account("IRRDAT"), irrRecordWith(0, "Q7 ")); }, "IRRDAT",
                      "the investment file name \"Q7\"", Repair::None},
        PlantedDamage{
            "NaN holdings in PTF",
            [](ToolsDrive& d) { changePortfolioRecord(d, [](PortfolioRecord& r) { r.holdings = NaN; }); },
            "PTF", "record 1: the holdings is not a number", Repair::None},
        PlantedDamage{"an infinite current price in PTF",
                      [](ToolsDrive& d) {
                          changePortfolioRecord(d, [](PortfolioRecord& r) { r.currentPrice = Infinite; });
                      },
                      "PTF", "the current price is infinite", Repair::None},
        PlantedDamage{
            "a type code in PTF that is no type's",
            [](ToolsDrive& d) { changePortfolioRecord(d, [](PortfolioRecord& r) { r.typeCode = 5; }); },
            "PTF", "the type code 5 is no investment type's", Repair::None},
        PlantedDamage{"NaN shares in an investment file",
                      [](ToolsDrive& d) {
                          changeTransaction(d, [](Transaction& transaction) { transaction.quantity = NaN; });
                      },
                      "S1", "transaction 1: the quantity is not a number", Repair::None},
        PlantedDamage{"an infinite price in an investment file",
                      [](ToolsDrive& d) {
                          changeTransaction(
                              d, [](Transaction& transaction) { transaction.unitPrice = -Infinite; });
                      },
                      "S1", "the unit price is infinite", Repair::None},
        PlantedDamage{"a date that is not three pairs of digits",
                      [](ToolsDrive& d) {
                          // Has the eight characters and the slashes of a date such as 01/02/90,
                          // so only the missing digits set it apart.
                          changeTransaction(d,
                                            [](Transaction& transaction) { transaction.date = "AB/CD/EF"; });
                      },
                      "S1", "the date \"AB/CD/EF\" is not three pairs of digits", Repair::None},
        // Records of zero bytes.
        PlantedDamage{
            "three zero transactions appended to an investment file",
            [](ToolsDrive& d) { append(d, account("S1"), std::string(3 * InvestmentRecordLength, '\0')); },
            "S1", "3 records from transaction 2 on are zero bytes", Repair::CutZeroRecords},
        PlantedDamage{"forty zero records in ASSETS",
                      [](ToolsDrive& d) {
                          // Replaces the sound file by 40 records of 63 bytes, 2520 zero bytes in
                          // all. That is as many as the file may hold, so the length passes and
                          // the zero records are what is reported.
                          writeHostFile(d.path(account("ASSETS")),
                                        std::string(MaxAssetRecords * AssetFile.recordLength(), '\0'));
                      },
                      "ASSETS", "40 records from record 1 on are zero bytes", Repair::CutZeroRecords},
        PlantedDamage{"a zero record inside ASSETS",
                      [](ToolsDrive& d) {
                          // A used record follows the zero one, so cutting would move it from
                          // number 2 to number 1; the expected repair therefore empties the record
                          // in place.
                          writeHostFile(d.path(account("ASSETS")),
                                        std::string(AssetFile.recordLength(), '\0') + assetRecord(1, 2));
                      },
                      "ASSETS", "record 1 is zero bytes inside the file", Repair::EmptyZeroRecords},
        PlantedDamage{
            "zero records inside PTF",
            [](ToolsDrive& d) {
                // Turns STEEL, SAVINGS into zero, STEEL, zero, SAVINGS: records 1 and 3 are zero,
                // and neither lies at the end. The expected text counts both and names the first.
                const std::string ptf = readHostFile(d.path(account("PTF")));
                const std::string zeros(PortfolioRecordLength, '\0');
                writeHostFile(d.path(account("PTF")), zeros + ptf.substr(0, PortfolioRecordLength) + zeros +
                                                          ptf.substr(PortfolioRecordLength));
            },
            "PTF", "2 records, the first record 1, are zero bytes inside the file", Repair::EmptyZeroRecords},
        PlantedDamage{"a zero record inside IRRDAT",
                      [](ToolsDrive& d) {
                          // Same layout as the ASSETS case above, but here no repair is offered
                          // for a zero record ahead of a used one; a later case shows that zero
                          // records at the end of IRRDAT can be cut.
                          writeHostFile(d.path(account("IRRDAT")),
                                        std::string(IrrRecordLength, '\0') + irrRecord());
                      },
                      "IRRDAT", "record 1: zero bytes", Repair::None},
        PlantedDamage{"zero records in LIABIL",
                      [](ToolsDrive& d) { append(d, account("LIABIL"), std::string(2 * 51, '\0')); },
                      "LIABIL", "2 records from record 2 on are zero bytes", Repair::CutZeroRecords},
        PlantedDamage{
            "zero lines at the end of an account's NOTEPAD.DAT",
            [](ToolsDrive& d) { append(d, account("NOTEPAD.DAT"), std::string(2 * NoteLineLength, '\0')); },
            "NOTEPAD.DAT", "2 records from record 2 on are zero bytes", Repair::CutZeroRecords},
        PlantedDamage{
            "a zero line at the end of the general NOTEPAD.DAT",
            [](ToolsDrive& d) { append(d, "FOLIO/NOTEPAD.DAT", std::string(NoteLineLength, '\0')); },
            "NOTEPAD.DAT", "record 4 is zero bytes", Repair::CutZeroRecords},
        PlantedDamage{"a zero record in IRRDAT",
                      [](ToolsDrive& d) { append(d, account("IRRDAT"), std::string(IrrRecordLength, '\0')); },
                      "IRRDAT", "record 2 is zero bytes", Repair::CutZeroRecords},
        PlantedDamage{
            "a zero record in PTF",
            [](ToolsDrive& d) { append(d, account("PTF"), std::string(PortfolioRecordLength, '\0')); }, "PTF",
            "record 3 is zero bytes", Repair::CutZeroRecords},
        // Files far longer than any of their kind.
        PlantedDamage{"a sparse ASSETS of a gibibyte", sparse(account("ASSETS"), Gibibyte), "ASSETS",
                      "more than such a file ever holds (40)", Repair::None},
        PlantedDamage{"an ASSETS of whole records filling a gibibyte",
                      sparse(account("ASSETS"), Gibibyte / 63 * 63), "ASSETS", "17043521 records, more than",
                      Repair::None},
        PlantedDamage{"a sparse LIABIL of a gibibyte", sparse(account("LIABIL"), Gibibyte / 51 * 51),
                      "LIABIL", "more than such a file ever holds", Repair::None},
        PlantedDamage{"a sparse account NOTEPAD.DAT of a gibibyte", sparse(account("NOTEPAD.DAT"), Gibibyte),
                      "NOTEPAD.DAT", "more than such a file ever holds (9999)", Repair::None},
        PlantedDamage{"a sparse general NOTEPAD.DAT of a gibibyte", sparse("FOLIO/NOTEPAD.DAT", Gibibyte),
                      "NOTEPAD.DAT", "more than such a file ever holds", Repair::None},
        PlantedDamage{"a sparse IRRDAT of a gibibyte", sparse(account("IRRDAT"), Gibibyte / 60 * 60),
                      "IRRDAT", "more than such a file ever holds", Repair::None},
        PlantedDamage{"a sparse PTF of a gibibyte", sparse(account("PTF"), Gibibyte), "PTF",
                      "more than such a file ever holds", Repair::None},
        PlantedDamage{"a sparse investment file of a gibibyte", sparse(account("S1"), Gibibyte), "S1",
                      "more than such a file ever holds (100007)", Repair::None},
        PlantedDamage{"a sparse account list of a gibibyte", sparse("FOLIO/STORE", Gibibyte), "STORE",
                      "more than such a file ever holds (999)", Repair::None},
        PlantedDamage{"a sparse price register of a gibibyte", sparse("FOLIO/TIK", Gibibyte), "TIK",
                      "more than such a file ever holds (1000000)", Repair::None},
        // Something else where a file should be.
        PlantedDamage{"a directory for ASSETS", directoryAt(account("ASSETS")), "ASSETS",
                      "a directory or a link stands where the file should be", Repair::None},
        PlantedDamage{"a directory for PTF", directoryAt(account("PTF")), "PTF", "a directory or a link",
                      Repair::None},
        PlantedDamage{"a directory for an account's NOTEPAD.DAT", directoryAt(account("NOTEPAD.DAT")),
                      "NOTEPAD.DAT", "a directory or a link", Repair::None},
        PlantedDamage{"a link for LIABIL that leads nowhere", linkAt(account("LIABIL"), "NOWHERE"), "LIABIL",
                      "a directory or a link", Repair::None},
        PlantedDamage{"a directory for a name register", directoryAt(account("SNM")), "SNM",
                      "a directory or a link", Repair::None},
        PlantedDamage{"a directory for the settings", directoryAt("FOLIO/SETIT"), "SETIT",
                      "a directory or a link", Repair::None},
        PlantedDamage{"a link for IRRDAT that leads out of the drive",
                      linkAt(account("IRRDAT"), "/etc/passwd"), "IRRDAT", "a directory or a link",
                      Repair::None},
        PlantedDamage{"a link for the general NOTEPAD.DAT to a file of the drive",
                      linkAt("FOLIO/NOTEPAD.DAT", "ACNT1/NOTEPAD.DAT"), "NOTEPAD.DAT",
                      "a directory or a link", Repair::None},
        // Work files of interrupted rewrites and repairs.
        PlantedDamage{"the work file of a transaction deletion",
                      [](ToolsDrive& d) { writeHostFile(d.path(account("TEMPFILE")), "half"); }, "TEMPFILE",
                      "a work file left behind", Repair::RemoveWorkFile},
        PlantedDamage{"the work file of a repair",
                      [](ToolsDrive& d) { writeHostFile(d.path(account("REPAIR.TMP")), "half"); },
                      "REPAIR.TMP", "a work file left behind", Repair::RemoveWorkFile},
        PlantedDamage{"the work file of a backup",
                      [](ToolsDrive& d) { writeHostFile(d.path("FOLIO/BACKUP.TMP"), ""); }, "BACKUP.TMP",
                      "a work file left behind", Repair::RemoveWorkFile},
        PlantedDamage{"a file where an account's directory should be",
                      [](ToolsDrive& d) {
                          // The whole directory has to go first, since a file cannot be written
                          // under the name of a directory. The account's files go with it, yet
                          // every finding must still name ACNT1.
                          fs::remove_all(d.path("FOLIO/ACNT1"));
                          writeHostFile(d.path("FOLIO/ACNT1"), "x");
                      },
                      "ACNT1", "a file or a link stands where the account's directory should be",
                      Repair::None}),
    CaseName());

// Records of zero bytes inside a net worth file become deleted ones in
// place: every other record keeps its number and its bytes.
TEST(IntegrityRepair, ZeroRecordsInsideAFileBecomeDeletedRecordsInPlace) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    const std::string zeros(AssetFile.recordLength(), '\0');
    writeHostFile(drive.path(account("ASSETS")), zeros + assetRecord(1, 2) + zeros + assetRecord(3, 4));
    const IntegrityReport report = checkDataDirectory(drive.host);
    // Both zero records come as one finding, so the single repair below has to deal with both.
    ASSERT_EQ(report.findings.size(), 1u) << report.text();
    repairFinding(drive.host, report.findings[0]);
    // The expected bytes are encoded from a deleted record, with records 2 and 4 unchanged at
    // their old offsets, 63 and 189; comparing the whole file also shows that nothing was added or
    // cut.
    const NetWorthRecord deleted = deletedNetWorthRecord();
    const std::string empty = encodeNetWorthRecord(AssetFile, deleted.item, deleted.amounts);
    EXPECT_EQ(readHostFile(drive.path(account("ASSETS"))),
              empty + assetRecord(1, 2) + empty + assetRecord(3, 4));
    EXPECT_TRUE(checkDataDirectory(drive.host).clean());
}

// Tickers without a price, and tickers no account holds, are listed for
// the user to see to; they are not faults.
TEST(IntegrityCheck, ListsTickersWithoutAPriceAndTickersNoAccountHolds) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    // readPortfolio and writePortfolioRecord are given no path, only the host, so the account's
    // directory must be the current one before they are called.
    drive.host.changeDirectory("\\FOLIO\\ACNT1");
    PortfolioRecord record = readPortfolio(drive.host).at(0);
    record.ticker = "STL";
    // Record numbers count from 1 while the vector counts from 0, so number 1 puts back the record
    // read by at(0).
    writePortfolioRecord(drive.host, 1, record);
    // Three cases in one register: STL is held but has price 0, GOLD has a price but no holder,
    // and the blank ticker has neither and must give no note.
    writeHostFile(drive.path("FOLIO/TIK"), encodeTickerRecord("STL", "STEEL", 0) +
                                               encodeTickerRecord("GOLD", "GOLD MINES", 3.5f) +
                                               encodeTickerRecord(" ", "", 0));
    const IntegrityReport report = checkDataDirectory(drive.host);
    EXPECT_TRUE(report.clean()) << report.text();
    EXPECT_EQ(report.notes,
              (std::vector<std::string>{"C:\\FOLIO\\TIK: the ticker STL (STEEL) has no price",
                                        "C:\\FOLIO\\TIK: the ticker GOLD (GOLD MINES) is held by "
                                        "no account"}));
    EXPECT_NE(report.text().find("The data files are in order.\nWorth a look:\n"), std::string::npos);
}

// The rules take every record the program writes.
TEST(IntegrityCheck, RecordsTheProgramWritesPassTheirRules) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    addSoundFiles(drive);
    // Zero, tiny negative and large amounts. 9.99e14 must pass as a liability while the table's
    // -1e20 is reported, so the limit of a believable amount lies somewhere between.
    for (const float value : {0.0f, -0.001f, 12345.67f, 9.99e14f, -1e-9f}) {
        const std::optional<std::string> record = encodeIrrRecord(irrRunOf("B12", "BOND", value, value));
        // A value that encodeIrrRecord turns down leaves no record to check, so it is passed over;
        // LIABIL gets all five and ends with six records.
        if (record) append(drive, account("IRRDAT"), *record);
        append(drive, account("LIABIL"), liabilityRecord(value));
    }
    const IntegrityReport report = checkDataDirectory(drive.host);
    EXPECT_TRUE(report.clean()) << report.text();
}

}  // namespace
}  // namespace quorbit::testing
