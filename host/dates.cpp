// SPDX-License-Identifier: MIT
#include "dates.h"

#include "runtime_error.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace host {

namespace {

struct Civil {
    int64_t year;
    int64_t month;  // 1..12
    int64_t day;    // 1..31
};

// Days from 1 January of year 1 to the 1st of `month` (1..12) of `year`, for
// any year of the proleptic Gregorian calendar: counted in 400-year eras
// whose years start in March, so the leap day falls at an era-year's end.
int64_t daysToFirstOfMonth(int64_t year, int64_t month)
{
    // January and February count as the last months of the year before.
    const int64_t y = month <= 2 ? year - 1 : year;
    // Division truncates toward zero, so negative years are shifted to round down: year -1 falls
    // in era -1 as year 399 of it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t monthFromMarch = (month + 9) % 12;
    // Days before the month, counted from 1 March: 0 for March, 31 for April, 61 for May.
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr int64_t daysFromEraStartToYear1 = 306;  // 1 March of year 0 to 1 January of year 1
    // An era has 146097 days. For January of year 1, y is 0 and dayOfYear is 306, so the result is
    // 0.
    return era * 146097 + dayOfEra - daysFromEraStartToYear1;
}

// The inverse of daysToFirstOfMonth, with day 0 as 1 January of year 1.
Civil civilFromDays(int64_t days)
{
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far, so that 365 divides evenly into years. The last term
    // keeps the era's final day, 146096, in year 399 instead of 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula above: day 30 gives 0 (31 March), day 31 gives 1 (1 April).
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

const int64_t firstDay = daysToFirstOfMonth(firstYear, 1);
// The day before 1 January of the year after lastYear.
const int64_t lastDay = daysToFirstOfMonth(lastYear + 1, 1) - 1;

}  // namespace

Date Date::serial(Int16 year, Int16 month, Int16 day)
{
    // Carry the month into the year first, then count the days.
    const int64_t months = int64_t(year.value()) * 12 + (month.value() - 1);
    // Rounds down for negative totals too, so m stays within 1..12. Year 2004, month 0 gives 24047
    // months, hence year 2003, month 12.
    const int64_t y = months >= 0 ? months / 12 : (months - 11) / 12;
    const int64_t m = months - y * 12 + 1;
    const int64_t days = daysToFirstOfMonth(y, m) + day.value() - 1;
    // Compared in 64 bits, before the narrowing to int32_t.
    if (days < firstDay || days > lastDay)
        throw errors::invalidCall();
    return Date(int32_t(days));
}

Int16 Date::year() const { return int(civilFromDays(days_).year); }
Int16 Date::month() const { return int(civilFromDays(days_).month); }
Int16 Date::day() const { return int(civilFromDays(days_).day); }

Int16 Date::weekday() const
{
    // 1 January of year 1 was a Monday.
    return int(((days_ + 1) % 7 + 7) % 7) + 1;
}

Text Date::toText() const
{
    const Civil c = civilFromDays(days_);
    char buffer[24];
    // The sign is written apart so that the year keeps four digits: -5 becomes "-0005", where %04d
    // alone would give "-005".
    std::snprintf(buffer, sizeof buffer, "%s%04d/%02d/%02d", c.year < 0 ? "-" : "", int(c.year < 0 ? -c.year : c.year),
                  int(c.month), int(c.day));
    return Text(buffer, buffer + std::char_traits<char>::length(buffer));
}

Date Date::fromText(std::u16string_view text)
{
    // [-]year/month/day, as toText writes it.
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (negative)
        ++i;
    int parts[3] = {0, 0, 0};
    for (int part = 0; part < 3; ++part) {
        const size_t begin = i;
        // Stopping at five digits keeps each part at 99999 or less, so the int cannot overflow.
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && i - begin < 5)
            parts[part] = parts[part] * 10 + (text[i++] - u'0');
        // Each part needs a digit, and the first two need a slash, which the condition itself
        // steps over.
        if (i == begin || (part < 2 && (i >= text.size() || text[i++] != u'/')))
            throw errors::typeMismatch();
    }
    // Trailing text is refused, and the bounds are checked before the parts are converted to
    // Int16.
    if (i != text.size() || parts[0] > lastYear || parts[1] > 12 || parts[2] > 31)
        throw errors::typeMismatch();
    const int year = negative ? -parts[0] : parts[0];
    const Date date = serial(year, parts[1], parts[2]);
    // serial carries days that do not exist: 2004/02/30 becomes 1 March, so month and day no
    // longer match and the text is refused.
    if (date.month() != parts[1] || date.day() != parts[2])
        throw errors::typeMismatch();
    return date;
}

Date today()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return Date::serial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace host
