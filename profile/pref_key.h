#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "base/game_mode.h"

// A preference key assembled from literals, decimal numbers and mode names in a buffer on the stack,
// so that building the key on every access costs no allocation.
class PrefKey {
public:
    operator std::string_view() const { return {text_.data(), size_}; }

    void Append(std::string_view text) {
        if (text.size() > text_.size() - size_) {
            throw std::length_error("preference key too long");
        }
        text.copy(text_.data() + size_, text.size());
        size_ += text.size();
    }
    void Append(int32_t number) {
        std::array<char, 12> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        Append(std::string_view(digits.data(), static_cast<size_t>(end - digits.data())));
    }
    void Append(GameMode mode) { Append(ToString(mode)); }

private:
    // The longest key of the game is under 50 characters.
    std::array<char, 64> text_{};
    size_t size_ = 0;
};
