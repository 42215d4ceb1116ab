// Fits one level of a numerical map onto a climatology by weighted least
// squares over a global grid.
//
// Samples: latitudes -88.75 .. 88.75 deg in steps of 2.5, east longitudes
// 0 .. 355 in steps of 5, each point weighted by cos(latitude) (its share of
// the sphere), and N_UT = 48 universal times spaced evenly over 24 h. The
// modified dip of each point is the model's own (FIELDG at 300 km).
//
// With evenly spaced UT and one weight per point the time functions are
// orthogonal over the samples, so the least-squares problem separates: the
// diurnal Fourier coefficients of the climatology at each point (a discrete
// Fourier transform over the 48 times, exact for harmonics below 24) are
// fitted by the geographic functions, one right-hand side per time term,
// all through one QR factorisation of the geographic design matrix.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qor::demo {

// Climatology value at (modip, lat, lon) in degrees and UT in hours.
using Climatology = std::function<double(double modip, double lat, double lon, double ut)>;

struct MapShape {
  int harmonics;                      // diurnal harmonics H
  std::span<const int32_t> degrees;   // degree table of the geographic functions
};

// A sample point of the fit grid with its modified dip.
struct SamplePoint {
  double lat, lon, modip, weight;
};
const std::vector<SamplePoint>& fit_grid();

// Coefficients of one level, (2H+1) x m values, time term fastest, in
// single precision as the files hold them.
std::vector<float> fit_map(const MapShape& shape, const Climatology& climatology);

// The fitted series at one point (sums in double precision).
double evaluate_map(const MapShape& shape, std::span<const float> coef, double modip, double lat,
                    double lon, double ut);

struct FitError {
  double rms = 0;  // area-weighted root-mean-square difference
  double max = 0;  // largest absolute difference
};
// Differences between the series and the climatology at points between the
// fit samples (latitudes offset by 1.25 deg, longitudes by 2.5 deg, 24 UT
// offset by half an hour), series minus climatology.
FitError fit_error(const MapShape& shape, std::span<const float> coef, const Climatology& climatology);

}  // namespace qor::demo
