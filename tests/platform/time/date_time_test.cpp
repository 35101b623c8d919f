/*
 * Checks DateTime as a calendar value with whole seconds, from year 1 to year 9999. Text goes
 * through Parse, which answers bad input with an empty optional, while the constructor throws
 * std::invalid_argument for fields out of range. The arithmetic tests compare results with dates
 * built from fields, so they lean on the constructor and on equality being right.
 */
#include "platform/time/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(DateTime, TextRoundTripsThroughParse) {
    struct Case {
        const char* text;
        int year, month, day, hour, minute, second;
    };
    const Case cases[] = {
        {"0001-01-01 00:00:00", 1, 1, 1, 0, 0, 0},         {"1900-01-02 00:00:00", 1900, 1, 2, 0, 0, 0},
        {"2000-02-29 23:59:59", 2000, 2, 29, 23, 59, 59},  {"2014-01-01 00:00:00", 2014, 1, 1, 0, 0, 0},
        {"2024-12-31 12:34:56", 2024, 12, 31, 12, 34, 56}, {"9999-12-31 23:59:59", 9999, 12, 31, 23, 59, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is checked in both directions: parsed fields must equal the numbers beside it,
        // and ToText must give back the same characters, zero padding included ("0001-01-01").
        const std::optional<DateTime> parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(parsed->ToText(), c.text);
        EXPECT_EQ(parsed->Year(), c.year);
        EXPECT_EQ(parsed->Month(), c.month);
        EXPECT_EQ(parsed->Day(), c.day);
        EXPECT_EQ(parsed->Hour(), c.hour);
        EXPECT_EQ(parsed->Minute(), c.minute);
        EXPECT_EQ(parsed->Second(), c.second);
    }
}

TEST(DateTime, ParseRejectsMalformedText) {
    // The first entries break the layout: missing time, stray spaces, wrong separators, a short
    // month, a letter O for a zero, signs where digits belong. The later ones have the right shape
    // but name no real moment, such as 29 February in 2014 or 1900, hour 24 or second 60. The last
    // uses another date format.
    const char* const cases[] = {
        "",
        "2014-01-01",
        "2014-01-01 00:00:00 ",
        " 2014-01-01 00:00:00",
        "2014-01-01 00:00:00x",
        "2014-01-01T00:00:00",
        "2014/01/01 00:00:00",
        "2014-1-01 00:00:00",
        "2O14-01-01 00:00:00",
        "+014-01-01 00:00:00",
        "2014-01-01 0-:00:00",
        "0000-01-01 00:00:00",
        "2014-00-01 00:00:00",
        "2014-13-01 00:00:00",
        "2014-01-00 00:00:00",
        "2014-01-32 00:00:00",
        "2014-04-31 00:00:00",
        "2014-02-29 00:00:00",
        "1900-02-29 00:00:00",
        "2014-01-01 24:00:00",
        "2014-01-01 23:60:00",
        "2014-01-01 23:59:60",
        "1/1/2014 12:00:00 AM",
    };
    for (const char* text : cases) {
        // The quotes make leading and trailing spaces visible in a failure message.
        EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
    }
}

TEST(DateTime, ConstructorNamesTheFieldOutOfRange) {
    // EXPECT_THROW would check only the type; catching by hand also lets the test look for the
    // field's name in the message.
    try {
        DateTime(2014, 2, 29);
        ADD_FAILURE() << "29 February 2014 was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("day"), std::string::npos) << error.what();
    }
    EXPECT_THROW(DateTime(10000, 1, 1), std::invalid_argument);
    EXPECT_THROW(DateTime(2014, 1, 1, 0, 0, -1), std::invalid_argument);
}

TEST(DateTime, ArithmeticFollowsTheGregorianCalendar) {
    // 719162 days lie between 1 January of year 1 and 1 January 1970.
    EXPECT_EQ(DateTime(1970, 1, 1).SecondsSince(DateTime::MinValue()), int64_t{719162} * 86400);
    // 2000 is a leap year, so the span is 366 days; swapping the operands flips the sign.
    EXPECT_EQ(DateTime(2001, 1, 1).SecondsSince(DateTime(2000, 1, 1)), int64_t{366} * 86400);
    EXPECT_EQ(DateTime(2000, 1, 1).SecondsSince(DateTime(2001, 1, 1)), int64_t{-366} * 86400);
    // Years divisible by 400 keep 29 February, other centuries do not: 2000 has the day, 1900 goes
    // straight to 1 March.
    EXPECT_EQ(DateTime(2000, 2, 28).AddDays(1), DateTime(2000, 2, 29));
    EXPECT_EQ(DateTime(1900, 2, 28).AddDays(1), DateTime(1900, 3, 1));
    EXPECT_EQ(DateTime(1900, 1, 1).AddHours(24.0), DateTime(1900, 1, 2));
    EXPECT_EQ(DateTime(2014, 1, 1).AddSeconds(-1), DateTime(2013, 12, 31, 23, 59, 59));
    // Fractions of an hour count: -0.5 h is -1800 s, which crosses back into the previous year.
    EXPECT_EQ(DateTime(2014, 1, 1).AddHours(-0.5), DateTime(2013, 12, 31, 23, 30, 0));
    EXPECT_EQ(DateTime(2014, 5, 6, 7, 8, 9).Date(), DateTime(2014, 5, 6));
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    // Results past either end are clamped, not wrapped or thrown. A billion days is over two
    // million years, far beyond 9999.
    EXPECT_EQ(DateTime(2014, 1, 1).AddDays(1e9), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2014, 1, 1).AddSeconds(INT64_MIN), DateTime::MinValue());
    // -1e300 hours fits no 64-bit integer, and converting such a double is undefined behaviour in
    // C++, so the limit has to be applied before any conversion.
    EXPECT_EQ(DateTime(2014, 1, 1).AddHours(-1e300), DateTime::MinValue());
    EXPECT_LT(DateTime::MinValue(), DateTime(1900, 1, 1));
    EXPECT_LT(DateTime(1900, 1, 1), DateTime::MaxValue());
}

}  // namespace
