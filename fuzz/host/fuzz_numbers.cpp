// SPDX-License-Identifier: MIT
// The host's number rules on any input: the leading-number reading of any
// text, float-to-text of any float, and rounding of any double to 16 and 32
// bits. Each result is checked against the rule it must keep.
#include "fuzz_bytes.h"

#include "host/numeric.h"
#include "host/runtime_error.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void readLeadingNumber(FuzzBytes& in)
{
    std::u16string text;
    while (!in.empty())
        text += in.raw<char16_t>();
    try {
        check(!std::isnan(host::leadingNumber(text)));
    } catch (const host::RuntimeError& error) {
        check(error.number() == 6);  // a number beyond the range of a double
    }
}

// Seven significant digits read back give the float to within half a unit
// of the seventh digit.
void writeFloat(FuzzBytes& in)
{
    const float value = in.raw<float>();
    const std::u16string text = host::floatToText(value);
    check(!text.empty() && text.size() <= 16);
    if (!std::isfinite(value))
        return;
    // Read with '.' whatever the user's decimal separator is.
    std::u16string dotted = text;
    for (char16_t& c : dotted)
        if (!(c >= u'0' && c <= u'9') && c != u'-' && c != u'+' && c != u'E')
            c = u'.';
    const double back = host::leadingNumber(dotted);
    check(std::fabs(back - value) <= 5.000001e-7 * std::fabs(double(value)));
}

// Nearest, ties to even; an overflow exactly when the result leaves the range.
template <class Round>
void roundDouble(FuzzBytes& in, double lowest, double highest, Round round)
{
    const double value = in.raw<double>();
    const bool fits = value >= lowest - 0.5 && value < highest + 0.5;
    try {
        const double result = round(value);
        check(fits);
        const double distance = std::fabs(result - value);
        check(distance < 0.5 || (distance == 0.5 && std::fmod(result, 2.0) == 0));
    } catch (const host::RuntimeError& error) {
        check(!fits && error.number() == 6);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in(data, size);
    switch (in.byte() % 4) {
    case 0:
        readLeadingNumber(in);
        break;
    case 1:
        writeFloat(in);
        break;
    case 2:
        roundDouble(in, -32768, 32767, [](double v) { return double(host::Int16::round(v).value()); });
        break;
    case 3:
        roundDouble(in, -2147483648.0, 2147483647.0, [](double v) { return double(host::roundToInt32(v)); });
        break;
    }
    return 0;
}
