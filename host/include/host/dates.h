// SPDX-License-Identifier: MIT
#pragma once
// Dates of the proleptic Gregorian calendar, years -32767 to 32767 (year 0
// is the year before 1). Building a date outside that range is a run-time
// error.

#include "numeric.h"
#include "text.h"

#include <cstdint>

namespace host {

inline constexpr int firstYear = -32767;
inline constexpr int lastYear = 32767;

class Date {
public:
    // The date of `year`, `month`, `day`, where a month or day beyond its
    // range carries into the neighbouring months or years: month 0 is
    // December of the year before, month 13 January of the year after, day 0
    // the last day of the month before.
    static Date serial(Int16 year, Int16 month, Int16 day);

    Int16 year() const;
    Int16 month() const;
    Int16 day() const;
    // Sunday = 1 ... Saturday = 7.
    Int16 weekday() const;

    // Days from `other` to this date.
    int32_t operator-(const Date& other) const { return days_ - other.days_; }
    friend bool operator==(const Date&, const Date&) = default;

    // "2004/09/01": the short date text, and back.
    Text toText() const;
    static Date fromText(std::u16string_view text);

private:
    explicit Date(int32_t days) : days_(days) {}
    int32_t days_;  // days since 1 January of year 1, negative before it
};

// Today's date from the system clock, in local time.
Date today();

}  // namespace host
