// The check of the data directory, and the readers of the net worth files,
// the note pads and the rate of return work file, over any bytes in any of
// the files they read, zero-filled or grown far past their kind's length as
// a sparse file: the check reports and never stops, a file longer than its
// kind is refused unread and named in the report, and records of zero bytes
// where none are ever written are reported.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "accounts/data/account_store.h"
#include "fuzz/fuzz_drive.h"
#include "fuzz/fuzz_input.h"
#include "irr/data/irr_work_file.h"
#include "networth/data/net_worth_files.h"
#include "platform/errors.h"
#include "tools/data/integrity_check.h"
#include "utilities/data/note_pad_file.h"

using namespace quorbit;
using fuzzing::broken;
using fuzzing::FuzzDrive;
using fuzzing::fuzzDrive;

namespace {

struct CheckedFile {
    const char* name;  // in the account directory
    std::size_t recordLength;
    std::uint64_t mostRecords;
    bool zeroRecordsReported;  // none of them is ever written
    std::function<std::size_t(Drive&)> read;
};

const CheckedFile Files[] = {
    {"ASSETS", AssetFile.recordLength(), AssetFile.mostRecords, true,
     [](Drive& d) { return readNetWorthFile(d, AssetFile).size(); }},
    {"LIABIL", LiabilityFile.recordLength(), LiabilityFile.mostRecords, true,
     [](Drive& d) { return readNetWorthFile(d, LiabilityFile).size(); }},
    {"NOTEPAD.DAT", NoteLineLength, HighestNoteLine, false, [](Drive& d) { return readNotePad(d).size(); }},
    {"IRRDAT", IrrRecordLength, MostIrrRuns, true, [](Drive& d) { return readIrrRuns(d).size(); }},
};

bool reportedOn(const IntegrityReport& report, std::string_view file) {
    for (const Finding& finding : report.findings)
        if (finding.file == file) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    FuzzDrive& fuzz = fuzzDrive();
    Drive& drive = *fuzz.drive;
    const CheckedFile& file = Files[input.byte() % std::size(Files)];
    const std::uint8_t shape = input.byte();
    std::string bytes(input.rest());
    if (shape % 4 == 1) bytes.assign(bytes.size(), '\0');
    const std::string path = "FOLIO/ACNT1/" + std::string(file.name);
    fuzz.put("FOLIO/STORE", encodeAccountRecord("FUZZ", 1));
    fuzz.remakeAccountDirectory();
    fuzz.put(path, bytes);
    // Up to 255 MiB beyond the bytes, as a hole.
    if (shape % 4 == 2)
        std::filesystem::resize_file(fuzz.root / path, bytes.size() + (std::uintmax_t{shape} << 20));
    const std::uint64_t length = std::filesystem::file_size(fuzz.root / path);
    const bool tooLong = length / file.recordLength > file.mostRecords;

    drive.changeDirectory("\\FOLIO\\ACNT1");
    try {
        file.read(drive);
        if (tooLong) broken("a file longer than its kind is refused");
    } catch (const FileError&) {
        if (!tooLong) broken("a file within its kind's length is read");
    }

    IntegrityReport report;
    try {
        report = checkDataDirectory(drive);
    } catch (const FileError&) {
        broken("the check reports what it finds and never stops");
    }
    if (tooLong && !reportedOn(report, file.name)) broken("a file longer than its kind is reported");
    const bool zeroFilled = shape % 4 == 1 && length >= file.recordLength;
    if (zeroFilled && file.zeroRecordsReported && !reportedOn(report, file.name))
        broken("records of zero bytes where none are written are reported");
    fuzz.remove(path);
    return 0;
}
