#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace quorbit::testing {

// A case's words as a test name: "a NaN cost in ASSETS" as
// "ANaNCostInASSETS", so a failure names the case, not its bytes.
inline std::string caseNameOf(std::string_view words) {
    std::string name;
    bool upper = true;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

// For INSTANTIATE_TEST_SUITE_P over cases with a `what`.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return caseNameOf(info.param.what);
    }
};

}  // namespace quorbit::testing
