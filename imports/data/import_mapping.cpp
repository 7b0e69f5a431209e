/*
 * Provides the mappings by which a transaction CSV is read, either built in or parsed from a text
 * of "key = value" lines. parseMapping starts from the defaults and the common action words and
 * passes each line to takeMappingLine, which changes the mapping or answers with a problem. The
 * first problem ends the parsing, so a caller never gets a mapping that is partly filled. While
 * rows are read, actionOfWord looks up their words in the list the mapping ended up with.
 */
#include "imports/data/import_mapping.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/text.h"

namespace quorbit {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, which a plain char above 127 may be, hence the
    // cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view trimmed(std::string_view text) {
    // The CR is among the blanks, so one left at a line's end does not become part of a value.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A name that may stand to the right of "word TEXT =". The names are also the first of the common
// words.
struct ActionName {
    std::string_view name;
    ImportAction action;
};
// The size must follow the number of rows. Set too high, it would leave an entry with an empty
// name, and an empty action in a mapping would then be taken as Buy.
constexpr std::array<ActionName, 7> ActionNames{{
    {"buy", ImportAction::Buy},
    {"sell", ImportAction::Sell},
    {"dividend", ImportAction::Dividend},
    {"interest", ImportAction::Interest},
    {"reinvested dividend", ImportAction::ReinvestedDividend},
    {"fee", ImportAction::Fee},
    {"return of capital", ImportAction::ReturnOfCapital},
}};

// The words a mapping knows when it gives none of its own: the action names first, then other
// wordings for the same actions.
std::vector<ActionWord> commonWords() {
    std::vector<ActionWord> words;
    words.reserve(ActionNames.size());
    for (const ActionName& name : ActionNames) words.push_back({std::string(name.name), name.action});
    const std::pair<std::string_view, ImportAction> more[] = {
        {"bought", ImportAction::Buy},
        {"purchase", ImportAction::Buy},
        {"sold", ImportAction::Sell},
        {"sale", ImportAction::Sell},
        {"div", ImportAction::Dividend},
        {"cash dividend", ImportAction::Dividend},
        {"reinvest", ImportAction::ReinvestedDividend},
        {"reinvestment", ImportAction::ReinvestedDividend},
        {"fees", ImportAction::Fee},
        {"expense", ImportAction::Fee},
        {"roc", ImportAction::ReturnOfCapital},
        {"kauf", ImportAction::Buy},
        {"verkauf", ImportAction::Sell},
        {"achat", ImportAction::Buy},
        {"vente", ImportAction::Sell},
    };
    for (const auto& [word, action] : more) words.push_back({std::string(word), action});
    return words;
}

std::vector<ImportMapping> buildShippedMappings() {
    ImportMapping generic;
    // Shipped names must be in lower case, since shippedMapping lowers only the name it is asked
    // for.
    generic.name = "generic";
    generic.date = "Date";
    generic.action = "Action";
    generic.ticker = "Symbol";
    generic.quantity = "Quantity";
    generic.price = "Price";
    generic.fees = "Fees";
    generic.amount = "Amount";
    generic.actionWords = commonWords();

    // Copied once the columns and words of generic are set, so a change to them above applies here
    // too.
    ImportMapping european = generic;
    european.name = "european";
    european.separator = ';';
    european.decimalComma = true;
    european.dateOrder = DateOrder::DayMonthYear;

    // The columns of S1.CSV and its like as the export writes them.
    ImportMapping exported;
    // No action, ticker or name column is set, because with stored figures the reader asks for
    // none of them.
    exported.name = "export";
    exported.separator = ',';
    exported.date = "date";
    exported.quantity = "quantity";
    exported.price = "unit price";
    exported.fees = "expense";
    exported.amount = "income";
    exported.storedFigures = true;
    return {generic, european, exported};
}

std::optional<DateOrder> dateOrderOf(std::string_view text) {
    const std::string lower = lowerCase(text);
    if (lower == "ymd") return DateOrder::YearMonthDay;
    if (lower == "mdy") return DateOrder::MonthDayYear;
    if (lower == "dmy") return DateOrder::DayMonthYear;
    return std::nullopt;
}

// Knows the seven names alone: "bought" is a common word for a file's rows but is refused as the
// action of a mapping line.
std::optional<ImportAction> actionOfName(std::string_view text) {
    const std::string lower = lowerCase(text);
    for (const ActionName& name : ActionNames)
        if (lower == name.name) return name.action;
    return std::nullopt;
}

// The key must be in lower case already. The pointer leads into the given mapping and is null for
// a key that is no column; "name" leads to the investment's name, not to the mapping's own.
std::string* columnOf(ImportMapping& mapping, std::string_view key) {
    const std::pair<std::string_view, std::string ImportMapping::*> columns[] = {
        {"date", &ImportMapping::date},         {"action", &ImportMapping::action},
        {"ticker", &ImportMapping::ticker},     {"name", &ImportMapping::investmentName},
        {"quantity", &ImportMapping::quantity}, {"price", &ImportMapping::price},
        {"fees", &ImportMapping::fees},         {"amount", &ImportMapping::amount},
    };
    for (const auto& [name, member] : columns)
        if (key == name) return &(mapping.*member);
    return nullptr;
}

// One "key = value" line into the mapping; the problem when it is none.
std::string takeMappingLine(ImportMapping& mapping, bool& ownWords, std::string_view key,
                            std::string_view value) {
    // The returned text is empty when the line was taken. Only the comparison uses the lowered
    // key, as the original is needed for the text after "word" and "type". A repeated column key
    // replaces the earlier value.
    const std::string lowerKey = lowerCase(key);
    if (std::string* column = columnOf(mapping, lowerKey)) {
        *column = std::string(value);
        return {};
    }
    if (lowerKey == "separator") {
        if (value != ";" && value != ",") return "the separator is \";\" or \",\"";
        mapping.separator = value.front();
        return {};
    }
    if (lowerKey == "decimal comma") {
        const std::string lower = lowerCase(value);
        if (lower != "yes" && lower != "no") return "decimal comma is yes or no";
        mapping.decimalComma = lower == "yes";
        return {};
    }
    if (lowerKey == "date order") {
        const std::optional<DateOrder> order = dateOrderOf(value);
        if (!order) return "the date order is YMD, MDY or DMY";
        mapping.dateOrder = *order;
        return {};
    }
    if (lowerKey == "risk code") {
        mapping.riskCode = std::string(value);
        return {};
    }
    // The key comes in trimmed, so "word" with nothing after it does not match here and ends as an
    // unknown key.
    if (lowerKey.starts_with("word ")) {
        const std::optional<ImportAction> action = actionOfName(value);
        if (!action) return "no such action \"" + std::string(value) + "\"";
        // Only the first own word clears the common ones; later ones are added. A mapping whose
        // single word line is "word Kauf = buy" therefore no longer knows "buy" or "sold".
        if (!ownWords) mapping.actionWords.clear();
        ownWords = true;
        mapping.actionWords.push_back({std::string(trimmed(key.substr(5))), *action});
        return {};
    }
    if (lowerKey.starts_with("type ")) {
        const std::string letter = lowerCase(value);
        // The size is tested first, so letter[0] is there to be read; "b" and "B" are both stored
        // as B.
        if (letter.size() != 1 || std::string_view("sbdp").find(letter[0]) == std::string_view::npos)
            return "a type is S, B, D or P";
        mapping.tickerTypes.push_back(
            {std::string(trimmed(key.substr(5))), static_cast<char>(std::toupper(letter[0]))});
        return {};
    }
    return "no such key \"" + std::string(key) + "\"";
}

}  // namespace

// One column named by text is enough for the first row to be taken as a header, even if the others
// are given by number. With numbers alone that row is read as data.
bool ImportMapping::usesHeader() const {
    for (const std::string* column :
         {&date, &action, &ticker, &investmentName, &quantity, &price, &fees, &amount})
        if (!column->empty() && !column->starts_with('#')) return true;
    return false;
}

const std::vector<ImportMapping>& shippedMappings() {
    // Built at the first call and kept until the program ends, so pointers from shippedMapping
    // stay valid.
    static const std::vector<ImportMapping> mappings = buildShippedMappings();
    return mappings;
}

// Case does not matter in the name asked for; null when no shipped mapping has it.
const ImportMapping* shippedMapping(std::string_view name) {
    const std::string lower = lowerCase(name);
    for (const ImportMapping& mapping : shippedMappings())
        if (mapping.name == lower) return &mapping;
    return nullptr;
}

MappingParse parseMapping(std::string_view name, std::string_view text) {
    ImportMapping mapping;
    mapping.name = std::string(name);
    mapping.actionWords = commonWords();
    bool ownWords = false;
    std::uint64_t lineNumber = 0;
    while (!text.empty()) {
        std::string_view line = takeLine(text);
        // Comments and blank lines count too, so the number in a problem is the one an editor
        // shows.
        ++lineNumber;
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        // The first "=" divides the line, so a value may hold another one but the text of a word
        // may not: "word a=b = buy" asks for an action "b = buy".
        const std::size_t equals = line.find('=');
        std::string problem = equals == std::string_view::npos
                                  ? "no \"key = value\""
                                  : takeMappingLine(mapping, ownWords, trimmed(line.substr(0, equals)),
                                                    trimmed(line.substr(equals + 1)));
        if (!problem.empty()) return {std::nullopt, "line " + std::to_string(lineNumber) + ": " + problem};
    }
    // Tested after the last line because the keys may come in any order.
    if (mapping.date.empty()) return {std::nullopt, "the mapping names no date column"};
    // No key sets stored figures, so a mapping parsed here needs an action column.
    if (mapping.action.empty()) return {std::nullopt, "the mapping names no action column"};
    if (mapping.ticker.empty() && mapping.investmentName.empty())
        return {std::nullopt, "the mapping names neither a ticker nor a name column"};
    return {mapping, {}};
}

// "broker" and "Broker" both give BROKER.MAP.
std::string mappingFileName(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper + ".MAP";
}

// Returns the action of the first known word equal to the given one, or nothing. The lengths must
// agree as well, so "buyback" is not taken for "buy".
std::optional<ImportAction> actionOfWord(const ImportMapping& mapping, std::string_view word) {
    word = trimmed(word);
    // Returns tolower's int, and both sides go through it, so no lowered copy of either word is
    // needed.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    for (const ActionWord& known : mapping.actionWords)
        if (std::equal(known.word.begin(), known.word.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }))
            return known.action;
    return std::nullopt;
}

}  // namespace quorbit
