// SPDX-License-Identifier: MIT
#pragma once
// The numeric rules every program shares.
//
// - A float converted to a 16-bit integer rounds to the nearest integer, ties
//   to even; a result outside -32768..32767 is an overflow error.
// - 16-bit sums, differences and products that leave the range are overflow
//   errors; 16-bit division and remainder truncate toward zero.
// - Truth values handed to the host are True = -1 and False = 0.
//
// `Int16` carries these rules in its operators, so program code written with
// it reads like the arithmetic it performs.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseDivisionByZero();

class Int16 {
public:
    constexpr Int16() = default;
    // A whole number; outside the 16-bit range it is an overflow error.
    constexpr Int16(int value) : value_(checked(value)) {}

    // Rounds to the nearest integer, ties to even.
    static Int16 round(double value);

    constexpr int16_t value() const { return value_; }
    explicit constexpr operator double() const { return value_; }
    explicit constexpr operator float() const { return value_; }

    friend constexpr Int16 operator+(Int16 a, Int16 b) { return Int16(int(a.value_) + b.value_); }
    friend constexpr Int16 operator-(Int16 a, Int16 b) { return Int16(int(a.value_) - b.value_); }
    friend constexpr Int16 operator*(Int16 a, Int16 b) { return Int16(int(a.value_) * b.value_); }
    friend constexpr Int16 operator/(Int16 a, Int16 b)
    {
        if (b.value_ == 0)
            raiseDivisionByZero();
        return Int16(int(a.value_) / b.value_);
    }
    friend constexpr Int16 operator%(Int16 a, Int16 b)
    {
        if (b.value_ == 0)
            raiseDivisionByZero();
        return Int16(int(a.value_) % b.value_);
    }
    constexpr Int16 operator-() const { return Int16(-int(value_)); }
    constexpr Int16& operator+=(Int16 b) { return *this = *this + b; }
    constexpr Int16& operator-=(Int16 b) { return *this = *this - b; }

    friend constexpr bool operator==(Int16, Int16) = default;
    friend constexpr auto operator<=>(Int16, Int16) = default;

private:
    static constexpr int16_t checked(int value)
    {
        if (value < -32768 || value > 32767)
            raiseOverflow();
        return static_cast<int16_t>(value);
    }

    int16_t value_ = 0;
};

inline constexpr Int16 True = -1;
inline constexpr Int16 False = 0;

// The absolute value in 16 bits (|-32768| overflows).
Int16 abs(Int16 value);

// A float to a 32-bit integer: nearest, ties to even; overflow outside range.
int32_t roundToInt32(double value);

// A 32-bit float as text: decimal, seven significant digits, no trailing
// zeros, with the user's decimal separator ("2000.5", "1E-05").
std::u16string floatToText(float value);

// The number at the start of `text`: leading blanks, an optional sign,
// digits, '.' as the only decimal point and an optional exponent; reading
// stops at the first other character. No number gives 0; a number beyond
// the range of a double is an overflow error.
double leadingNumber(std::u16string_view text);

}  // namespace host
