/*
 * Turns net worth records into fixed-length bytes and back, and reads or writes them in their
 * files. The layout passed in sets the file name, the record length and the number of amounts, so
 * one set of functions serves both assets and liabilities. readNetWorthFile takes a whole file at
 * once, while NetWorthFile handles single records.
 */
#include "networth/data/net_worth_files.h"

#include "core/number_field.h"
#include "core/whole_file.h"
#include "platform/record_file.h"

namespace quorbit {

std::string encodeNetWorthRecord(const NetWorthFileLayout& layout, std::string_view item,
                                 const std::array<float, 2>& amounts) {
    std::string bytes = fixedText(item, NetWorthItemLength);
    // An asset record comes to 39 + 12 + 12 = 63 bytes; a liability stops after its first amount,
    // at 51.
    for (std::size_t i = 0; i < layout.amountCount; ++i) bytes += encodeNumberField(amounts[i]);
    return bytes;
}

NetWorthRecord decodeNetWorthRecord(const NetWorthFileLayout& layout, std::string_view bytes) {
    NetWorthRecord record;
    record.item = fieldAt(bytes, 0, NetWorthItemLength);
    // The second amount starts at byte 39 + 12 = 51. For a liability it is not read and stays 0.
    for (std::size_t i = 0; i < layout.amountCount; ++i)
        record.amounts[i] =
            decodeNumberField(fieldAt(bytes, NetWorthItemLength + i * NumberFieldLength, NumberFieldLength));
    return record;
}

bool isEmptyItem(const NetWorthRecord& record) { return record.item.empty() || record.item[0] == ' '; }

NetWorthRecord deletedNetWorthRecord() { return NetWorthRecord{fixedText(" ", NetWorthItemLength), {}}; }

std::vector<NetWorthRecord> readNetWorthFile(Drive& drive, const NetWorthFileLayout& layout) {
    std::vector<NetWorthRecord> records;
    for (const std::string& bytes :
         readAllRecords(drive, layout.name, layout.recordLength(), layout.mostRecords))
        records.push_back(decodeNetWorthRecord(layout, bytes));
    return records;
}

std::uint64_t NetWorthFile::count() {
    return RecordFile(drive_, layout_.name, layout_.recordLength()).count();
}

NetWorthRecord NetWorthFile::read(std::uint64_t number) {
    const RecordFile file(drive_, layout_.name, layout_.recordLength());
    return decodeNetWorthRecord(layout_, file.read(number));
}

void NetWorthFile::write(std::uint64_t number, const NetWorthRecord& record) {
    RecordFile file(drive_, layout_.name, layout_.recordLength());
    file.write(number, encodeNetWorthRecord(layout_, record.item, record.amounts));
    // The record goes to the disk here, before the caller carries on.
    file.flush();
}

}  // namespace quorbit
