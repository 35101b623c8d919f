#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A calendar date and time of day on the device's local clock (no time zone), to the whole second,
// from 1 January of year 1 to the last second of year 9999. Arithmetic that would leave that range
// stops at its ends, so a far-off deadline never wraps round into the past.
class DateTime {
public:
    // 1 January of year 1, 00:00:00.
    DateTime() = default;
    // Throws std::invalid_argument naming the field that is out of range (month 13, 30 February, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // The same day at midnight.
    DateTime Date() const;

    DateTime AddSeconds(int64_t seconds) const;
    // Fractions are rounded to the nearest second.
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // Whole seconds from `earlier` to this; negative when `earlier` is later.
    int64_t SecondsSince(const DateTime& earlier) const { return seconds_ - earlier.seconds_; }

    auto operator<=>(const DateTime&) const = default;

    // "YYYY-MM-DD HH:MM:SS", the same on every device whatever its language or region.
    std::string ToText() const;
    // The text form of ToText and nothing else: every field in range, no extra characters.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    explicit DateTime(int64_t seconds) : seconds_(seconds) {}

    // Seconds since 1 January of year 1, 00:00:00.
    int64_t seconds_ = 0;
};
