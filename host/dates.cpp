#include "dates.h"

#include "runtime_error.h"

#include <chrono>
#include <cstdio>

namespace host {

namespace {

namespace chr = std::chrono;

// Days since 1 January of year 1 of a civil date, month 1..12, any day.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day)
{
    const chr::sys_days first = chr::year_month_day(chr::year(int(year)), chr::month(unsigned(month)), chr::day(1));
    static const chr::sys_days epoch = chr::year_month_day(chr::year(1), chr::January, chr::day(1));
    return (first - epoch).count() + day - 1;
}

chr::year_month_day civilFromDays(int32_t days)
{
    static const chr::sys_days epoch = chr::year_month_day(chr::year(1), chr::January, chr::day(1));
    return chr::year_month_day(epoch + chr::days(days));
}

const int32_t lastDay = int32_t(daysFromCivil(lastYear, 12, 31));

}  // namespace

Date Date::serial(Int16 year, Int16 month, Int16 day)
{
    // Carry the month into the year first, then count the days.
    const int64_t months = int64_t(year.value()) * 12 + (month.value() - 1);
    const int64_t y = months >= 0 ? months / 12 : (months - 11) / 12;
    const int64_t m = months - y * 12 + 1;
    if (y < firstYear - 1 || y > lastYear + 1)
        throw errors::invalidCall();
    const int64_t days = daysFromCivil(y, m, day.value());
    if (days < 0 || days > lastDay)
        throw errors::invalidCall();
    return Date(int32_t(days));
}

bool Date::monthInRange(Int16 year, Int16 month)
{
    const int months = year.value() * 12 + (month.value() - 1);
    return months >= firstYear * 12 && months <= lastYear * 12 + 11;
}

Int16 Date::year() const { return int(civilFromDays(days_).year()); }
Int16 Date::month() const { return int(unsigned(civilFromDays(days_).month())); }
Int16 Date::day() const { return int(unsigned(civilFromDays(days_).day())); }

Int16 Date::weekday() const
{
    // 1 January of year 1 was a Monday.
    return int((days_ + 1) % 7) + 1;
}

Text Date::toText() const
{
    const auto ymd = civilFromDays(days_);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d/%02u/%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    return Text(buffer, buffer + std::char_traits<char>::length(buffer));
}

Date Date::fromText(std::u16string_view text)
{
    int parts[3] = {0, 0, 0};
    size_t part = 0;
    bool digit = false;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            parts[part] = parts[part] * 10 + (c - u'0');
            digit = true;
            if (parts[part] > 9999)
                throw errors::typeMismatch();
        } else if (c == u'/' && digit && part < 2) {
            ++part;
            digit = false;
        } else {
            throw errors::typeMismatch();
        }
    }
    if (part != 2 || !digit)
        throw errors::typeMismatch();
    const Date date = serial(parts[0], parts[1], parts[2]);
    if (date.year() != parts[0] || date.month() != parts[1] || date.day() != parts[2])
        throw errors::typeMismatch();
    return date;
}

Date today()
{
    const auto now = chr::system_clock::to_time_t(chr::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return Date::serial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace host
