/*
 * Findings are repaired one at a time, in the order of the report. For each, the new contents of
 * the whole file are worked out in memory first, and only if they differ from what is on the drive
 * is the file backed up and then replaced through a work file. A repair can therefore be run again
 * after a stopped run without doing harm twice. A FileError ends only the repair it came from and
 * becomes a line of the run's text.
 */
#include <string>

#include "core/data_directory_name.h"
#include "core/whole_file.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "tools/data/integrity_check.h"
#include "tools/data/integrity_check_records.h"
#include "tools/data/text_file.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

// The file's bytes with one fixed record replaced (the file grows to hold it
// when it is shorter).
std::string withRecord(std::string bytes, std::uint64_t number, std::size_t recordLength,
                       std::string_view record) {
    // Records are numbered from 1, so the number must not be 0: record 3 of a file with 10-byte
    // records starts at byte 20.
    const std::size_t offset = static_cast<std::size_t>(number - 1) * recordLength;
    if (bytes.size() < offset + recordLength) bytes.resize(offset + recordLength, ' ');
    // A longer record is cut to its slot. It must not be shorter than the slot, or the records
    // after it would move forward.
    bytes.replace(offset, recordLength, std::string(record).substr(0, recordLength));
    return bytes;
}

// Returns the contents the file should have and writes nothing itself, so an exception from here
// leaves the file as it was.
std::string repairedBytes(Drive& drive, const Finding& finding) {
    std::string bytes = readWholeFile(drive, finding.file);
    switch (finding.repair) {
        case Repair::CutPartialRecord:
            // Drops the bytes behind the last whole record: 250 bytes with records of 100 become
            // 200, and a file of whole records stays as it is.
            bytes.resize(bytes.size() - bytes.size() % finding.recordLength);
            return bytes;
        // Fills the last record up to its full length: 250 bytes with records of 100 grow by 50 to
        // 300.
        case Repair::CompleteLastRecord:
            // A file whole already (completed by a run stopped after it) stays.
            if (bytes.size() % finding.recordLength != 0)
                bytes.resize(bytes.size() + finding.recordLength - bytes.size() % finding.recordLength,
                             finding.padding);
            return bytes;
        case Repair::PadSettings: bytes.resize(SettingsRecordLength, ' '); return bytes;
        case Repair::MarkNumberUsed:
        case Repair::FreeNumber: {
            // A used number is registered by writing the number into its own record, a free one by
            // writing 0 there.
            const int number =
                finding.repair == Repair::MarkNumberUsed ? static_cast<int>(finding.record) : 0;
            // A cut-off record at the end goes first. Otherwise its remains would stay in the file
            // when withRecord grows it to reach a later record.
            bytes.resize(bytes.size() - bytes.size() % RegisterRecordLength);
            return withRecord(bytes, finding.record, RegisterRecordLength, encodeRegisterRecord(number));
        }
        case Repair::CutZeroRecords: {
            const std::size_t offset = static_cast<std::size_t>(finding.record - 1) * finding.recordLength;
            // Only what is still zero bytes goes: the file may have been
            // written since it was checked.
            if (offset > bytes.size() || bytes.find_first_not_of('\0', offset) != std::string::npos)
                throw FileError(finding.file + " has changed since it was checked");
            // Offset and file length may be equal, when the zero records are gone already; the
            // contents then stay the same.
            bytes.resize(offset);
            return bytes;
        }
        case Repair::EmptyZeroRecords:
            // Only whole records are looked at, so a partial one at the end is left alone. The
            // replacement must be exactly one record long, or the following offsets would no
            // longer fall on record starts.
            for (std::size_t offset = 0; offset + finding.recordLength <= bytes.size();
                 offset += finding.recordLength)
                if (isZeroFilled(std::string_view(bytes).substr(offset, finding.recordLength)))
                    bytes.replace(offset, finding.recordLength, finding.replacement);
            return bytes;
        case Repair::DeletePortfolioRecord: {
            const std::size_t offset = static_cast<std::size_t>(finding.record - 1) * PortfolioRecordLength;
            // The start is held to the file's length because substr throws for a position beyond
            // the end. For a file that short, withRecord then adds the missing record.
            const PortfolioRecord record = decodePortfolioRecord(
                std::string_view(bytes).substr(std::min(offset, bytes.size()), PortfolioRecordLength));
            return withRecord(bytes, finding.record, PortfolioRecordLength,
                              encodePortfolioRecord(deletedRecord(record)));
        }
        case Repair::None:
        case Repair::RemoveWorkFile: break;
    }
    // RemoveWorkFile has no new contents to compute and is dealt with in repairFinding before this
    // function is called.
    throw FileError("no repair for " + finding.file);
}

}  // namespace

// Returns the name of the backup, or an empty text if none was made: a work file was removed, the
// contents were right already, or there was no file before.
std::string repairFinding(Drive& drive, const Finding& finding) {
    const DirectoryScope scope(drive, finding.directory);
    const bool there = drive.exists(finding.file);
    if (finding.repair == Repair::RemoveWorkFile) {
        // Gone already: an earlier repair in this run put its own work file
        // of that name in place, or another run removed it.
        if (!there) return {};
        drive.deleteFile(finding.file);
        drive.syncDirectory();
        return {};
    }
    // Marking a number as used is the one repair that may create its file; the others need
    // existing bytes to work on.
    if (!there && finding.repair != Repair::MarkNumberUsed)
        throw FileError(finding.file + " is not there any more");
    if (there && !drive.isPlainFile(finding.file))
        throw FileError("a directory or a link stands where " + finding.file + " should be");
    const std::string bytes = repairedBytes(drive, finding);
    // A repair already done (by a run stopped after it) is not done again.
    if (there && bytes == readWholeFile(drive, finding.file)) return {};
    // The backup is made only once the new contents are known, and before the replacement, so it
    // holds the bytes from before this repair.
    const std::string backup = there ? backUpFile(drive, finding.file, BackupWorkFile) : std::string();
    replaceWholeFile(drive, finding.file, RepairWorkFile, bytes);
    return backup;
}

std::string repairedLine(const Finding& finding, const std::string& backup) {
    return "Repaired " + finding.reportLine() + (backup.empty() ? "" : "; backup " + backup) + "\n";
}

RepairRun repairAll(Drive& drive, const IntegrityReport& report) {
    RepairRun run;
    // Each repair reads its file afresh, so several findings about one file build on one another's
    // results. Findings without a repair are passed over and don't clear allDone.
    for (const Finding& finding : report.findings) {
        if (!finding.repairable()) continue;
        try {
            run.lines += repairedLine(finding, repairFinding(drive, finding));
        } catch (const FileError& error) {
            run.lines += "Not repaired " + finding.reportLine() + ": " + error.what() + "\n";
            run.allDone = false;
        }
    }
    return run;
}

}  // namespace quorbit
