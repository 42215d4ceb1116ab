#include "app/grid_eval.h"

#include <cmath>
#include <span>

#include "app/debug_trace.h"
#include "app/progress.h"
#include "app/run_log.h"
#include "app/run_setup.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "dialogs/error_dialog.h"
#include "model/blocks.h"
#include "model/calendar.h"
#include "model/fof2_maps.h"
#include "model/geomag.h"
#include "model/ion_dys.h"
#include "model/ion_standard.h"
#include "model/layer_params.h"
#include "model/markers.h"
#include "model/neutral_temp.h"
#include "model/profile.h"
#include "model/solar_indices.h"
#include "model/storm.h"
#include "model/sun.h"
#include "model/tec_tilt.h"
#include "model/temperatures.h"
#include "model/topside.h"

namespace qor {
namespace {

// A loop over one quantity's integer grid: start, start + step, ... end;
// a quantity that does not vary makes one pass at NOT_VARYING.
template <typename Body>
int32_t for_grid(int32_t q, Body body) {
  GridRange g = grid_range(q);
  const int32_t step = g.step > 0 ? g.step : 1;
  int32_t counter = g.start;
  for (int32_t n = g.count(); n > 0; --n, counter += step)
    if (int32_t stop = body(counter)) return stop;
  return 0;
}

// Value of a quantity at its loop counter: the fixed setting when its range
// is NOT_VARYING, else the counter times the size of a grid unit (0.1 deg,
// 0.01 h, 1 km). A range whose ends truncate to the same integer still
// names its one value, which the dialog's disabled box does not hold.
float grid_value(int32_t counter, float fixed, float unit) {
  return counter == NOT_VARYING ? fixed : static_cast<float>(counter) * unit;
}

// Records a value of plot variable 1 or 2 when `code` names it.
void record_plot_value(std::string_view code, float value) {
  if (VAR1CODE == code) POINTOUT.XVAR1 = value;
  if (VAR2CODE == code) POINTOUT.XVAR2 = value;
}

float density_of(float fo) { return 1.24E10f * fo * fo; }  // m^-3 of a plasma frequency in MHz

// The layer chain of one location, time and solar activity. A slot holding
// NOT_NEEDED skips its routine; the chain ends once the selected topic-1
// item's value is found. Returns 0, or the number of the failed check.
int32_t layer_chain() {
  PeakParams& p = PEAK_PARAMS;
  ModelOptions& o = MODEL_OPTIONS;
  float& r1 = POINTOUT.RESULTS(1);
  const int32_t item = SETTINGS.TOPIC_TYPE(1);
  r1 = NO_RESULT;

  if (p.foE != NOT_NEEDED) {
    GET_FOE(p.foE);
    p.NME = density_of(p.foE);
    if (item == 10) { r1 = p.foE; return 0; }
  }
  if (p.hmE != NOT_NEEDED) {
    GET_HME(p.hmE);
    if (item == 11) { r1 = p.hmE; return 0; }
  }
  if (p.foF2 != NOT_NEEDED) {
    GET_FOF2(o.LAYER_OPT, p.foF2);
    p.FOF2_QUIET = p.foF2;
    STORM_MODEL(o.LAYER_OPT(11));
    p.NMF2 = density_of(p.foF2);
    if (p.foE >= p.foF2) return 130;
    if (item == 3) { r1 = p.foF2; return 0; }
  }
  if (p.hmF2 != NOT_NEEDED) {
    GET_HMF2(p.foE, p.FOF2_QUIET, p.hmF2);
    if (p.hmE >= p.hmF2) return 131;
    if (item == 4) { r1 = p.hmF2; return 0; }
  }
  if (p.B0 != NOT_NEEDED) {
    GET_B0(o.LAYER_OPT(3), p.hmF2, p.B0, p.B0_THICK);
    if (item == 5) { r1 = p.B0; return 0; }
  }
  if (p.B1 != NOT_NEEDED) {
    GET_B1(o.LAYER_OPT(4), p.B1);
    if (item == 6) { r1 = p.B1; return 0; }
  }
  if (p.foF1 != NOT_NEEDED) {
    GET_FOF1(p.foE, p.foF1, p.foF2, p.F1REG);
    const float typed = SETTINGS.TYPED_FOF1;
    if (typed != NOT_GIVEN && typed != 0.0f) GET_F1_PROBABILITY(o.LAYER_OPT(12));
    p.NMF1 = density_of(p.foF1);
    if (p.F1REG && p.foE >= p.foF1) return 132;
    if (p.F1REG && p.foF1 >= p.foF2) return 133;
    if (item == 7) {
      if (p.F1REG) r1 = p.foF1;
      return 0;
    }
  }
  p.hmF1 = 0.0f;
  if (p.C1 != NOT_NEEDED || p.D1F1 != NOT_NEEDED) {
    GET_C1D1(p.F1REG, p.C1, p.D1F1);
    if (item == 9) {
      if (p.F1REG) r1 = o.LAYER_OPT(5) == 1 ? p.D1F1 : p.C1;
      return 0;
    }
  }
  debug_layers();
  EValley& v = E_VALLEY;
  GET_VALLEY(v.WIDTH, v.DEPTH, v.E);
  debug_valley();
  if (item == 12) { r1 = v.WIDTH; return 0; }
  if (item == 13) { r1 = v.DEPTH; return 0; }

  p.HEF = p.hmE + v.WIDTH;
  if (p.HEF >= p.hmF2) {
    v.WIDTH = 0.0f;
    p.HEF = p.hmE;
  }
  CAL_HMF1(p.F1REG, p.NMF2, p.hmF2, p.B0, p.B1, p.NMF1, p.hmF1);
  if (p.hmF1 <= p.HEF) return 134;
  if (item == 8) {
    if (p.F1REG) r1 = p.hmF1;
    return 0;
  }
  F1Shape& f = F1_SHAPE;
  CAL_HST_HZ_T(o.LAYER_OPT(5), p.F1REG, p.hmF2, p.NMF1, p.hmF1, p.NME, p.HEF, f.HST, f.HZ, f.T);
  GET_D_PARA();
  GET_TOP_PARA(o.LAYER_OPT(10));
  debug_topside();
  return 0;
}

// Solar indices of one pass of the sunspot-number loop. Returns 0, or the
// message of an index error (-1 for an error without one).
int32_t solar_indices(int32_t counter) {
  SolarIndex& si = SOLAR_INDEX;
  if (counter == NOT_VARYING) {
    if (si.SSN_STATUS.equals_exactly(INDEX_STATUS.USER_INPUT)) {
      for (int i = 1; i <= 3; ++i) {
        si.RZAR(i) = si.SSN_USER;
        si.ARIG(i) = si.IG_USER;
      }
    } else {
      int32_t ierr = 0;
      GET_SOLAR_ACTIVITY(ierr);
      if (ierr == 1) return 503;
      if (ierr == 2) return 504;
      if (ierr > 0) return -1;
    }
  } else {
    si.SSN_USER = static_cast<float>(counter);
    si.SSN_STATUS = INDEX_STATUS.VARIABLE;
    si.IG_STATUS = INDEX_STATUS.VARIABLE;
    record_plot_value("SS", si.SSN_USER);
    const float R = si.SSN_USER;
    float ig = (1.4683266f - 0.0026769089f * R) * R - 12.349154f;
    if (ig > 187.4f) ig = 187.4f;
    for (int i = 1; i <= 3; ++i) {
      si.RZAR(i) = R;
      si.ARIG(i) = ig;
    }
  }
  si.RSSN = si.RZAR(3);
  si.RSAT = si.ARIG(3);
  si.COV = 63.75f + si.RSSN * (0.728f + 0.00089f * si.RSSN);
  si.COVSAT = si.COV > 188.0f ? 188.0f : si.COV;
  debug_solar();
  return 0;
}

// Topic-1 value at one height (step 5 of an altitude pass); `height` may
// be replaced by the tilt's middle of the F layer.
void topic1_at(float& height, const int32_t counters[6]) {
  float& r1 = POINTOUT.RESULTS(1);
  const int32_t item = SETTINGS.TOPIC_TYPE(1);
  const bool ne_item = item == 1 || item == 2 || item == 18 || item == 19;
  // A height the user did not give stands for the tilt's middle of the F
  // layer; the density has no height then.
  const bool outside = height == NOT_GIVEN ? (item == 1 || item == 2)
                                           : height < ALT_LIMITS.NE_HMIN || height > ALT_LIMITS.NE_HMAX;
  if (outside) {
    if (ne_item) r1 = NO_RESULT;
    return;
  }
  if (item == 18 || item == 19) {
    float tilt = 0.0f, azimuth = 0.0f;
    CAL_TILT(height, tilt, azimuth);
    r1 = item == 18 ? tilt : azimuth;
  } else if (item == 1 || item == 2) {
    const float ne = XE(MODEL_OPTIONS.LAYER_OPT, height);  // m^-3
    r1 = std::round(ne / 1.0E6f);                         // 1/cm^3, halves away from zero
    if (ne < 0.0f) debug_negative_density(counters);
    if (item == 2 && r1 > 0.0f) r1 = std::sqrt(r1 / 12400.0f);  // plasma frequency, MHz
  }
  if (r1 <= 0.0f) r1 = NO_RESULT;
}

void temperatures_at(float height) {
  Array1<float, 11>& r = POINTOUT.RESULTS;
  const int32_t item = SETTINGS.TOPIC_TYPE(2);
  r(2) = r(3) = r(4) = NO_RESULT;
  if (!(height >= ALT_LIMITS.TEMP_HMIN && height <= ALT_LIMITS.TEMP_HMAX) || item < 1 || item > 4) return;
  const TnParams& tn = TN_PARAMS;
  float Tn = TN(height, tn.TEXOS, tn.TLBDH, tn.SIGMA);
  float Ti = Tn;
  if (height >= TI_PROFILE.TI_BASE_H) Ti = TI(height);
  float Te = ELTE(height);
  if (Ti < Tn) Ti = Tn;
  if (Te < Ti) Te = Ti;
  if (item == 1 || item == 2) r(2) = Tn;
  if (item == 1 || item == 3) r(3) = Ti;
  if (item == 1 || item == 4) r(4) = Te;
}

void ions_at(float height) {
  Array1<float, 11>& r = POINTOUT.RESULTS;
  const int32_t item = SETTINGS.TOPIC_TYPE(3);
  for (int k = 5; k <= 11; ++k) r(k) = NO_RESULT;
  if (!(height >= ALT_LIMITS.ION_HMIN && height <= ALT_LIMITS.ION_HMAX)) return;
  Array1<float, 7> pct;
  for (float& x : pct) x = NO_RESULT;
  if (MODEL_OPTIONS.ION_OPT == 2) {
    IONCOM_NEW(height, SUN_GEOMETRY.XHI, GEOMAG_COORDS.GLATI, SOLAR_INDEX.COV, TIME_SEASON.SEAMON, pct);
  } else {
    IonParams& ip = ION_PARAMS;
    pct(1) = RPID(height, ip.OPLUS_REF_H, ip.OPLUS_REF_PCT, ip.OPLUS_NSTEP, std::span<const float>(ip.OPLUS_SLOPE.data(), 5),
                  std::span<const int32_t>(ip.OPLUS_WIDTH.data(), 4), std::span<const float>(ip.OPLUS_STEP_H.data(), 4));
    pct(6) = RPID(height, ip.O2PLUS_REF_H, ip.O2PLUS_REF_PCT, 2, std::span<const float>(ip.O2PLUS_SLOPE.data(), 3),
                  std::span<const int32_t>(ip.O2PLUS_WIDTH.data(), 2), std::span<const float>(ip.O2PLUS_STEP_H.data(), 2));
    RDHHE(height, ip.ION_SPLIT_H, pct(1), pct(6), ip.NO_RATIO, 10.0f, pct(2), pct(4));
    pct(5) = RDNO(height, ip.ION_SPLIT_H, pct(6), pct(1), ip.NO_RATIO);
  }
  for (int k = 1; k <= 7; ++k)
    if (item < 2 || item > 7 || k == item - 1) r(k + 4) = pct(k);
}

void update_ranges() {
  const Array1<float, 11>& r = POINTOUT.RESULTS;
  auto widen = [](int t, float v) {
    if (v < VMIN(t)) VMIN(t) = v;
    if (v > VMAX(t)) VMAX(t) = v;
  };
  if (r(1) > 1.0E-4f) widen(1, r(1));
  for (int k = 2; k <= 4; ++k)
    if (r(k) > 0.1f) widen(2, r(k));
  for (int k = 5; k <= 11; ++k)
    if (r(k) > 0.001f) widen(3, r(k));
}

// One pass of the altitude loop: the height-dependent values, the result
// line and the progress display.
void altitude_pass(int32_t counters[6], bool batch_mode) {
  Array1<float, 11>& r = POINTOUT.RESULTS;
  const Settings& s = SETTINGS;
  const int32_t item = s.TOPIC_TYPE(1);
  const int32_t topside = MODEL_OPTIONS.LAYER_OPT(10);

  if (item == 20) r(1) = PEAK_PARAMS.HEF;
  bool height_values = true;
  if (item == 14 || item == 15 || item == 16) {
    float total = 0, top = 0, bottom = 0, running = 0;
    if (topside == 3) {
      CAL_VORTEC(total, top, bottom);
    } else {
      float end = 1500.0f;
      CAL_TEC(50.0f, end, total, top, bottom, running);
    }
    r(1) = item == 14 ? total : item == 15 ? bottom : top;
  } else if (item == 17) {
    float total = 0, top = 0, bottom = 0, running = 0;
    CAL_TEC(50.0f, SETTINGS.fixedHEIGHT, total, top, bottom, running);  // caps fixedHEIGHT at 1500
    r(1) = running;
    height_values = false;
  }
  if (height_values) {
    float height = grid_value(counters[5], s.fixedHEIGHT, 1.0f);
    record_plot_value("AL", height);
    if (item > 0) topic1_at(height, counters);
    if (s.TOPIC_TYPE(2) > 0) temperatures_at(height);
    if (s.TOPIC_TYPE(3) > 0) ions_at(height);
  }

  ++NDONE;
  update_ranges();
  write_result_line(batch_mode);
  advance_progress();
}

}  // namespace

int32_t evaluate_grid(bool batch_mode) {
  Settings& s = SETTINGS;
  GeomagCoords& gm = GEOMAG_COORDS;
  TimeSeason& ts = TIME_SEASON;
  NDONE = 0;
  int32_t counters[6] = {};
  float glat = 0, glon = 0, mlat = 0, mlon = 0;  // the point in both systems

  int32_t stop = for_grid(loop::LATITUDE, [&](int32_t lat_c) {
    counters[0] = lat_c;
    const float lat = grid_value(lat_c, s.XLAT, 0.1f);
    (s.JMAG == 0 ? gm.GLATI : gm.MLATI) = lat;
    record_plot_value("LA", lat);
    return for_grid(loop::LONGITUDE, [&](int32_t lon_c) {
      counters[1] = lon_c;
      const float lon = grid_value(lon_c, s.XLONG, 0.1f);
      (s.JMAG == 0 ? gm.GLONG : gm.MLONG) = lon;
      record_plot_value("LO", lon);
      if (s.JMAG == 0) {
        glat = gm.GLATI;
        glon = gm.GLONG;
        while (glon < 0.0f) glon += 360.0f;
      } else {
        mlat = gm.MLATI;
        mlon = gm.MLONG;
        while (mlon < 0.0f) mlon += 360.0f;
      }
      CAL_GEOMAG(s.JMAG, glat, glon, mlat, mlon);
      gm.GLATI = glat;
      gm.GLONG = glon;
      gm.MLATI = mlat;
      gm.MLONG = mlon;
      debug_location();
      return for_grid(loop::UT, [&](int32_t ut_c) {
        counters[2] = ut_c;
        ts.UT = grid_value(ut_c, s.UTHOUR, 0.01f);
        record_plot_value("UT", ts.UT);
        if (VAR1CODE == "TI") POINTOUT.XVAR1 = ts.UT;
        return for_grid(loop::LT, [&](int32_t lt_c) {
          counters[3] = lt_c;
          ts.LT = grid_value(lt_c, s.LTHOUR, 0.01f);
          record_plot_value("LT", ts.LT);
          if (s.UTDATE(1) == 0) {
            LT_UT_HOUR(glon, ts.UT, ts.LT);
            LT_UT_DATE(glon, ts.IYEAR, ts.MONTH, ts.IDAY_MON, ts.IDAY_YEAR, ts.UT, ts.LYEAR, ts.LMONTH,
                       ts.LDAY_MON, ts.LDAY_YEAR, ts.LT);
          }
          if (s.LTDATE(1) == 0) {
            UT_LT_HOUR(glon, ts.UT, ts.LT);
            UT_LT_DATE(glon, ts.IYEAR, ts.MONTH, ts.IDAY_MON, ts.IDAY_YEAR, ts.UT, ts.LYEAR, ts.LMONTH,
                       ts.LDAY_MON, ts.LDAY_YEAR, ts.LT);
          }
          // A single location given in local time has its UT hour only now;
          // the UT loop recorded the unset UTHOUR.
          if (VAR1CODE == "TI") POINTOUT.XVAR1 = ts.UT;
          CAL_SEASON();
          debug_time();
          CAL_FACTORTTT();
          CAL_ZENITH(glat, glon);
          E_VALLEY.VALLEY_NIGHT = SUN_GEOMETRY.NIGHT_TIME;
          debug_zenith();
          return for_grid(loop::SSN, [&](int32_t ssn_c) {
            counters[4] = ssn_c;
            if (int32_t err = solar_indices(ssn_c)) return err;
            if (s.TOPIC_TYPE(1) > 0)
              if (int32_t check = layer_chain()) return check;
            debug_layer_end();
            if (s.TOPIC_TYPE(2) > 0) {
              CAL_TEMPERATURE_PARA();
              debug_temperature();
            }
            if (s.TOPIC_TYPE(3) > 0) {
              CAL_COMPOSITION_PARA();
              debug_composition();
            }
            return for_grid(loop::ALTITUDE, [&](int32_t alt_c) {
              counters[5] = alt_c;
              altitude_pass(counters, batch_mode);
              return 0;
            });
          });
        });
      });
    });
  });
  if (stop != 0) return stop;

  write_trailer();
  reset_progress();
  rewind_log();
  NDONE = 0;
  return 0;
}

}  // namespace qor
