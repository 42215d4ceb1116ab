// F2 bottomside thickness B0 and shape B1.
#include <cmath>

#include "model/profile/topside.h"
#include "model/profile/transition.h"

namespace qor {

namespace {

// B0 (km) by modip node (0, 18, 45 deg), sunspot level (10, 100),
// day/night, northern season 1..4.
constexpr float kB0Table[3][2][2][4] = {
    {{{201, 210, 192, 199}, {68, 61, 68, 67}}, {{240, 245, 233, 230}, {80, 83, 71, 65}}},
    {{{108, 142, 110, 77}, {65, 81, 68, 75}}, {{124, 164, 120, 96}, {98, 100, 94, 112}}},
    {{{78, 94, 81, 65}, {81, 84, 81, 70}}, {{102, 127, 109, 81}, {87, 91, 88, 78}}},
};

// Modip + 90 of the nodes -45, -18, 0, 18, 45 deg; transition width 3 deg.
constexpr float kNodeCentre[5] = {45.0f, 72.0f, 90.0f, 108.0f, 135.0f};
constexpr float kNodeWidth = 3.0f;

}  // namespace

// Option 1 interpolates the table, 2 works from a height ratio and 3 takes the user's value; other
// options leave B0 as the caller set it. Only option 2 gives a nonzero thickness.
void GET_B0(const ModelContext& m, int32_t option, float hmF2, float& B0, float& thickness) {
  const ExpLimit& EXP_LIMIT = m.fixed.EXP_LIMIT;
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  thickness = 0.0f;
  const TimeSeason& t = TIME_SEASON;
  const SunGeometry& s = SUN_GEOMETRY;
  switch (option) {
    case 1:
      B0 = B0_98(EXP_LIMIT, t.LT, s.SAX, s.SUX, t.SEASON_NORTH, SOLAR_INDEX.RSSN, GEOMAG_COORDS.GLONG,
                 GEOMAG_COORDS.MODIP);
      break;
    case 2: {  // Gulyaeva: thickness = hmF2 - h0.5 = (1 - ratio) hmF2
      float sx = 0.0f, g = 0.0f;
      ROGUL(MODEL_CONSTANTS, t.SEADAY, s.XHI, sx, g);
      // Night replaces the ratio from ROGUL with one that falls with height: hmF2 = 300 gives g =
      // 0.835, a thickness of 49.5 km and B0 of about 65.5 km.
      if (s.NIGHT_TIME) g = 0.91f - hmF2 / 4000.0f;
      thickness = (1.0f - g) * hmF2;
      B0 = thickness / 0.755566f;
      break;
    }
    case 3:
      B0 = MODEL_OPTIONS.B0_USER;
      break;
    default:
      break;
  }
}

float B0_98(const ExpLimit& EXP_LIMIT, float hour, float sunrise, float sunset, int32_t season, float r, float lon,
            float modip) {
  // Opposite season, wrapped into 1 to 4: 1 gives 3, and 4 gives 6, then 2.
  int32_t south = season + 2;
  if (south > 4) south -= 4;
  // B0 of node j (0, 1, 2) in season s, linear in r between 10 and 100,
  // joined from day to night by HPOL.
  auto node_value = [&](int j, int32_t s) {
    auto level = [&](int dn) {
      // r is not clamped, so values outside 10 to 100 extrapolate along the same line. Node 0,
      // season 1 by day at r = 55 gives 201 + 45 * 39 / 90 = 220.5 km.
      const float b10 = kB0Table[j][0][dn][s - 1], b100 = kB0Table[j][1][dn][s - 1];
      return b10 + (r - 10.0f) * (b100 - b10) / 90.0f;
    };
    return HPOL(EXP_LIMIT, hour, level(0), level(1), sunrise, sunset, 1.0f, 1.0f);
  };
  const bool south_at_equator = lon > 200.0f && lon < 320.0f;
  const float q[5] = {
      node_value(2, south), node_value(1, south), node_value(0, south_at_equator ? south : season),
      node_value(1, season), node_value(2, season)};
  // Slopes between the nodes (per degree of modip), 0 beyond +-45.
  const float d[6] = {0.0f, (q[1] - q[0]) / 27.0f, (q[2] - q[1]) / 18.0f, (q[3] - q[2]) / 18.0f,
                      (q[4] - q[3]) / 27.0f, 0.0f};
  const float z = modip + 90.0f;
  float b0 = q[0];
  // Each step adds the change of slope at one node, smoothed, so the curve rounds the corners
  // rather than meeting every node value exactly. Subtracting the transition at z = 0 makes b0
  // equal q[0] there.
  for (int i = 0; i < 5; ++i)
    b0 += (d[i + 1] - d[i]) * kNodeWidth *
          (EPTR(EXP_LIMIT, z, kNodeWidth, kNodeCentre[i]) - EPTR(EXP_LIMIT, 0.0f, kNodeWidth, kNodeCentre[i]));
  return b0;
}

void ROGUL(const ModelConstants& MODEL_CONSTANTS, int32_t day, float chi, float& sx, float& ratio) {
  // sx lies between 1 and 3 and moves the centre of the ratio's transition, 20 * sx, between 20
  // and 60 deg. The ratio stays between 0.6 and 0.8 and is 0.7 at the centre.
  sx = 2.0f - std::cos(static_cast<float>(day) * MODEL_CONSTANTS.DAY_TO_RAD);
  ratio = 0.8f - 0.2f / (1.0f + std::exp((chi - 20.0f * sx) / 15.0f));
}

// Options 2 and 3 both take the user's value; any option outside 1 to 3 leaves B1 unchanged.
void GET_B1(const ModelContext& m, int32_t option, float& B1) {
  const ExpLimit& EXP_LIMIT = m.fixed.EXP_LIMIT;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  if (option == 1)
    B1 = HPOL(EXP_LIMIT, TIME_SEASON.LT, 1.9f, 2.6f, SUN_GEOMETRY.SAX, SUN_GEOMETRY.SUX, 1.0f, 1.0f);
  else if (option == 2 || option == 3)
    B1 = MODEL_OPTIONS.B1_USER;
}

}  // namespace qor
