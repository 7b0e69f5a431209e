#pragma once
#include <cstdint>

namespace quorbit {

// Paper of the investment report: 45 transactions a page. The first sheet
// carries the four header lines as well, so it is ended with fewer empty
// lines than the later ones.
inline constexpr std::uint64_t TransactionsPerPage = 45;

// The empty lines that end a page before transaction k is printed: none
// when k does not start a page.
constexpr int emptyLinesBeforeTransaction(std::uint64_t k) {
    if (k == 0 || k % TransactionsPerPage != 0) return 0;
    return k == TransactionsPerPage ? 14 : 17;
}
// The number of the page transaction k is printed on.
constexpr std::uint64_t pageOfTransaction(std::uint64_t k) { return k / TransactionsPerPage + 1; }

}  // namespace quorbit
