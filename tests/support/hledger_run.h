#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace quorbit::testing {

// The output of a shell command, standard error included.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, got);
    return out;
}

inline bool hledgerAvailable() {
    return commandOutput("command -v hledger").find("hledger") != std::string::npos;
}

// The IRR and the TWR of the first row of a `hledger roi` table, in percent.
inline std::pair<double, double> roiRates(const std::string& output) {
    const std::size_t row = output.find("| 1 ");
    const std::size_t end = output.find('\n', row);
    const std::string line = output.substr(row, end - row);
    const std::size_t twr = line.rfind('%');
    const std::size_t irr = line.rfind('%', twr - 1);
    const auto number = [&](std::size_t percent) {
        std::size_t start = percent;
        while (start > 0 && (std::isdigit(static_cast<unsigned char>(line[start - 1])) ||
                             line[start - 1] == '.' || line[start - 1] == '-'))
            --start;
        return std::stod(line.substr(start, percent - start));
    };
    return {number(irr), number(twr)};
}

}  // namespace quorbit::testing
