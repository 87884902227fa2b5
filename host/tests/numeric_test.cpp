// SPDX-License-Identifier: MIT
#include "host/numeric.h"
#include "host/runtime_error.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using host::Int16;

namespace {

struct RoundRow {
    double in;
    std::optional<int> out;  // nothing: overflow
};

TEST(Numeric, RoundsHalfToEvenInto16Bits)
{
    // clang-format off
    const RoundRow rows[] = {
        {2.5, 2},         {3.5, 4},          {-2.5, -2},      {-3.5, -4},          {0.5, 0},
        {1.5, 2},         {2000.5, 2000},    {2001.5, 2002},  {2.4999, 2},         {-0.4, 0},
        {32767.4, 32767}, {32767.5, {}},     {-32768.5, -32768}, {-32768.6, {}},   {1e9, {}},
        {std::numeric_limits<double>::quiet_NaN(), {}},
    };
    // clang-format on
    for (const RoundRow& row : rows) {
        SCOPED_TRACE(row.in);
        if (row.out)
            EXPECT_EQ(Int16::round(row.in).value(), *row.out);
        else
            EXPECT_THROW(Int16::round(row.in), host::RuntimeError);
    }
}

TEST(Numeric, SixteenBitArithmeticOverflowsAndTruncates)
{
    EXPECT_EQ((Int16(1270) / 4).value(), 317);
    // -62.5 is cut towards zero; rounding down would give -63.
    EXPECT_EQ((Int16(-1000) / 16).value(), -62);
    // The remainder takes the sign of the dividend: -1000 - (-62 * 16) = -8.
    EXPECT_EQ((Int16(-1000) % 16).value(), -8);
    EXPECT_EQ((Int16(-32768) / 4).value(), -8192);
    EXPECT_EQ(host::abs(Int16(-1000) / 16).value(), 62);

    try {
        (void)(Int16(32767) + 1);
        FAIL() << "no overflow";
    } catch (const host::RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_THROW((void)(Int16(-32768) - 1), host::RuntimeError);
    EXPECT_THROW((void)(Int16(200) * 200), host::RuntimeError);
    // 16 bits reach 32767 but not 32768, so the lowest value has no absolute value; dividing it by
    // -1 below fails for the same reason.
    EXPECT_THROW((void)host::abs(Int16(-32768)), host::RuntimeError);
    EXPECT_THROW((void)(Int16(-32768) / -1), host::RuntimeError);
    try {
        (void)(Int16(1) / 0);
        FAIL() << "no error";
    } catch (const host::RuntimeError& e) {
        // Division by zero has its own number, distinct from the 6 of an overflow.
        EXPECT_EQ(e.number(), 11);
    }
}

// The eighth digit is rounded away: 1234567.8 gives 1234568 and 1234.5678 gives 1234.568. An
// exponent is written with a sign and at least two digits.
TEST(Numeric, FloatToTextHasSevenSignificantDigits)
{
    // clang-format off
    const std::pair<float, std::u16string> rows[] = {
        {2000.0f, u"2000"}, {2000.5f, u"2000.5"}, {0.1f, u"0.1"},       {-1.25f, u"-1.25"},
        {1234567.8f, u"1234568"}, {1e-5f, u"1E-05"}, {3.0e10f, u"3E+10"}, {1234.5678f, u"1234.568"},
    };
    // clang-format on
    for (const auto& [in, out] : rows)
        EXPECT_EQ(host::floatToText(in), out) << in;
}

// Text without a leading number gives 0 rather than an error. An exponent mark with no digits
// after it is dropped, so "1e" is 1, and a full-width digit ends the number. A value too small for
// a double, such as 1e-999, becomes 0.
TEST(Numeric, LeadingNumberStopsAtTheFirstOtherCharacter)
{
    // clang-format off
    const std::pair<std::u16string, double> rows[] = {
        {u"2004年", 2004}, {u"9月", 9},     {u"12月", 12},     {u"-1.5e3x", -1500}, {u"+7", 7},
        {u"1e", 1},        {u"2E+2", 200},  {u".5", 0.5},      {u"1.2.3", 1.2},     {u"", 0},
        {u"年", 0},        {u"  42", 42},   {u"1,5", 1},       {u"-", 0},           {u"1５", 1},
        {u"1e-999", 0},
    };
    // clang-format on
    for (const auto& [in, out] : rows)
        EXPECT_DOUBLE_EQ(host::leadingNumber(in), out);
    // Too large a value raises an error, unlike one too small, which gives 0.
    EXPECT_THROW(host::leadingNumber(u"1e999"), host::RuntimeError);
    EXPECT_THROW(host::leadingNumber(u"-2E+400"), host::RuntimeError);
}

TEST(Numeric, RoundToInt32)
{
    // Ties go to the even neighbour here as well: 404.5 gives 404.
    EXPECT_EQ(host::roundToInt32(404.5), 404);
    EXPECT_EQ(host::roundToInt32(-0.5), 0);
    EXPECT_THROW(host::roundToInt32(3e9), host::RuntimeError);
}

}  // namespace
