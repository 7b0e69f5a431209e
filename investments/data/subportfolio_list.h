#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

class Drive;

// The subportfolio list LIMITED: one 44-byte record per named subportfolio,
// in the order they were started (never sorted).
//   0-39   name   text, blank-padded
//   40     a blank
//   41-43  code   the risk code of the investment that started it ("41G");
//                 only its second character, the subportfolio code, counts
inline constexpr std::string_view SubportfolioListName = "LIMITED";
inline constexpr std::string_view SubportfolioWorkFile = "TEMP";
inline constexpr std::size_t SubportfolioRecordLength = 44;
inline constexpr std::size_t SubportfolioNameLength = 40;
inline constexpr std::size_t SubportfolioCodeLength = 3;
// A subportfolio is started once per code, 1 to 9: a list of more records
// than this is damaged, and is refused before a byte of it is read.
inline constexpr std::uint64_t MostSubportfolioRecords = 10'000;

struct Subportfolio {
    std::string name;      // 40 characters, blank-padded
    std::string riskCode;  // without trailing blanks

    // 1 to 9, or 0 when the code holds none.
    int code() const;
};

// The name and the code cut or blank-padded to their widths.
std::string encodeSubportfolio(const Subportfolio& subportfolio);
// Any bytes decode (a short record is padded with zeros).
Subportfolio decodeSubportfolio(std::string_view bytes);

// The whole list, read without creating the file. Throws FileError.
std::vector<Subportfolio> listSubportfolios(Drive& drive);
// The record number of the first subportfolio with the code (1 to 9).
std::optional<std::uint64_t> findSubportfolio(const std::vector<Subportfolio>& list, int code);
// True when the risk code names a subportfolio (second character 1 to 9)
// that the list does not hold yet: the investment starts it.
bool startsNewSubportfolio(const std::vector<Subportfolio>& list, std::string_view riskCode);
// Appends a subportfolio started by an investment with the risk code; the
// caller has made sure the code is new. Creates the file when missing. The
// record is on the disk when this returns, as with the renaming below.
void addSubportfolio(Drive& drive, std::string_view name, std::string_view riskCode);
// Gives record n a new name and keeps its code. Throws FileError (also for
// a record that is not in the list).
void renameSubportfolio(Drive& drive, std::uint64_t number, std::string_view name);

enum class SubportfolioRemoval {
    Removed,
    NotFound,         // no subportfolio with that code
    HoldsInvestments  // a portfolio record with a value still has the code
};
// Takes the subportfolio with the code out of the list, unless a portfolio
// record whose holdings x current price is not 0 has the code as the second
// character of its risk code. The list is rewritten through its work file,
// which replaces it in one step. Throws FileError.
SubportfolioRemoval removeSubportfolio(Drive& drive, int code);

}  // namespace quorbit
