#include "investments/data/name_register.h"

#include "core/text.h"
#include "platform/drive.h"
#include "platform/record_file.h"

namespace quorbit {

std::string encodeRegisterRecord(int number) {
    std::string text = number > 0 ? std::to_string(number) : std::string();
    text.resize(RegisterRecordLength, ' ');
    return text.substr(0, RegisterRecordLength);
}

int decodeRegisterRecord(std::string_view bytes) {
    // Two characters hold at most 99, so the value always fits.
    return static_cast<int>(leadingNumber(bytes.substr(0, RegisterRecordLength)));
}

std::string investmentFileName(const InvestmentType& type, int number) {
    return std::string(1, type.letter) + std::to_string(number);
}

std::vector<std::string> everyInvestmentFileName() {
    std::vector<std::string> names;
    for (const InvestmentType& type : InvestmentTypes)
        for (int n = 1; n <= HighestInvestmentNumber; ++n) names.push_back(investmentFileName(type, n));
    return names;
}

std::optional<InvestmentFileNameParts> parseInvestmentFileName(std::string_view fileName) {
    const InvestmentType* type = investmentTypeOfFile(fileName);
    if (type == nullptr) return std::nullopt;
    const std::string_view digits = fileName.substr(1);
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    return InvestmentFileNameParts{type, static_cast<int>(leadingNumber(digits))};
}

std::optional<std::string> assignInvestmentFileName(Drive& drive, const InvestmentType& type) {
    RecordFile names(drive, type.registerName, RegisterRecordLength);
    for (int number = 1; number <= HighestInvestmentNumber; ++number) {
        const auto record = static_cast<std::uint64_t>(number);
        if (decodeRegisterRecord(names.read(record)) == number) continue;
        names.write(record, encodeRegisterRecord(number));
        // A register that lost its records may call free the number of a
        // file that is there: it keeps the number it now holds again, and
        // the new investment takes the next one.
        const std::string fileName = investmentFileName(type, number);
        if (!drive.exists(fileName)) {
            names.flush();
            return fileName;
        }
    }
    names.flush();  // the numbers marked used again on the way
    return std::nullopt;
}

void freeInvestmentFileName(Drive& drive, std::string_view fileName) {
    if (drive.exists(fileName)) {
        drive.deleteFile(fileName);
        // The deletion is on the disk before the number is free: a power
        // loss must not bring the file back under a free number.
        drive.syncDirectory();
    }
    const auto parts = parseInvestmentFileName(fileName);
    if (!parts || !drive.exists(parts->type->registerName)) return;
    RecordFile names(drive, parts->type->registerName, RegisterRecordLength);
    const auto record = static_cast<std::uint64_t>(parts->number);
    if (decodeRegisterRecord(names.read(record)) != parts->number) return;
    names.write(record, encodeRegisterRecord(0));
    names.flush();
}

}  // namespace quorbit
