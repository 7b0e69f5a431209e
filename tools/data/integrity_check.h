#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorbit {

class Drive;

// The check of the data directory: every data file a plain file (no
// directory or link in its place), no longer than its kind ever grows and a
// whole number of records long; every record one that the program itself
// could have written (no NaN, infinite or absurd figures, no dates that are
// not three pairs of digits, no records of zero bytes, no type codes or
// file names that do not fit); every investment file with its header, the
// name registers in step with the investment files, every portfolio record
// with its investment file, every account of the list with its directory,
// and no work file left behind by an interrupted rewrite or repair. The
// check only reads.

enum class Repair : std::uint8_t {
    None,              // reported only: the user must decide
    CutPartialRecord,  // the bytes after the last whole record go
    // A last record that its readers already list (the register and the
    // note pads count a record more than half there) is completed: with
    // zero bytes in the register, as it reads, with blanks in a note pad.
    CompleteLastRecord,
    PadSettings,            // a settings record cut short is completed with blanks
    MarkNumberUsed,         // the register marks the number of an existing file used
    FreeNumber,             // the register frees the number of a missing file
    DeletePortfolioRecord,  // the record of a missing investment file is marked deleted
    // Records of zero bytes at the end of a file, from record `record` on,
    // go: space the file was given and never written.
    CutZeroRecords,
    // Records of zero bytes inside a file become what a deletion leaves
    // (`replacement`), so every other record keeps its number.
    EmptyZeroRecords,
    // A stale work file goes: every rewrite puts its work file in place in
    // one step, so the original is whole and the work file holds nothing
    // that is not in it.
    RemoveWorkFile,
};

struct Finding {
    std::string directory;  // the drive path: "\FOLIO" or "\FOLIO\ACNT3"
    std::string file;       // the file concerned
    std::string problem;    // what is wrong, for the report
    Repair repair = Repair::None;
    std::uint64_t record = 0;  // the register or portfolio record concerned, or the first record of zeros
    std::size_t recordLength = 0;
    char padding = '\0';        // what completes a last record
    std::string replacement{};  // what takes the place of a record of zeros

    bool repairable() const { return repair != Repair::None; }
    // "C:\FOLIO\ACNT3\S4: ..." and what the repair does.
    std::string reportLine() const;
    std::string repairText() const;
};

struct IntegrityReport {
    std::vector<Finding> findings;
    // Worth a look but no fault: tickers of the register without a price,
    // tickers no account holds.
    std::vector<std::string> notes;
    bool clean() const { return findings.empty(); }
    // The report as lines of text, ending with a summary line.
    std::string text() const;
};

// Checks the data directory of the drive; the drive's current directory is
// the data directory afterwards. Throws FileError when a file cannot be
// read at all.
IntegrityReport checkDataDirectory(Drive& drive);

// Carries out the repair of one finding: the file is first copied, as it
// is, to a backup beside it (written whole through its own work file and
// flushed before the original is touched), then replaced in one step
// through a work file. A stopped or failed repair leaves the original whole
// and at worst a stale work file, which the next check reports and its
// repair removes; a repair whose work is already done (a stale work file
// that has gone) does nothing. Returns the backup's name, empty when none
// was made. Throws FileError.
std::string repairFinding(Drive& drive, const Finding& finding);

// The report's line for a repair done: "Repaired C:\FOLIO\S1: ...; backup S1.BAK".
std::string repairedLine(const Finding& finding, const std::string& backup);

// Repairs every repairable finding of the report in turn, each on its own:
// one that fails is reported ("Not repaired ...: why") and the others are
// still done. Gives the report's lines, and whether every repair was done.
struct RepairRun {
    std::string lines;
    bool allDone = true;
};
RepairRun repairAll(Drive& drive, const IntegrityReport& report);

// The report file in the data directory that the check writes, and the
// work file it is put in place through.
inline constexpr const char* CheckReportFile = "CHECK.TXT";
inline constexpr const char* CheckReportWorkFile = "CHECK.NEW";
// The work files of every repair: the repaired file's, and the backup's.
inline constexpr const char* RepairWorkFile = "REPAIR.TMP";
inline constexpr const char* BackupWorkFile = "BACKUP.TMP";

}  // namespace quorbit
