// The work files, the net worth files and the note pads read whatever they
// hold, and every write and rewrite keeps its promise over any file: a
// record written in place changes that record alone, a rewrite through a
// work file leaves every other record byte for byte and in order, and only
// whole records come out.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_drive.h"
#include "fuzz/fuzz_input.h"
#include "investments/data/investment_file.h"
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

std::vector<std::string> wholeRecords(std::string_view bytes, std::size_t length) {
    std::vector<std::string> records;
    for (std::size_t at = 0; at + length <= bytes.size(); at += length)
        records.emplace_back(bytes.substr(at, length));
    return records;
}

std::string joined(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    return bytes;
}

// Outside the written record the file is what it was.
void expectOnlyRecordChanged(std::string_view before, std::string_view after, std::size_t length,
                             std::uint64_t number, std::string_view record) {
    const std::size_t at = static_cast<std::size_t>(number - 1) * length;
    if (after.size() < at + length) broken("a written record is whole");
    if (after.substr(at, length) != record) broken("the record written is the one given");
    if (after.substr(0, std::min(at, before.size())) != before.substr(0, std::min(at, before.size())))
        broken("the records before the one written stay byte for byte");
    if (before.size() > at + length && after.substr(at + length) != before.substr(at + length))
        broken("the records after the one written stay byte for byte");
}

// An investment file as the rewrite reads it: seven header records (what a
// short file holds, padded with zeros) and every whole transaction.
std::vector<std::string> investmentRecordsAsRead(std::string_view bytes) {
    std::vector<std::string> records;
    for (std::size_t i = 0; i < HeaderRecordCount; ++i) {
        std::string record(
            bytes.substr(std::min(bytes.size(), i * InvestmentRecordLength), InvestmentRecordLength));
        record.resize(InvestmentRecordLength, '\0');
        records.push_back(record);
    }
    const std::vector<std::string> all = wholeRecords(bytes, InvestmentRecordLength);
    for (std::size_t i = HeaderRecordCount; i < all.size(); ++i) records.push_back(all[i]);
    return records;
}

void irrWorkFile(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/IRRDAT", before);
    const std::vector<IrrRun> runs = readIrrRuns(drive);
    if (runs.size() != before.size() / IrrRecordLength) broken("one run per whole 60 bytes");
    weightedAverageOf(runs);
    const std::optional<std::string> record = encodeIrrRecord(irrRunOf("S1", "APPENDED", 1000, 12.5f));
    if (!record || record->size() != IrrRecordLength) broken("a run encodes as one whole record");
    appendIrrRecord(drive, *record);
    expectOnlyRecordChanged(before, fuzz.get("FOLIO/ACNT1/IRRDAT"), IrrRecordLength, runs.size() + 1,
                            *record);
    deleteIrrWorkFile(drive);
    if (drive.exists(IrrWorkFileName)) broken("the work file goes");
}

void notePad(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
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
    std::string record = text;
    record.resize(NoteLineLength, ' ');
    expectOnlyRecordChanged(before, fuzz.get("FOLIO/ACNT1/NOTEPAD.DAT"), NoteLineLength, number, record);
}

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
    const NetWorthRecord written = decodeNetWorthRecord(layout, encodeNetWorthRecord(layout, "ITEM", {1, 2}));
    file.write(number, written);
    expectOnlyRecordChanged(before, fuzz.get(path), layout.recordLength(), number,
                            encodeNetWorthRecord(layout, "ITEM", {1, 2}));
}

void transactionRewrite(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const bool inserting = input.byte() % 2 == 0;
    const std::uint64_t number = input.byte() % 8;
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/S1", before);
    fuzz.remove("FOLIO/ACNT1/TempFile");
    std::vector<std::string> expected = investmentRecordsAsRead(before);
    const std::uint64_t transactions = expected.size() - HeaderRecordCount;
    if (inserting) {
        const Transaction added{"01/02/93", 1, 2, 3, 4};
        const std::uint64_t at = insertTransaction(drive, "S1", number, added);
        if (at != std::min(number, transactions) + 1) broken("the new transaction goes after the one named");
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(HeaderRecordCount + at - 1),
                        encodeTransaction(added));
    } else {
        const bool deleted = deleteTransaction(drive, "S1", number);
        if (deleted != (number >= 1 && number <= transactions))
            broken("a transaction that is there is deleted");
        if (!deleted) {
            if (fuzz.get("FOLIO/ACNT1/S1") != before) broken("a refused deletion changes nothing");
            return;
        }
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(HeaderRecordCount + number - 1));
    }
    if (fuzz.get("FOLIO/ACNT1/S1") != joined(expected))
        broken("a rewrite keeps the header and the other transactions byte for byte, in order");
    if (drive.exists(InvestmentWorkFile)) broken("no work file is left");
}

void subportfolioRewrite(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const int code = input.byte() % 10;
    const std::string portfolio(input.take(input.byte() % 3 * PortfolioRecordLength));
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/PTF", portfolio);
    fuzz.put("FOLIO/ACNT1/LIMITED", before);
    const std::vector<Subportfolio> list = listSubportfolios(drive);
    const std::optional<std::uint64_t> found = findSubportfolio(list, code);
    const SubportfolioRemoval removal = removeSubportfolio(drive, code);
    if ((removal == SubportfolioRemoval::NotFound) != !found) broken("only a listed code is not found");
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

void portfolioRecordWrite(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const std::uint64_t number = 1 + input.byte() % 4;
    const std::string before(input.rest());
    fuzz.put("FOLIO/ACNT1/PTF", before);
    const std::vector<PortfolioRecord> records = readPortfolio(drive);
    if (number > records.size() + 1) return;
    findFreePortfolioRecord(records);
    const PortfolioRecord written{"WRITTEN", 10, 100, 10, 11, 83, "S9", "4/G", "WRT"};
    writePortfolioRecord(drive, number, written);
    expectOnlyRecordChanged(before, fuzz.get("FOLIO/ACNT1/PTF"), PortfolioRecordLength, number,
                            encodePortfolioRecord(written));
}

void tickerRemoval(const FuzzDrive& fuzz, Drive& drive, fuzzing::FuzzInput& input) {
    const std::string ticker(input.take(input.byte() % 6));
    const std::string before(input.rest());
    fuzz.put("FOLIO/TIK", before);
    fuzz.remove("FOLIO/TEMPFILE");
    TickerRegister(drive).remove(ticker);
    std::vector<std::string> expected;
    for (const std::string& record : wholeRecords(before, TickerRecordLength))
        if (!matchesTicker(decodeTickerRecord(record), ticker)) expected.push_back(record);
    const std::string after = fuzz.get("FOLIO/TIK");
    // A last record more than half there is read as a whole one, with zeros.
    if (after != joined(expected) && after.substr(0, joined(expected).size()) != joined(expected))
        broken("the other tickers stay byte for byte, in order");
    if (after.size() % TickerRecordLength != 0) broken("the register keeps whole records only");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    FuzzDrive& fuzz = fuzzing::fuzzDrive();
    Drive& drive = *fuzz.drive;
    const std::uint8_t kind = input.byte();
    try {
        drive.changeDirectory(kind % 7 == 6 ? "\\FOLIO" : "\\FOLIO\\ACNT1");
        switch (kind % 7) {
            case 0: irrWorkFile(fuzz, drive, input); break;
            case 1: notePad(fuzz, drive, input); break;
            case 2: netWorthFile(fuzz, drive, input); break;
            case 3: transactionRewrite(fuzz, drive, input); break;
            case 4: subportfolioRewrite(fuzz, drive, input); break;
            case 5: portfolioRecordWrite(fuzz, drive, input); break;
            default: tickerRemoval(fuzz, drive, input); break;
        }
    } catch (const FileError&) {
        // A file the program cannot use is reported; that is an answer.
    }
    return 0;
}
