// Neutral temperature of the thermosphere and the root finder of the
// ion-temperature set-up. Single precision throughout; heights in km,
// temperatures in K.
#pragma once

#include <cstdint>
#include <functional>
#include "model/model_state.h"

namespace qor {

// Exospheric temperature tinf, 120-km temperature t120 (K) and shape
// parameter sigma (1/km) from a truncated thermosphere temperature
// expansion (Legendre functions of latitude, annual and semiannual terms in
// the day of year, diurnal to terdiurnal local-time terms, longitude and UT
// terms, flux index f107). ut_s is the universal time in seconds, glat and
// glong geographic (deg, east), lt the local time (h). Keeps the Legendre
// functions of the last latitude and the harmonics of the last local time
// in the two caches it is handed.
void CIRA86(const ModelConstants&, LatitudeTerms& latitude_terms, LocalTimeTerms& local_time_terms, int32_t doy, float ut_s, float glat, float glong, float lt, float f107, float& tinf,
            float& t120, float& sigma);

// Neutral temperature at h: tinf - tlbd exp(-sigma z), with the
// geopotential height z = (h - 120) 6476.77 / (6356.77 + h);
// tlbd = tinf - T(120 km).
float TN(float h, float tinf, float tlbd, float sigma);

// dTN/dh at h, K/km.
float DTNDH(float h, float tinf, float tlbd, float sigma);

// Value at XSM1 of the tangent to the neutral profile TN_PARAMS at h:
// TN(h) + DTNDH(h) (XSM1 - h), K.
float TEDER(const TnParams&, float h);

// Regula falsi with interval subdivision: root x in [x1, x2] of
// fn(x) = target, with f1 = fn(x1), f2 = fn(x2). The tolerance eps grows
// tenfold every 21st evaluation, so the search always ends. An unbracketed
// target ((f1 - target)(f2 - target) > 0) sets failed and root := 0
// without calling fn.
void REGFA1(float x1, float x2, float f1, float f2, float eps, float target,
            const std::function<float(float)>& fn, bool& failed, float& root);

}  // namespace qor
