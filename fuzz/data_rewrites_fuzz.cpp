// The work files, the net worth files and the note pads read whatever they
// hold, and every write and rewrite keeps its promise over any file: a
// record written in place changes that record alone, a rewrite through a
// work file leaves every other record byte for byte and in order, and only
// whole records come out.
#include <cstdint>
#include <string>
#include <vector>

#include "accounts/data/account_store.h"
#include "fuzz/fuzz_drive.h"
#include "fuzz/fuzz_input.h"
#include "investments/data/investment_file.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_rewrite.h"
#include "irr/data/irr_work_file.h"
#include "networth/data/net_worth_files.h"
#include "platform/errors.h"
#include "prices/data/ticker_register.h"
#include "utilities/data/note_pad_file.h"

using namespace quorbit;
using fuzzing::broken;
using fuzzing::FuzzDrive;

namespace {

// Cuts the bytes into records independently of the readers under test. A partial tail is dropped:
// 150 bytes at a length of 60 give two records, and the last 30 bytes are left out.
std::vector<std::string> wholeRecords(std::string_view bytes, std::size_t length) {
    std::vector<std::string> records;
    for (std::size_t at = 0; at + length <= bytes.size(); at += length)
        records.emplace_back(bytes.substr(at, length));
    return records;
}

// The file contents that a list of expected records stands for, so that a whole file can be
// compared in one step.
std::string joined(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    return bytes;
}

// Outside the written record the file is what it was.
void expectOnlyRecordChanged(std::string_view before, std::string_view after, std::size_t length,
                             std::uint64_t number, std::string_view record) {
    // Record numbers start at 1: with 60-byte records, record 3 begins at byte 120.
    const std::size_t at = static_cast<std::size_t>(number - 1) * length;
    // This test comes first because the substr calls below would throw on a file that ends before
    // the record.
    if (after.size() < at + length) broken("a written record is whole");
    if (after.substr(at, length) != record) broken("the record written is the one given");
    // When the record lies past the old end, only the bytes the old file had are compared. With 30
    // old bytes and a record written at byte 60, bytes 0-29 must stay, and the gap from 30 to 59
    // is not looked at.
    if (after.substr(0, std::min(at, before.size())) != before.substr(0, std::min(at, before.size())))
        broken("the records before the one written stay byte for byte");
    // Comparing both tails to their ends also catches a file that grew or shrank behind the
    // record.
    if (before.size() > at + length && after.substr(at + length) != before.substr(at + length))
        broken("the records after the one written stay byte for byte");
}

// An investment file as the rewrite reads it: seven header records (what a
// short file holds, padded with zeros) and every whole transaction.
std::vector<std::string> investmentRecordsAsRead(std::string_view bytes) {
    std::vector<std::string> records;
    for (std::size_t i = 0; i < HeaderRecordCount; ++i) {
        // Taking the smaller of size and offset keeps substr from throwing on a short file; the
        // record then starts empty and the resize fills it with zeros.
        std::string record(
            bytes.substr(std::min(bytes.size(), i * InvestmentRecordLength), InvestmentRecordLength));
        record.resize(InvestmentRecordLength, '\0');
        records.push_back(record);
    }
    const std::vector<std::string> all = wholeRecords(bytes, InvestmentRecordLength);
    // Begins behind the header, so a file with no whole record past it adds nothing. A partial
    // header record is thus padded, while a partial transaction is left out.
    for (std::size_t i = HeaderRecordCount; i < all.size(); ++i) records.push_back(all[i]);
    return records;
}

// Reads an arbitrary run file, appends one run and then deletes the file. The appended run must
// land right after the last whole record, over any partial tail, which is why its expected number
// comes from the runs read beforehand.
void irrWorkFile(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/IRRDAT", before);
    const std::vector<IrrRun> runs = readIrrRuns(drive);
    if (runs.size() != before.size() / IrrRecordLength) broken("one run per whole 60 bytes");
    // The average is not compared with anything; the call is there to run the calculation over
    // arbitrary stored numbers.
    weightedAverageOf(runs);
    const std::optional<std::string> record = encodeIrrRecord(irrRunOf("S1", "APPENDED", 1000, 12.5f));
    if (!record || record->size() != IrrRecordLength) broken("a run encodes as one whole record");
    appendIrrRecord(drive, *record);
    expectOnlyRecordChanged(before, fuzz.get("FOLIO/ACNT1/IRRDAT"), IrrRecordLength, runs.size() + 1,
                            *record);
    deleteIrrWorkFile(drive);
    if (drive.exists(IrrWorkFileName)) broken("the work file goes");
}

// Lists an arbitrary note pad, then writes one line and compares the file with its former bytes.
// The line number and text are drawn from the input before the rest becomes the pad.
void notePad(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    // Numbers run from 1 to 8 whatever the pad's length, so the line may replace one, follow the
    // last or leave a gap.
    const std::uint64_t number = 1 + input.byte() % 8;
    const std::string text(input.take(input.byte() % (NoteLineLength + 1)));
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/NOTEPAD.DAT", before);
    const std::vector<NoteLine> lines = readNotePad(drive);
    if (lines.size() != noteLineCount(drive)) broken("the pad lists as many lines as it counts");
    for (const NoteLine& line : lines) {
        if (line.record.size() != NoteLineLength) broken("a note line is 73 bytes");
        noteLineText(line.record);
    }
    writeNoteLine(drive, number, text);
    // The expected line is built here by hand, padded with blanks to the full length, so that it
    // does not depend on the code being tested.
    std::string record = text;
    record.resize(NoteLineLength, ' ');
    expectOnlyRecordChanged(before, fuzz.get("FOLIO/ACNT1/NOTEPAD.DAT"), NoteLineLength, number, record);
}

// Runs the same checks over either net worth layout, chosen by the first byte. Reading the whole
// file and counting its records must agree before one record is written and the rest compared.
void netWorthFile(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const NetWorthFileLayout& layout = input.byte() % 2 == 0 ? AssetFile : LiabilityFile;
    const std::uint64_t number = 1 + input.byte() % 6;
    const std::string before(input.rest());
    const std::string path = "FOLIO/ACNT1/" + std::string(layout.name);
    fuzz.put(path, before);
    const std::vector<NetWorthRecord> records = readNetWorthFile(drive, layout);
    if (records.size() != before.size() / layout.recordLength()) broken("one item per whole record");
    NetWorthFile file(drive, layout);
    if (file.count() != records.size()) broken("the file counts the records it reads");
    if (number > file.count() + 1) return;  // the dialogues write no further than one past the end
    // The item is encoded and decoded again, so write gets a record in the form a reader would
    // hold. Its bytes must then equal the first encoding, which tests the round trip as well.
    const NetWorthRecord written = decodeNetWorthRecord(layout, encodeNetWorthRecord(layout, "ITEM", {1, 2}));
    file.write(number, written);
    expectOnlyRecordChanged(before, fuzz.get(path), layout.recordLength(), number,
                            encodeNetWorthRecord(layout, "ITEM", {1, 2}));
}

// Inserts or deletes one transaction in an arbitrary investment file. The same change is made to a
// list of expected records, and the whole file must then equal that list, including header padding
// and a dropped partial tail.
void transactionRewrite(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const bool inserting = input.byte() % 2 == 0;
    const std::uint64_t number = input.byte() % 8;
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/S1", before);
    fuzz.remove("FOLIO/ACNT1/TempFile");
    std::vector<std::string> expected = investmentRecordsAsRead(before);
    // Cannot wrap below zero, because the list has its full set of header records even for an
    // empty file.
    const std::uint64_t transactions = expected.size() - HeaderRecordCount;
    if (inserting) {
        const Transaction added{"01/02/93", 1, 2, 3, 4};
        // Number 0 inserts before the first transaction, and a number past the last one appends.
        // With 3 transactions and number 7, the new one becomes transaction 4.
        const std::uint64_t at = insertTransaction(drive, "S1", number, added);
        if (at != std::min(number, transactions) + 1) broken("the new transaction goes after the one named");
        // Both numbers count from 1 and the list from 0: with seven header records, transaction 4
        // goes to index 7 + 4 - 1 = 10.
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(HeaderRecordCount + at - 1),
                        encodeTransaction(added));
    } else {
        const bool deleted = deleteTransaction(drive, "S1", number);
        // Unlike an insertion, a deletion does not bring the number into range: 0 and anything
        // past the last transaction must be refused.
        if (deleted != (number >= 1 && number <= transactions))
            broken("a transaction that is there is deleted");
        if (!deleted) {
            // Compared with the raw bytes and not with the expected list, since a refusal must not
            // even pad a short header or drop a partial tail.
            if (fuzz.get("FOLIO/ACNT1/S1") != before) broken("a refused deletion changes nothing");
            return;
        }
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(HeaderRecordCount + number - 1));
    }
    if (fuzz.get("FOLIO/ACNT1/S1") != joined(expected))
        broken("a rewrite keeps the header and the other transactions byte for byte, in order");
    if (drive.exists(InvestmentWorkFile)) broken("no work file is left");
}

// Removes a subportfolio code from an arbitrary list, with up to two portfolio records present.
// The list is read and searched before the removal, since both the expected result and the
// expected contents come from that earlier state.
void subportfolioRewrite(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const int code = input.byte() % 10;
    const std::string portfolio(input.take(input.byte() % 3 * PortfolioRecordLength));
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/PTF", portfolio);
    fuzz.put("FOLIO/ACNT1/LIMITED", before);
    const std::vector<Subportfolio> list = listSubportfolios(drive);
    const std::optional<std::uint64_t> found = findSubportfolio(list, code);
    const SubportfolioRemoval removal = removeSubportfolio(drive, code);
    // Holds in both directions: NotFound must come back for a code that is not listed, and must
    // not come back for one that is.
    if ((removal == SubportfolioRemoval::NotFound) != !found) broken("only a listed code is not found");
    // Results other than Removed, whether NotFound or another refusal, must leave the file as it
    // was.
    if (removal != SubportfolioRemoval::Removed) {
        if (fuzz.get("FOLIO/ACNT1/LIMITED") != before) broken("a refused removal changes nothing");
        return;
    }
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i + 1 != *found) expected.push_back(encodeSubportfolio(list[i]));
    if (fuzz.get("FOLIO/ACNT1/LIMITED") != joined(expected))
        broken("the other subportfolios stay, in order, as they read");
    if (drive.exists(SubportfolioWorkFile)) broken("no work file is left");
}

// Writes one portfolio record over an existing one or directly after the last. Numbers further out
// are skipped, so this routine does not test gaps.
void portfolioRecordWrite(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const std::uint64_t number = 1 + input.byte() % 4;
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/PTF", before);
    const std::vector<PortfolioRecord> records = readPortfolio(drive);
    if (number > records.size() + 1) return;
    // The answer is not used; the search only has to cope with arbitrary records.
    findFreePortfolioRecord(records);
    const PortfolioRecord written{"WRITTEN", 10, 100, 10, 11, 83, "S9", "4/G", "WRT"};
    writePortfolioRecord(drive, number, written);
    expectOnlyRecordChanged(before, fuzz.get("FOLIO/ACNT1/PTF"), PortfolioRecordLength, number,
                            encodePortfolioRecord(written));
}

// Removes a ticker of at most five characters from an arbitrary register. Each record that matches
// it must go, not just the first, and the rest must keep their order.
void tickerRemoval(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const std::string ticker(input.take(input.byte() % 6));
    const std::string before(input.rest());
    fuzz.put("FOLIO/TIK", before);
    fuzz.remove("FOLIO/TEMPFILE");
    TickerRegister(drive).remove(ticker);
    std::vector<std::string> expected;
    // The match is made on the decoded record, but the raw bytes are kept, so a survivor that was
    // re-encoded differently would show up.
    for (const std::string& record : wholeRecords(before, TickerRecordLength))
        if (!matchesTicker(decodeTickerRecord(record), ticker)) expected.push_back(record);
    const std::string after = fuzz.get("FOLIO/TIK");
    // A last record more than half there is read as a whole one, with zeros.
    if (after != joined(expected) && after.substr(0, joined(expected).size()) != joined(expected))
        broken("the other tickers stay byte for byte, in order");
    // The comparison above accepts bytes after the expected records; this limits them to whole
    // records.
    if (after.size() % TickerRecordLength != 0) broken("the register keeps whole records only");
}

// Has a file name assigned from an arbitrary register, checks which records that changed, and then
// frees the name. Where no name is assigned, nothing further is checked.
void nameRegister(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    // Held as a reference because the type parsed from the assigned name is compared with it by
    // address; a copy would never match.
    const InvestmentType& type = InvestmentTypes[input.byte() % InvestmentTypes.size()];
    const std::string before(input.rest());
    const std::string path = "FOLIO/ACNT1/" + std::string(type.registerName);
    fuzz.put(path, before);
    const std::optional<std::string> name = assignInvestmentFileName(drive, type);
    if (!name) return;
    const auto parts = parseInvestmentFileName(*name);
    if (!parts || parts->type != &type) broken("an assigned name is a file name of its type");
    if (drive.exists(*name)) broken("an assigned name has no file yet");
    // Below the number handed out, a free number whose file is there is
    // marked used again; nothing else changes.
    const std::string after = fuzz.get(path);
    const auto n = static_cast<std::size_t>(parts->number);
    // The size is tested first, so the substr calls after it cannot start past the end.
    if (after.size() < n * RegisterRecordLength ||
        after.substr((n - 1) * RegisterRecordLength, RegisterRecordLength) !=
            encodeRegisterRecord(parts->number))
        broken("the number handed out is marked used");
    if (before.size() > n * RegisterRecordLength &&
        after.substr(n * RegisterRecordLength) != before.substr(n * RegisterRecordLength))
        broken("the register after the number handed out stays");
    for (std::size_t i = 1; i < n; ++i) {
        const std::string now = after.substr((i - 1) * RegisterRecordLength, RegisterRecordLength);
        // The smaller of size and offset gives an empty text for a record the old register did not
        // reach.
        const std::string was =
            before.substr(std::min(before.size(), (i - 1) * RegisterRecordLength), RegisterRecordLength);
        // One permitted change: the record now holds its own number and the investment file of
        // that number exists.
        const bool reused = drive.exists(investmentFileName(type, static_cast<int>(i))) &&
                            decodeRegisterRecord(now) == static_cast<int>(i);
        // A record cut short before is completed with zeros by the write after it.
        const bool grown = was.size() < RegisterRecordLength && now.substr(0, was.size()) == was;
        if (now != was && !reused && !grown)
            broken("the register before the number handed out changes only for files that are there");
    }
    // Undoes the assignment, after which the record must decode to 0, the value of a free number.
    freeInvestmentFileName(drive, *name);
    if (decodeRegisterRecord(fuzz.get(path).substr((parts->number - 1) * RegisterRecordLength)) != 0)
        broken("a freed number reads as free");
}

// Takes a number for a new account from arbitrary account and password files, then writes a name
// and a password under it and reads both back.
void accountStore(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    // Up to three whole password records and up to seven further bytes, so the file can end within
    // a record.
    const std::string passwords(input.take(input.byte() % 4 * PasswordRecordLength + input.byte() % 8));
    const std::string before(input.rest());
    fuzz.put("FOLIO/STORE", before);
    fuzz.put("FOLIO/PASSWORD", passwords);
    AccountStore store(drive);
    const long number = store.numberForNewAccount();
    // A number above the highest means that no account can be added, so there is nothing to write.
    if (number > HighestAccountNumber) return;
    // Read again after the number was asked for, so that a change made by that call is not blamed
    // on the write below.
    const std::string listed = fuzz.get("FOLIO/STORE");
    store.writeAccountRecord(number, "NEW ONE");
    expectOnlyRecordChanged(listed, fuzz.get("FOLIO/STORE"), AccountRecordLength,
                            static_cast<std::uint64_t>(number), encodeAccountRecord("NEW ONE", number));
    store.writePassword(number, "SECRET");
    if (store.readPassword(number) != "SECRET") broken("a password reads as written");
    if (trimmedName(store.readAccountRecord(number)) != "NEW ONE") broken("a name reads as written");
    store.freeAccountNumber();
}

// Takes an arbitrary ticker register through an addition, a price change and its complete removal.
// Each step is compared with the bytes saved just before it.
void tickerRegister(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const std::string ticker(input.take(input.byte() % 6));
    const std::string before(input.rest());
    fuzz.put("FOLIO/TIK", before);
    TickerRegister tickers(drive);
    const std::uint64_t count = tickers.count();
    if (tickers.readAll().size() != count) broken("the register reads as many records as it counts");
    // Looked up before the addition, since afterwards the ticker would be found in either case.
    // registerForm gives the form in which an added ticker is expected to be stored.
    const bool known = tickers.find(registerForm(ticker)).has_value();
    if (tickers.add(ticker, "ADDED")) {
        if (known) broken("a registered ticker is not added again");
        expectOnlyRecordChanged(before, fuzz.get("FOLIO/TIK"), TickerRecordLength, count + 1,
                                encodeTickerRecord(registerForm(ticker), "ADDED", 0));
    }
    // Adding 1 to the count keeps the divisor from being zero in an empty register. The number may
    // then be one past the last record, which the test below skips.
    const std::uint64_t number = 1 + input.byte() % (tickers.count() + 1);
    if (number <= tickers.count()) {
        const std::string was = fuzz.get("FOLIO/TIK");
        const TickerRecord old = tickers.read(number);
        tickers.setPrice(number, 12.5f);
        const TickerRecord priced = tickers.read(number);
        if (priced.price != 12.5f || priced.ticker != old.ticker || priced.name != old.name)
            broken("a price changes the price alone");
        const std::string now = fuzz.get("FOLIO/TIK");
        const std::size_t end = number * TickerRecordLength;
        // The last record counted may have been cut short in the old file, so its end can lie past
        // the old bytes; the smaller value then gives an empty tail.
        if (now.substr(end) != was.substr(std::min(end, was.size())))
            broken("the records after a price stay");
        if (now.substr(0, end - TickerRecordLength) != was.substr(0, end - TickerRecordLength))
            broken("the records before a price stay");
    }
    tickers.removeAll();
    if (drive.exists(TickerRegisterFile)) broken("the whole register goes");
}

// Opens an arbitrary investment file, appends a transaction and renames the investment through one
// open InvestmentFile. The two writes are checked separately, each against the bytes present
// before it.
void investmentFile(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/S1", before);
    InvestmentFile file(drive, "S1");
    file.readHeader();
    if (file.readTransactions().size() != file.transactionCount()) broken("every transaction counted reads");
    const Transaction added{"03/04/93", 5, 6, 7, 8};
    const std::uint64_t number = file.appendTransaction(added);
    // The file object stays open throughout, so its writes are flushed before the bytes on the
    // drive are compared.
    file.flush();
    if (number != transactionCountOf(before.size() / InvestmentRecordLength) + 1)
        broken("a transaction is appended after the last");
    // The header records come before the transactions, so the transaction number is first turned
    // into a record number of the file.
    expectOnlyRecordChanged(before, fuzz.get("FOLIO/ACNT1/S1"), InvestmentRecordLength,
                            fileRecordOfTransaction(number), encodeTransaction(added));
    const std::string was = fuzz.get("FOLIO/ACNT1/S1");
    // The name is record 1 of the file, so the transaction just appended must survive this write
    // along with the rest of the header.
    file.writeHeaderRecord(HeaderRecord::Name, "RENAMED");
    file.flush();
    expectOnlyRecordChanged(was, fuzz.get("FOLIO/ACNT1/S1"), InvestmentRecordLength, 1,
                            encodeHeaderRecord("RENAMED"));
}

// Searches an arbitrary portfolio for each purpose, then adds and renames a subportfolio. The
// addition must go right after the records listed before it, and the rename must touch the first
// record alone.
void portfolioAndSubportfolios(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const std::string portfolio(input.take(input.byte() % 4 * PortfolioRecordLength));
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/PTF", portfolio);
    fuzz.put("FOLIO/ACNT1/LIMITED", before);
    const std::vector<PortfolioRecord> records = readPortfolio(drive);
    for (const PortfolioSearch purpose :
         {PortfolioSearch::Recording, PortfolioSearch::Erasing, PortfolioSearch::HeaderEdit}) {
        for (const char* name : {"S1", "B2", ""}) {
            // Not finding a record is accepted; a position that is found counts from 1 and must
            // lie within the list. The names tried include an empty one.
            const auto found = findPortfolioRecord(records, name, purpose);
            if (found && (*found < 1 || *found > records.size()))
                broken("a record found is one of the records");
        }
    }
    const std::vector<Subportfolio> list = listSubportfolios(drive);
    startsNewSubportfolio(list, "45G");
    addSubportfolio(drive, "ADDED", "45G");
    expectOnlyRecordChanged(before, fuzz.get("FOLIO/ACNT1/LIMITED"), SubportfolioRecordLength,
                            list.size() + 1, encodeSubportfolio({"ADDED", "45G"}));
    const std::string was = fuzz.get("FOLIO/ACNT1/LIMITED");
    renameSubportfolio(drive, 1, "RENAMED");
    // Record 1 exists by now in any case. If the list was empty, it is the one just added and its
    // code is "45G"; otherwise it is the first one read, whose code must survive the rename.
    Subportfolio renamed = list.empty() ? Subportfolio{"", "45G"} : list.front();
    renamed.name = "RENAMED";
    expectOnlyRecordChanged(was, fuzz.get("FOLIO/ACNT1/LIMITED"), SubportfolioRecordLength, 1,
                            encodeSubportfolio(renamed));
}

}  // namespace

// The entry point libFuzzer calls with each input. The first byte chooses one of twelve routines,
// and the remaining bytes supply its choices and file contents.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    FuzzDrive& fuzz = fuzzing::fuzzDrive();
    Drive& drive = *fuzz.drive;
    const std::uint8_t kind = input.byte();
    // Only FileError counts as an answer. Another exception leaves this function and ends the run
    // as a failure.
    try {
        // Done before the change of directory, which needs the account directory to be there, and
        // for each input, so that account files of an earlier one do not affect the result.
        fuzz.remakeAccountDirectory();
        const int which = kind % 12;
        // The routines place files by full path, but the code under test opens them by bare name.
        // Kinds 6, 8 and 9 use files kept in \FOLIO itself, the others files in the account
        // directory.
        drive.changeDirectory(which == 6 || which == 8 || which == 9 ? "\\FOLIO" : "\\FOLIO\\ACNT1");
        switch (which) {
            case 0: irrWorkFile(fuzz, drive, input); break;
            case 1: notePad(fuzz, drive, input); break;
            case 2: netWorthFile(fuzz, drive, input); break;
            case 3: transactionRewrite(fuzz, drive, input); break;
            case 4: subportfolioRewrite(fuzz, drive, input); break;
            case 5: portfolioRecordWrite(fuzz, drive, input); break;
            case 6: tickerRemoval(fuzz, drive, input); break;
            case 7: nameRegister(fuzz, drive, input); break;
            case 8: accountStore(fuzz, drive, input); break;
            case 9: tickerRegister(fuzz, drive, input); break;
            case 10: investmentFile(fuzz, drive, input); break;
            default: portfolioAndSubportfolios(fuzz, drive, input); break;
        }
    } catch (const FileError&) {
        // A file the program cannot use is reported; that is an answer.
    }
    return 0;
}
