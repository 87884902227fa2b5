// SPDX-License-Identifier: MIT
#include "host/dates.h"

#include "host/runtime_error.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace host {

namespace {

namespace chrono = std::chrono;

// Days are counted from 1 January of year 1.
constexpr chrono::sys_days dayZero = chrono::year{1} / chrono::January / 1;

// The Gregorian calendar repeats itself every 400 years, of 146 097 days.
constexpr int64_t yearsPerEra = 400;
constexpr int64_t daysPerEra = 146097;

// Days to the 1st of `month` (1..12) of any `year`, also years beyond those
// chrono names (a month or day carried past the range can carry back into
// it): the year is moved into the first era after year 0 and its eras are
// counted apart.
int64_t daysToFirstOfMonth(int64_t year, int64_t month)
{
    const int64_t era = (year >= 0 ? year : year - (yearsPerEra - 1)) / yearsPerEra;
    const chrono::sys_days first = chrono::year{int(year - era * yearsPerEra)} / chrono::month{unsigned(month)} / 1;
    return era * daysPerEra + (first - dayZero).count();
}

chrono::year_month_day civil(int32_t days) { return chrono::year_month_day{dayZero + chrono::days{days}}; }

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

Int16 Date::year() const { return int(civil(days_).year()); }
Int16 Date::month() const { return int(unsigned(civil(days_).month())); }
Int16 Date::day() const { return int(unsigned(civil(days_).day())); }

Int16 Date::weekday() const { return int(chrono::weekday{dayZero + chrono::days{days_}}.c_encoding()) + 1; }

Text Date::toText() const
{
    const chrono::year_month_day c = civil(days_);
    const int year = int(c.year());
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%s%04d/%02u/%02u", year < 0 ? "-" : "", year < 0 ? -year : year,
                  unsigned(c.month()), unsigned(c.day()));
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
