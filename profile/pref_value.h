#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/preference_store.h"
#include "platform/time/date_time.h"

// A calendar default of a date-time key, some hours after midnight of a day; a table of keys can hold
// it where a DateTime, which checks its fields when it is made, cannot be a constant.
struct DateDefault {
    int year;
    int month;
    int day;
    double hoursLater = 0.0;

    DateTime Value() const { return DateTime(year, month, day).AddHours(hoursLater); }
};

// How a value of type T is kept in the store: `Default` is the form its default takes in the table
// of keys, `Param` how a value is handed in. Integers, floats and flags are kept as themselves; a flag
// is an integer that is set only when it holds 1, and a writer sets it by storing 1.
template <typename T>
struct PrefValue {
    static_assert(std::same_as<T, int32_t> || std::same_as<T, float> || std::same_as<T, bool>);
    using Default = T;
    using Param = T;
    static T Fallback(Default defaultValue) { return defaultValue; }
    static T Read(const PreferenceStore& store, std::string_view key, Param fallback) {
        if constexpr (std::same_as<T, float>) {
            return store.GetFloat(key, fallback);
        } else if constexpr (std::same_as<T, bool>) {
            return store.GetInt(key, fallback ? 1 : 0) == 1;
        } else {
            return store.GetInt(key, fallback);
        }
    }
    static void Write(PreferenceStore& store, std::string_view key, Param value) {
        if constexpr (std::same_as<T, float>) {
            store.SetFloat(key, value);
        } else {
            store.SetInt(key, static_cast<int32_t>(value));
        }
    }
};

template <>
struct PrefValue<std::string> {
    using Default = std::string_view;
    using Param = std::string_view;
    static std::string_view Fallback(Default defaultValue) { return defaultValue; }
    static std::string Read(const PreferenceStore& store, std::string_view key, Param fallback) {
        return store.GetString(key, fallback);
    }
    static void Write(PreferenceStore& store, std::string_view key, Param value) {
        store.SetString(key, value);
    }
};

// A text that no writer of the game produces reads as a default, so one damaged value cannot stop the
// game; the log keeps what was found.
void ReportDamagedPref(std::string_view key, std::string_view text, std::string_view problem,
                       std::string_view replacement);

// A date-time is kept as its text; a text that is not one reads as the fallback.
template <>
struct PrefValue<DateTime> {
    using Default = DateDefault;
    using Param = const DateTime&;
    static DateTime Fallback(const Default& defaultValue) { return defaultValue.Value(); }
    static DateTime Read(const PreferenceStore& store, std::string_view key, Param fallback);
    static void Write(PreferenceStore& store, std::string_view key, Param value) {
        store.SetString(key, value.ToText());
    }
};
