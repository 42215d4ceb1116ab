// The demonstration climatology of foF2 that the delivered URSI coefficient
// files are fitted to. A simple, smooth description of the F2
// peak, not a measured one:
//
//   LT   = UT + lon/15                                   local time, h
//   dec  = 23.44 sin(360 (doy - 80) / 365.25)           sun's declination on
//                                                        the 15th of the month
//   c(L) = sin(lat) sin(dec) + cos(lat) cos(dec) cos(15 (LT - 12 - L))
//          cosine of the solar zenith angle at local time LT - L
//   c    = smax(c(0), c(LAG)), smax(a, b) = (a + b + sqrt((a - b)^2 + 0.01))/2:
//          the layer builds up with the rising sun and decays behind the
//          setting sun, LAG = 1.5 h
//   D    = (c + sqrt(c^2 + 0.2^2)) / 2                   smooth daylight
//                                                        measure, 0.01 .. 1
//
//   foF2 = [fN + (fD - fN) D^0.8 + A] T                  MHz
//     fN = 2.4 + 1.4 x/100                               night-time floor
//     fD = 6.5 + 4.5 x/100                               overhead-sun value
//     A  = a E(LT) [g(mu - mc) + g(mu + mc) - 0.6 g(mu)] equatorial anomaly:
//          crests at +-mc = 19 deg of modified dip mu, trough at the dip equator,
//          g(u) = exp(-(u/7)^2), E(LT) = exp(-((LT - 15.5)/3.5)^2) (LT
//          distance taken on the circle), a = 1.3 (1.2 + 2.0 x/100)
//     T  = 1 - 0.3 exp(-((|mu| - 60)/6)^2) N             night-time
//          mid-latitude trough, N = (1 - tanh((c + 0.1)/0.1)) / 2
//   with x the activity index IG (levels 0 and 100).
#pragma once

namespace qor::demo {

// Angles in degrees (modified dip, geographic latitude, east longitude),
// UT in hours, month 1..12, x the activity index IG.
double foF2_climatology(int month, double modip, double lat, double lon, double ut, double x);

}  // namespace qor::demo
