#pragma once
#include <array>
#include <string_view>

#include "networth/data/net_worth_files.h"
#include "networth/statement_columns.h"

namespace quorbit {

// What differs between the personal asset file and the liability file in
// the dialogues of the net worth menu.
struct AmountQuestion {
    int row;
    std::string_view prompt;
};

struct RuleAt {
    int column;
    int length;
};

struct NetWorthRecordKind {
    const NetWorthFileLayout* layout;
    bool limited;  // the asset file holds at most 40 records
    std::string_view existsMessage;
    std::string_view itemPrompt;
    std::array<AmountQuestion, 2> amountQuestions;  // as many as the layout has amounts
    int correctionRow;
    // The record shown before a change or deletion: its heading, the rule of
    // double lines under it, and the columns of its amounts.
    std::array<ColumnText, 4> heading;
    std::array<RuleAt, 4> rules;  // a length of 0 ends the list
    std::array<int, 2> amountColumns;
};

inline constexpr NetWorthRecordKind AssetKind{
    &AssetFile,
    true,
    "PERSONAL ASSET FILE ALREADY EXISTS",
    "WHAT IS THE PERSONAL ASSET ITEM",
    {{{11, "WHAT IS THE ASSET COST (USE MARKET VALUE IF COST UNKNOWN)"},
      {13, "WHAT IS THE ASSET MARKET VALUE"}}},
    15,
    {{{1, " RN"}, {24, "ASSET"}, {55, "COST-MARKET"}, {68, "MARKET VALUE"}}},
    {{{1, 3}, {6, 43}, {54, 12}, {68, 12}}},
    {LowerColumn, MarketColumn},
};

inline constexpr NetWorthRecordKind LiabilityKind{
    &LiabilityFile,
    false,
    "LIABILITY FILE ALREADY EXISTS",
    "WHAT IS THE LIABILITY ITEM",
    {{{11, "WHAT IS THE LIABILITY AMOUNT"}, {0, ""}}},
    13,
    {{{1, "RN"}, {15, "LIABILITY ITEM"}, {58, "LIABILITY"}, {0, ""}}},
    {{{1, 3}, {6, 38}, {56, 12}, {0, 0}}},
    {54, 0},
};

}  // namespace quorbit
