// SPDX-License-Identifier: MIT
#include "host/numeric.h"

#include "host/runtime_error.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace host {

// Rounds doubles to 16-bit and 32-bit integers and converts between numbers and text, raising the
// overflow error for results out of range. Both integer roundings go through roundHalfEven and
// check the range afterwards, so a value is judged by the integer it becomes. Text output takes
// its decimal sign from the system locale, while leadingNumber accepts only a point.
void raiseOverflow() { throw errors::overflow(); }
void raiseDivisionByZero() { throw errors::divisionByZero(); }

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, which is
// odd, so the result is -2.
static double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

Int16 Int16::round(double value)
{
    // NaN would slip through the range check below, as its comparisons are all false.
    if (!std::isfinite(value))
        raiseOverflow();
    const double rounded = roundHalfEven(value);
    // 32767.5 is a tie that rounds to 32768 and overflows, while -32768.5 rounds to -32768 and
    // still fits.
    if (rounded < -32768 || rounded > 32767)
        raiseOverflow();
    return Int16(static_cast<int>(rounded));
}

Int16 abs(Int16 value) { return value < 0 ? -value : value; }

int32_t roundToInt32(double value)
{
    if (!std::isfinite(value))
        raiseOverflow();
    const double rounded = roundHalfEven(value);
    // A double holds both limits exactly, so the comparison loses nothing.
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        raiseOverflow();
    return static_cast<int32_t>(rounded);
}

std::u16string floatToText(float value)
{
    // Whole numbers below ten million are their own seven digits.
    if (value == std::trunc(value) && std::fabs(value) < 1e7f) {
        char digits[16];
        // The integer cast also drops the sign of a negative zero, which reads as 0.
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int32_t>(value)).ptr;
        return std::u16string(digits, end);
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    QString text = QString::fromLatin1(buffer);
    // Exponents read with at least two digits, as in 1E-05 or 1E+10.
    const qsizetype e = text.indexOf(u'E');
    if (e >= 0) {
        // Skips the E and its sign, then strips zeros only while two digits remain: 005 becomes
        // 05.
        QString exponent = text.mid(e + 2).remove(QRegularExpression(QStringLiteral("^0+(?=\\d\\d)")));
        text = text.left(e + 2) + exponent;
    }
    text.replace(u'.', QLocale::system().decimalPoint());
    return text.toStdU16String();
}

// Reads the longest number the text starts with and ignores the rest: "-12.5e3xyz" gives -12500,
// "abc" gives 0.
double leadingNumber(std::u16string_view text)
{
    size_t i = 0;
    // Reading past the end gives a null character, which ends each scan without a bounds check of
    // its own.
    auto at = [&](size_t k) -> char16_t { return k < text.size() ? text[k] : u'\0'; };
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    while (at(i) == u' ' || at(i) == u'\t')
        ++i;
    std::string number;
    if (at(i) == u'+' || at(i) == u'-')
        number += static_cast<char>(text[i++]);
    // Counts digits on both sides of the point, so ".5" and "5." are numbers but "-." is 0.
    size_t digits = 0;
    while (isDigit(at(i))) {
        number += static_cast<char>(text[i++]);
        ++digits;
    }
    if (at(i) == u'.') {
        number += '.';
        ++i;
        while (isDigit(at(i))) {
            number += static_cast<char>(text[i++]);
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (at(i) == u'e' || at(i) == u'E') {
        // The exponent is gathered apart and joined only if it has a digit: "1e+" reads as 1.
        size_t k = i + 1;
        std::string exponent = "e";
        if (at(k) == u'+' || at(k) == u'-')
            exponent += static_cast<char>(text[k++]);
        if (isDigit(at(k))) {
            while (isDigit(at(k)))
                exponent += static_cast<char>(text[k++]);
            number += exponent;
        }
    }
    // Read in the C locale whatever the process locale is. A number beyond
    // the range of a double is an overflow; one too small for it reads as 0.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const double result = strtod_l(number.c_str(), nullptr, c);
    if (std::isinf(result))
        raiseOverflow();
    return result;
}

}  // namespace host
