#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "profile/pref.h"
#include "profile/pref_key.h"

// A family of keys written with "{}" where each value goes ("TotalStar_{}_{}" with a level and a mode);
// calling it with the values gives the key. A pattern whose holes do not match its values does not
// compile.
template <typename T, typename... Holes>
class PrefPattern {
public:
    consteval PrefPattern(std::string_view pattern, typename PrefValue<T>::Default defaultValue)
        : defaultValue_(defaultValue) {
        size_t hole = 0;
        size_t start = 0;
        for (size_t at = pattern.find(HOLE); at != std::string_view::npos; at = pattern.find(HOLE, start)) {
            if (hole == sizeof...(Holes)) {
                throw "the pattern has more holes than values";
            }
            pieces_[hole++] = pattern.substr(start, at - start);
            start = at + HOLE.size();
        }
        if (hole != sizeof...(Holes)) {
            throw "the pattern has fewer holes than values";
        }
        pieces_[hole] = pattern.substr(start);
    }

    Pref<T, PrefKey> operator()(Holes... values) const {
        return {Build(std::index_sequence_for<Holes...>{}, values...), defaultValue_};
    }

private:
    static constexpr std::string_view HOLE = "{}";

    template <size_t... Index>
    PrefKey Build(std::index_sequence<Index...>, Holes... values) const {
        PrefKey key;
        ((key.Append(pieces_[Index]), key.Append(values)), ...);
        key.Append(pieces_[sizeof...(Holes)]);
        return key;
    }

    std::array<std::string_view, sizeof...(Holes) + 1> pieces_{};
    typename PrefValue<T>::Default defaultValue_;
};
