/*
 * Tests the conversions between score or countdown captions and numbers. CaptionToNumber reads
 * leniently, CaptionToNumberStrict reads strictly, and NumberToCaption writes. One read table and
 * one write table are shared by two tests: one runs them in the current locale, the other under a
 * locale whose decimal separator is a comma. A separate test chains a read and a write each tick,
 * the way a countdown does.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

#include "captions.h"

namespace crumbleton {
namespace {

// Lenient reading takes the longest leading number and gives 0 when there is none ("12abc" gives
// 12, "abc" gives 0). Strict reading accepts only a whole caption that is a number, apart from
// surrounding spaces.
struct ReadCase {
    const char* caption;
    double lenient;
    double strict;  // NaN: not a number as a whole
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const ReadCase kReadCases[] = {
    {"3", 3, 3},
    {"", 0, kNaN},
    {"0", 0, 0},
    {"6900", 6900, 6900},
    {"19.98", 19.98, 19.98},
    {"  12", 12, 12},
    {"12  ", 12, 12},
    {"-4", -4, -4},
    {"+7", 7, 7},
    {"12abc", 12, kNaN},
    {"1.5.6", 1.5, kNaN},
    {".5", 0.5, 0.5},
    {"abc", 0, kNaN},
    {"- 3", 0, kNaN},
    {"3,5", 3, kNaN},
    {"12.", 12, 12},
    // More digits than a double holds: each reads as the nearest double, ties to even.
    {"123456789012345678", 123456789012345680.0, 123456789012345680.0},
    {"99999999999999999", 1e17, 1e17},
    {"9007199254740993", 9007199254740992.0, 9007199254740992.0},
    {"9007199254740995", 9007199254740996.0, 9007199254740996.0},
    {"1.0000000000000001", 1.0, 1.0},
    {"1.0000000000000003", 1.0000000000000002, 1.0000000000000002},
    {"0.1234567890123456789", 0.12345678901234568, 0.12345678901234568},
    {"123456.789012345678", 123456.78901234567, 123456.78901234567},
    {"4.35", 4.35, 4.35},
    {".000001", 1e-6, 1e-6},
};

void ExpectReads(const ReadCase& c) {
    SCOPED_TRACE(std::string("caption \"") + c.caption + "\"");
    // To the last bit: the countdown reads its caption back every tick.
    const auto bits = [](double value) {
        std::ostringstream out;
        out << std::setprecision(17) << value;
        return out.str();
    };
    EXPECT_EQ(bits(CaptionToNumber(c.caption)), bits(c.lenient));
    // NaN never equals itself, so a strict failure is checked with isnan rather than by comparing
    // digits.
    if (std::isnan(c.strict)) {
        EXPECT_TRUE(std::isnan(CaptionToNumberStrict(c.caption)));
    } else {
        EXPECT_EQ(bits(CaptionToNumberStrict(c.caption)), bits(c.strict));
    }
}

struct WriteCase {
    double value;
    const char* caption;
};

// Captions are plain decimals with no exponent, rounded to 15 significant digits; negative zero is
// written as "0".
const WriteCase kWriteCases[] = {
    {3, "3"},
    {2, "2"},
    {6900, "6900"},
    {0, "0"},
    {-0.0, "0"},
    {0.01, "0.01"},
    {19.99 - 0.01, "19.98"},
    {0.5, "0.5"},
    {-0.25, "-0.25"},
    {-1, "-1"},
    {1e15, "1000000000000000"},
    {1e-5, "0.00001"},
    {123456.789, "123456.789"},
    // 15 significant digits hide the binary residue of decimal steps.
    {0.1 + 0.2, "0.3"},
    {0.07 * 100, "7"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {123456789.123456789, "123456789.123457"},
    {999999999999999.4, "999999999999999"},
    {999999999999999.5, "1000000000000000"},  // rounds up to 16 digits
    {-1e15, "-1000000000000000"},
    {1e16, "10000000000000000"},
    {1234567890123456789.0, "1234567890123460000"},
    {-2.5e-7, "-0.00000025"},
};

void ExpectWrites(const WriteCase& c) { EXPECT_EQ(NumberToCaption(c.value), c.caption) << c.value; }

TEST(CaptionsTest, ReadAndWriteNumbers) {
    for (const ReadCase& c : kReadCases) ExpectReads(c);
    for (const WriteCase& c : kWriteCases) ExpectWrites(c);
}

TEST(CaptionsTest, CountdownStaysAtExactHundredths) {
    // The countdown reads its caption back and writes it anew every tick.
    std::string caption = "20";
    // 2000 steps of 0.01 end at exactly "0" only if each write rounds away the binary error of the
    // step before; otherwise that error would build up tick after tick.
    for (int tick = 0; tick < 2000; ++tick) caption = NumberToCaption(CaptionToNumber(caption) - 0.01);
    EXPECT_EQ(caption, "0");
    caption = "19.99";
    caption = NumberToCaption(CaptionToNumber(caption) - 0.01);
    EXPECT_EQ(caption, "19.98");
}

TEST(CaptionsTest, IgnoreTheUsersLocale) {
    // A locale whose decimal separator is a comma must not change a thing.
    const char* comma = nullptr;
    // The first installed name with a comma decimal point is used; setlocale returns null for a
    // locale that is not installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
            comma = name;
            break;
        }
    }
    if (comma == nullptr) {
        // The C locale is restored before skipping, so no later test runs under a changed locale.
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    for (const ReadCase& c : kReadCases) ExpectReads(c);
    for (const WriteCase& c : kWriteCases) ExpectWrites(c);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace crumbleton
