#include "model/peaks/fof2_maps.h"

#include "model/files/coefficient_files.h"
#include "model/markers.h"
#include "model/model_state.h"

namespace qor {

namespace {

// Mixed set c = (1 - x/100) a(level 1) + (x/100) a(level 2), n values a level.
void mix_levels(const float* raw, int n, float x, float* mixed) {
  const float w = x / 100.0f;
  for (int i = 0; i < n; ++i) mixed[i] = (1.0f - w) * raw[i] + w * raw[n + i];
}

// The month whose middle (the 15th, the 14th of February) lies on the other
// side of the date: the previous month before the middle, else the next.
bool before_middle(const TimeSeason& T) {
  return T.IDAY_MON < (T.MONTH == 2 ? 14 : 15);
}

int32_t neighbour_month(const TimeSeason& T) {
  const int32_t m = T.MONTH;
  if (before_middle(T)) return m == 1 ? 12 : m - 1;
  return m == 12 ? 1 : m + 1;
}

// Day value from the month's value va and the neighbour's vb (weight ttt).
float mix_days(const TimeSeason& T, float va, float vb) {
  const float ttt = T.ttt;
  return before_middle(T) ? (va - vb) * ttt + vb : (vb - va) * ttt + va;
}

}  // namespace

void GET_FOF2(const ModelContext& m, const Array1<int32_t, 12>& LAYER_OPT, float& foF2) {
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  if (MODEL_OPTIONS.FOF2_USER != NOT_GIVEN) {
    foF2 = MODEL_OPTIONS.FOF2_USER;
    return;
  }
  // Tags hold the family (2 CCIR, 1 URSI), so that any other list value
  // than 2 reads the URSI files once, as the value 1 does.
  const int32_t choice = LAYER_OPT(1) == 2 ? 2 : 1;
  const CoeffFamily family = choice == 2 ? CoeffFamily::CCIR : CoeffFamily::URSI;
  const int32_t months[2] = {TIME_SEASON.MONTH, neighbour_month(TIME_SEASON)};
  const float ig[2] = {SOLAR_INDEX.ARIG(1), SOLAR_INDEX.ARIG(2)};

  Fof2Cache& c = m.caches.fof2_maps;
  bool remix = !c.mixed_ok;
  for (int s = 0; s < 2; ++s) {
    Fof2Cache::Slot& slot = c.slot[s];
    if (slot.choice != choice || slot.month != months[s]) {
      c.mixed_ok = false;  // a stop while reading leaves the sets to be remixed
      read_coefficient_file(m.caches.coefficient_buffers, family, months[s], slot.f2, family == CoeffFamily::CCIR ? slot.fm3 : nullptr);
      slot.choice = choice;
      slot.month = months[s];
      remix = true;
    }
    if (c.ig[s] != ig[s]) remix = true;
  }
  if (remix) {
    c.diurnal.valid = false;
    for (int s = 0; s < 2; ++s) {
      c.ig[s] = ig[s];
      mix_levels(c.slot[s].f2, F2_MIXED, ig[s], c.mixed[s]);
    }
    c.mixed_ok = true;
  }
  const GeomagCoords& G = GEOMAG_COORDS;
  const float* const sets[2] = {c.mixed[0], c.mixed[1]};
  float f[2];
  FOUT(MODEL_CONSTANTS, G.MODIP, G.GLATI, G.GLONG, TIME_SEASON.UT, sets, c.diurnal, m.caches.map_point_terms, f);
  foF2 = mix_days(TIME_SEASON, f[0], f[1]);
}

void GET_HMF2(const ModelContext& m, float foE, float foF2, float& hmF2) {
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  if (MODEL_OPTIONS.HMF2_USER < NOT_GIVEN) {
    hmF2 = MODEL_OPTIONS.HMF2_USER;
    return;
  }
  const int32_t months[2] = {TIME_SEASON.MONTH, neighbour_month(TIME_SEASON)};
  const float rz[2] = {SOLAR_INDEX.RZAR(1), SOLAR_INDEX.RZAR(2)};

  Hmf2Cache& c = m.caches.hmf2_maps;
  bool remix = !c.mixed_ok;
  for (int s = 0; s < 2; ++s) {
    Hmf2Cache::Slot& slot = c.slot[s];
    if (slot.month != months[s]) {
      c.mixed_ok = false;
      read_coefficient_file(m.caches.coefficient_buffers, CoeffFamily::CCIR, months[s], slot.f2, slot.fm3);
      slot.month = months[s];
      remix = true;
    }
    if (c.rz[s] != rz[s]) remix = true;
  }
  if (remix) {
    c.diurnal.valid = false;
    for (int s = 0; s < 2; ++s) {
      c.rz[s] = rz[s];
      mix_levels(c.slot[s].fm3, FM3_MIXED, rz[s], c.mixed[s]);
    }
    c.mixed_ok = true;
  }
  const GeomagCoords& G = GEOMAG_COORDS;
  const float* const sets[2] = {c.mixed[0], c.mixed[1]};
  float mm[2];
  XMOUT(MODEL_CONSTANTS, G.MODIP, G.GLATI, G.GLONG, TIME_SEASON.UT, sets, c.diurnal, m.caches.map_point_terms, mm);
  hmF2 = HMF2ED(GEOMAG_COORDS.DIP_LAT, SOLAR_INDEX.RSSN, foF2 / foE, mix_days(TIME_SEASON, mm[0], mm[1]));
}

}  // namespace qor
