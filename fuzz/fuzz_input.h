#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorbit::fuzzing {

// Takes a fuzzer's bytes apart: a few small choices first, the rest as data.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t byte() {
        if (bytes_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    std::string_view take(std::size_t n) {
        const std::string_view part = bytes_.substr(0, n);
        bytes_.remove_prefix(part.size());
        return part;
    }
    std::string_view rest() const { return bytes_; }

private:
    std::string_view bytes_;
};

// A promise of the code under test broken: stop the run so the fuzzer keeps
// the input that shows it.
[[noreturn]] void broken(const char* promise);

}  // namespace quorbit::fuzzing
