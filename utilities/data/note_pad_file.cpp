/*
 * Keeps a pad of fixed-length lines in one record file, taking the line count from the file's
 * length on each call and judging a record empty by its first byte alone.
 */
#include "utilities/data/note_pad_file.h"

#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/record_file.h"

namespace quorbit {

bool isEmptyNoteLine(std::string_view record) {
    return record.empty() || record[0] == ' ' || record[0] == '\0';
}

std::string noteLineText(std::string_view record) {
    std::string text(record.substr(0, NoteLineLength));
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) c = ' ';
    }
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::uint64_t noteLineCount(const Drive& drive) {
    return drive.exists(NotePadFileName) ? noteLineCountOf(drive.fileLength(NotePadFileName)) : 0;
}

std::vector<NoteLine> readNotePad(Drive& drive) {
    std::vector<NoteLine> lines;
    if (!drive.exists(NotePadFileName)) return lines;
    const std::uint64_t count = noteLineCount(drive);
    // Tested before reserve, so that a damaged length cannot ask for a huge block of memory.
    if (count > HighestNoteLine) throw FileError("more lines than a note pad ever holds");
    const RecordFile file(drive, NotePadFileName, NoteLineLength);
    lines.reserve(count);
    for (std::uint64_t n = 1; n <= count; ++n) lines.push_back({n, file.read(n)});
    return lines;
}

void writeNoteLine(Drive& drive, std::uint64_t number, std::string_view text) {
    if (number < 1 || text.size() > NoteLineLength) throw FileError("no such note pad line");
    std::string record(text);
    // The padding to 73 bytes also overwrites what a longer old text had there.
    record.resize(NoteLineLength, ' ');
    RecordFile file(drive, NotePadFileName, NoteLineLength);
    file.write(number, record);
    file.flush();
}

}  // namespace quorbit
