#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace quorbit {

class Drive;

// Record 1 of the settings file SETIT (128-byte records; only the first nine
// bytes mean anything):
//   offset 0  colour flag    '1' = the display shows colour graphics
//   offset 1  spare
//   offset 2  date style     '1' month/day/year, '2' day/month/year, '3' year/month/day
//   offset 3  printer code 1 16-bit little-endian in bytes 3-4 (300 = laser); byte 5 unused
//   offset 6  printer code 2 16-bit little-endian in bytes 6-7; byte 8 unused
struct Settings {
    char colourFlag = '\0';
    char dateStyle = '\0';
    std::int16_t printerCode1 = 0;
    std::int16_t printerCode2 = 0;

    bool colourGraphics() const { return colourFlag == '1'; }
};

inline constexpr const char* SettingsFileName = "SETIT";
inline constexpr std::size_t SettingsRecordLength = 128;

// A short or empty record reads as zero bytes.
Settings decodeSettings(std::string_view record);
// The whole 128-byte record; spare bytes are blanks.
std::string encodeSettings(const Settings& settings);

// Reads record 1 afresh from the data directory (a missing file is created
// empty and reads as zeros); the directory that was current is current
// again afterwards.
Settings readSettings(Drive& drive);

// For the programs that install and change the settings (the program itself
// never writes them): puts the settings record in place of SETIT in the data
// directory, through the work file SETIT.NEW in one step (see
// replaceAllRecords), so an interruption leaves the old settings or the new
// ones. The directory that was current is current again. Throws FileError.
inline constexpr const char* SettingsWorkFile = "SETIT.NEW";
void writeSettingsFile(Drive& drive, const Settings& settings);

}  // namespace quorbit
