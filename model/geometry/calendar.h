// Calendar, UT/LT and sunspot-number/IG conversions. Pure functions of their
// arguments: no shared block, no failure. Invalid calendar input leaves the
// outputs as they were, so callers pass the previous value or a preset.
// Longitudes are geographic east longitudes, 0 to 360 degrees; hours in h.
// Local time is mean local time: LT = UT + longitude/15.
#pragma once

#include <cstdint>

namespace qor {

// leap := 1 for a Gregorian leap year, else 0.
void LEAPYEAR(int32_t year, int32_t& leap);

// days := length of month (1..12) in a year with the given leap flag;
// a month outside 1..12 leaves days unchanged.
void DAYN_MONTH(int32_t leap, int32_t month, int32_t& days);

// doy := day of year of (month, day); invalid month or day leaves doy unchanged.
void DATE_DAY(int32_t leap, int32_t month, int32_t day, int32_t& doy);

// (month, day) := calendar date of day of year doy; doy outside
// 1..365+leap leaves both unchanged.
void DAY_DATE(int32_t leap, int32_t& month, int32_t& day, int32_t doy);

// lt := local time of UT ut at east longitude lon (deg); both hours kept
// within [0.00001, 23.99999].
void UT_LT_HOUR(float lon, float ut, float& lt);

// ut := universal time of local time lt; same argument order as UT_LT_HOUR.
void LT_UT_HOUR(float lon, float& ut, float lt);

// Local date (lyear, lmonth, lday, ldoy) from the UT date; the two hours
// are already consistent (UT_LT_HOUR), only the one the rule needs is read.
void UT_LT_DATE(float lon, int32_t uyear, int32_t umonth, int32_t uday, int32_t udoy, float ut,
                int32_t& lyear, int32_t& lmonth, int32_t& lday, int32_t& ldoy, float lt);

// UT date (uyear, umonth, uday, udoy) from the local date; same 11
// arguments in the same order as UT_LT_DATE.
void LT_UT_DATE(float lon, int32_t& uyear, int32_t& umonth, int32_t& uday, int32_t& udoy, float ut,
                int32_t lyear, int32_t lmonth, int32_t lday, int32_t ldoy, float lt);

// Sunspot number R <-> IG index. dir 1: ig := IG(min(r, 250)), r unchanged.
// Any other dir: r := R whose IG(R) is within 0.05 of ig (bisection on
// [0, 274]), ig unchanged.
// IG(R) = -12.349154 + (1.4683266 - 0.0026769089 R) R.
void SSN_IG(float& r, float& ig, int32_t dir);

}  // namespace qor
