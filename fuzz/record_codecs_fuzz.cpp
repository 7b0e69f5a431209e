// Every record codec takes any bytes, and what it reads it writes back so
// that a second reading changes nothing: a record read and rewritten keeps
// its meaning.
#include <cstdint>
#include <string>

#include "accounts/data/account_store.h"
#include "fuzz/fuzz_input.h"
#include "investments/data/investment_file.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "prices/data/ticker_register.h"
#include "utilities/data/settings_file.h"

using namespace quorbit;
using fuzzing::broken;

namespace {

// A record as a record file reads it: its length exactly, zeros past the
// end of the file.
template <typename Decode, typename Encode>
void roundTrip(std::string_view bytes, Decode decode, Encode encode, std::size_t length, const char* what) {
    // A short input is taken as far as it goes and then padded: 10 bytes for a record of 108 are
    // followed by 98 zeros.
    std::string record(bytes.substr(0, length));
    record.resize(length, '\0');
    // The first encoding is not compared with the raw bytes, because a codec may normalise what it
    // reads. It becomes the reference instead, and decoding and encoding it again must give the
    // same bytes.
    const std::string once = encode(decode(record));
    if (once.size() != length) broken(what);
    if (encode(decode(once)) != once) broken(what);
}

}  // namespace

// The first byte picks the codec, so 10 gives 10 % 8 = 2, the investment header. An empty input
// picks the portfolio record, which is then all zeros.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::uint8_t kind = input.byte();
    const std::string_view bytes = input.rest();
    switch (kind % 8) {
        case 0:
            roundTrip(bytes, decodePortfolioRecord, encodePortfolioRecord, PortfolioRecordLength,
                      "portfolio record");
            break;
        case 1:
            roundTrip(bytes, decodeTransaction, encodeTransaction, InvestmentRecordLength, "transaction");
            break;
        case 2: {
            // Each take moves the input on, so the records follow one another in the data. They
            // are not padded: with one and a half records of input the second is half length and
            // any after it are empty, and the decoder must cope with that.
            std::array<std::string, HeaderRecordCount> records;
            for (auto& record : records) record = std::string(input.take(InvestmentRecordLength));
            const InvestmentHeader header = decodeHeader(records);
            if (header.name.size() > InvestmentRecordLength || header.ticker.size() > InvestmentRecordLength)
                broken("header texts fit their records");
            // The answer is not checked; the call only has to get through a first record that may
            // be short or empty.
            isHeaderRecordPresent(records[0]);
            break;
        }
        case 3:
            // This encoder wants separate fields, so the lambda unpacks the decoded record for it.
            roundTrip(
                bytes, decodeAccountRecord,
                [](const AccountRecord& r) { return encodeAccountRecord(r.accountName, r.accountNumber); },
                AccountRecordLength, "account record");
            break;
        case 4:
            roundTrip(bytes, decodePassword, encodePassword, PasswordRecordLength, "password record");
            break;
        case 5:
            roundTrip(bytes, decodeSettings, encodeSettings, SettingsRecordLength, "settings record");
            break;
        case 6:
            roundTrip(
                bytes, decodeTickerRecord,
                [](const TickerRecord& r) { return encodeTickerRecord(r.ticker, r.name, r.price); },
                TickerRecordLength, "ticker record");
            break;
        default:
            // Both codecs start from the same first byte, since a round trip uses up none of the
            // input.
            roundTrip(bytes, decodeSubportfolio, encodeSubportfolio, SubportfolioRecordLength,
                      "subportfolio record");
            roundTrip(bytes, decodeRegisterRecord, encodeRegisterRecord, RegisterRecordLength,
                      "name register record");
            break;
    }
    return 0;
}
