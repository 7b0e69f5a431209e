/*
 * Converts the settings to and from their fixed record, and reads or replaces that record in the
 * data directory.
 */
#include "utilities/data/settings_file.h"

#include "core/whole_file.h"

#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "platform/drive.h"
#include "platform/record_file.h"

namespace quorbit {

Settings decodeSettings(std::string_view record) {
    std::string bytes(record.substr(0, 9));
    // Padding keeps the fixed offsets below in range when the record is short.
    bytes.resize(9, '\0');
    Settings s;
    s.colourFlag = bytes[0];
    s.dateStyle = bytes[2];
    s.printerCode1 = decodeInt16(std::string_view(bytes).substr(3, 2));
    s.printerCode2 = decodeInt16(std::string_view(bytes).substr(6, 2));
    return s;
}

std::string encodeSettings(const Settings& settings) {
    std::string bytes(SettingsRecordLength, ' ');
    bytes[0] = settings.colourFlag;
    bytes[2] = settings.dateStyle;
    // The low byte comes first: 300 is stored as 2C 01.
    bytes.replace(3, 2, encodeInt16(settings.printerCode1));
    // Bytes 5 and 8 are zero, while the other spare bytes keep the blank fill.
    bytes[5] = '\0';
    bytes.replace(6, 2, encodeInt16(settings.printerCode2));
    bytes[8] = '\0';
    return bytes;
}

Settings readSettings(Drive& drive) {
    // Declared before the file, so it is destroyed after it: the file closes before the earlier
    // directory returns.
    const DirectoryScope dataDirectory(drive, DataDirectory);
    const RecordFile file(drive, SettingsFileName, SettingsRecordLength);
    return decodeSettings(file.read(1));
}

void writeSettingsFile(Drive& drive, const Settings& settings) {
    const DirectoryScope dataDirectory(drive, DataDirectory);
    replaceAllRecords(drive, SettingsFileName, SettingsWorkFile, SettingsRecordLength,
                      {encodeSettings(settings)});
}

}  // namespace quorbit
