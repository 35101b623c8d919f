/*
 * Keeps a date-time as one count of seconds from the start of year 1 and converts it to and from
 * calendar fields. Fields are checked first, then turned into a day number counted from 1970,
 * shifted by FIRST_DAY and joined with the time of day; reading a field runs the same path
 * backwards. The count stays between 0 and LAST_SECOND, which lets plain division and remainder
 * split it without care for negative values.
 */
#include "platform/time/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;

// Days since 1 January 1970 of a date in the proleptic Gregorian calendar.
constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    year -= month <= 2 ? 1 : 0;
    // The calendar repeats every 400 years, or 146097 days. Subtracting 399 first makes the
    // division round down for negative years: -1 falls in era -1, not 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Days before the month, counted from March: April gives (153 * 1 + 2) / 5 = 31, the length of
    // March.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the distance from 1 March of year 0 to 1 January 1970, which therefore comes out
    // as day 0.
    return era * 146097 + dayOfEra - 719468;
}

constexpr int64_t FIRST_DAY = DaysFromCivil(1, 1, 1);
// The + 1 counts the last day in full and the - 1 steps back from the following midnight to
// 23:59:59.
constexpr int64_t LAST_SECOND = (DaysFromCivil(9999, 12, 31) - FIRST_DAY + 1) * SECONDS_PER_DAY - 1;

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, using the same eras and March-based years.
Civil CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. On the last day of an era,
    // 146096 - 100 + 4 - 1 = 145999 gives year 399; without the last term it would give 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 30 gives 152 / 153 = 0, still March (the 31st); day 31 gives 157 / 153 = 1, which is 1
    // April.
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must already be within 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[static_cast<size_t>(month - 1)];
}

// The name of the first field out of range, or nullptr when the date-time exists.
const char* InvalidField(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999) {
        return "year";
    }
    if (month < 1 || month > 12) {
        return "month";
    }
    // Relies on the month check above, because the day limit is looked up by month.
    if (day < 1 || day > DaysInMonth(year, month)) {
        return "day";
    }
    if (hour < 0 || hour > 23) {
        return "hour";
    }
    if (minute < 0 || minute > 59) {
        return "minute";
    }
    if (second < 0 || second > 59) {
        return "second";
    }
    return nullptr;
}

int64_t ToSeconds(int year, int month, int day, int hour, int minute, int second) {
    return (DaysFromCivil(year, month, day) - FIRST_DAY) * SECONDS_PER_DAY + hour * 3600 + minute * 60 +
           second;
}

// Saturates far beyond the representable range, so the caller's bounds check does the clamping.
int64_t RoundedSeconds(double seconds) {
    // NaN would pass through the clamp, and converting it to an integer is undefined, so it counts
    // as no change.
    if (std::isnan(seconds)) {
        return 0;
    }
    // One second more than the whole range, so a clamped value passes the end from any starting
    // point, yet still fits an int64_t.
    const double limit = static_cast<double>(LAST_SECOND) + 1.0;
    return static_cast<int64_t>(std::round(std::clamp(seconds, -limit, limit)));
}

// The text form with a zero for every digit.
constexpr std::string_view TEXT_SHAPE = "0000-00-00 00:00:00";

// Fills the field from its last digit backwards, which pads with zeros: 7 in two places becomes
// "07".
void WriteDigits(std::string& text, size_t offset, size_t count, int value) {
    for (size_t i = offset + count; i > offset; --i) {
        text[i - 1] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// Reads `count` decimal digits at `offset`; -1 when any of them is not a digit.
int ReadDigits(std::string_view text, size_t offset, size_t count) {
    int value = 0;
    for (size_t i = offset; i < offset + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (const char* field = InvalidField(year, month, day, hour, minute, second)) {
        throw std::invalid_argument(std::string("DateTime: ") + field + " out of range");
    }
    seconds_ = ToSeconds(year, month, day, hour, minute, second);
}

DateTime DateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second reads as the last second of its minute.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59));
}

DateTime DateTime::MaxValue() {
    return DateTime(LAST_SECOND);
}

int DateTime::Year() const {
    return CivilFromDays(seconds_ / SECONDS_PER_DAY + FIRST_DAY).year;
}

int DateTime::Month() const {
    return CivilFromDays(seconds_ / SECONDS_PER_DAY + FIRST_DAY).month;
}

int DateTime::Day() const {
    return CivilFromDays(seconds_ / SECONDS_PER_DAY + FIRST_DAY).day;
}

// For 90061 seconds, one day and 01:01:01, the remainder of the day is 3661, and 3661 / 3600 gives
// hour 1.
int DateTime::Hour() const {
    return static_cast<int>(seconds_ % SECONDS_PER_DAY / 3600);
}

int DateTime::Minute() const {
    return static_cast<int>(seconds_ % 3600 / 60);
}

int DateTime::Second() const {
    return static_cast<int>(seconds_ % 60);
}

DateTime DateTime::Date() const {
    return DateTime(seconds_ - seconds_ % SECONDS_PER_DAY);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // Compares with the room left instead of adding first, so even the largest int64_t cannot
    // overflow.
    if (seconds > LAST_SECOND - seconds_) {
        return MaxValue();
    }
    if (seconds < -seconds_) {
        return MinValue();
    }
    return DateTime(seconds_ + seconds);
}

DateTime DateTime::AddHours(double hours) const {
    return AddSeconds(RoundedSeconds(hours * 3600.0));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(RoundedSeconds(days * static_cast<double>(SECONDS_PER_DAY)));
}

std::string DateTime::ToText() const {
    const Civil civil = CivilFromDays(seconds_ / SECONDS_PER_DAY + FIRST_DAY);
    std::string text(TEXT_SHAPE);
    WriteDigits(text, 0, 4, civil.year);
    WriteDigits(text, 5, 2, civil.month);
    WriteDigits(text, 8, 2, civil.day);
    WriteDigits(text, 11, 2, Hour());
    WriteDigits(text, 14, 2, Minute());
    WriteDigits(text, 17, 2, Second());
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The exact length keeps all the fixed offsets below within the text.
    if (text.size() != TEXT_SHAPE.size()) {
        return std::nullopt;
    }
    // Checks only the separators; the digit places are left to ReadDigits.
    for (size_t i = 0; i < TEXT_SHAPE.size(); ++i) {
        if (TEXT_SHAPE[i] != '0' && text[i] != TEXT_SHAPE[i]) {
            return std::nullopt;
        }
    }
    const std::array<int, 6> fields = {ReadDigits(text, 0, 4),  ReadDigits(text, 5, 2),
                                       ReadDigits(text, 8, 2),  ReadDigits(text, 11, 2),
                                       ReadDigits(text, 14, 2), ReadDigits(text, 17, 2)};
    // A field with a non-digit arrives as -1, which is below every field's range, so this one
    // check also rejects malformed numbers.
    if (InvalidField(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]) != nullptr) {
        return std::nullopt;
    }
    return DateTime(ToSeconds(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]));
}
