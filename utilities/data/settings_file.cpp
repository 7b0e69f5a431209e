#include "utilities/data/settings_file.h"

#include "platform/record_file.h"
#include "core/data_directory_name.h"

namespace quorbit {
namespace {

std::int16_t readInt16(std::string_view bytes, std::size_t at) {
    const auto lo = static_cast<std::uint8_t>(bytes[at]);
    const auto hi = static_cast<std::uint8_t>(bytes[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void putInt16(std::string& bytes, std::size_t at, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<char>(u & 0xFF);
    bytes[at + 1] = static_cast<char>(u >> 8);
}

}  // namespace

Settings decodeSettings(std::string_view record) {
    std::string bytes(record.substr(0, 9));
    bytes.resize(9, '\0');
    Settings s;
    s.colourFlag = bytes[0];
    s.dateStyle = bytes[2];
    s.printerCode1 = readInt16(bytes, 3);
    s.printerCode2 = readInt16(bytes, 6);
    return s;
}

std::string encodeSettings(const Settings& settings) {
    std::string bytes(SettingsRecordLength, ' ');
    bytes[0] = settings.colourFlag;
    bytes[2] = settings.dateStyle;
    putInt16(bytes, 3, settings.printerCode1);
    bytes[5] = '\0';
    putInt16(bytes, 6, settings.printerCode2);
    bytes[8] = '\0';
    return bytes;
}

Settings readSettings(Drive& drive, std::string_view accountDirectoryName) {
    drive.changeDirectory(DataDirectory);
    Settings settings;
    {
        RecordFile file(drive, SettingsFileName, SettingsRecordLength);
        settings = decodeSettings(file.read(1));
    }
    if (!accountDirectoryName.empty()) drive.changeDirectory(accountDirectoryName);
    return settings;
}

void writeSettingsFile(Drive& drive, const Settings& settings) {
    drive.changeDirectory(DataDirectory);
    // A work file left by an interrupted run would keep its old length.
    if (drive.exists(SettingsWorkFile)) drive.deleteFile(SettingsWorkFile);
    {
        RecordFile work(drive, SettingsWorkFile, SettingsRecordLength);
        work.write(1, encodeSettings(settings));
    }
    drive.replace(SettingsWorkFile, SettingsFileName);
}

}  // namespace quorbit
