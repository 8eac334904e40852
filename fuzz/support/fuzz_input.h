#pragma once
// The bytes of one fuzz input, taken from the front as choices and data. An input that has run
// out answers zeros and empty data, so every input is a complete script.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tq::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return rest_.empty(); }
    std::size_t size() const { return rest_.size(); }

    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // A choice among n (n >= 1), from one byte, or two when n needs them.
    std::size_t below(std::size_t n) {
        std::size_t v = byte();
        if (n > 256) v = v << 8 | byte();
        return v % n;
    }
    // Up to n bytes of data.
    std::string_view take(std::size_t n) {
        const std::string_view out = rest_.substr(0, n);
        rest_.remove_prefix(out.size());
        return out;
    }
    std::string_view rest() { return take(rest_.size()); }

private:
    std::string_view rest_;
};

// A property of the code under test that failed: say which, then stop as a crash does, so that
// libFuzzer keeps the input.
inline void require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace tq::fuzz
