/*
 * Works out the numbers and wording of a linear axis without drawing anything: where it ends, how
 * far apart its ticks are and how each label reads. round_value_range picks a step through
 * value_step and widens the range to suit it, while sweep_step finds the step for a swept variable
 * from its span, so an end limited by cap_axis_end must be limited before that span is taken. The
 * resulting step then tells label how many decimals to show. No state is kept, but cap_axis_end,
 * round_value_range and axis_title change their caller's variables.
 */
#include "display/linear_axes.h"

#include <array>
#include <cmath>
#include <limits>

#include "display/graph_names.h"
#include "display/ticksteps.h"
#include "platform/io/format.h"

namespace qor::axes {

namespace {

namespace names = graph_names;

constexpr std::array<float, 3> ALTITUDE_CAPS = {1000.0f, 3000.0f, 2000.0f};  // km, windows 1..3

// Multiples of 0.025 need three decimals, and round_value_range keeps two.
constexpr int NEVER_CHOSEN = 3;   // TICKSTEPS entry 0.025 is not a value step
constexpr float MAX_STEPS = 13.0f;          // intervals of a value axis
constexpr float MAX_STEPS_WINDOW2 = 7.0f;   // of the temperature axis

// Spread of an equal-valued range: s for VMAX up to `upto` (inclusive).
struct Spread {
  float upto, s;
};
// The first entry that reaches VMAX wins, so the limits must ascend: 0.3 passes over 0.1 and takes
// 0.05 from the 0.5 entry. Above 500, SPREAD_ABOVE applies.
constexpr std::array<Spread, 8> SPREADS = {{
    {0.1f, 0.01f}, {0.5f, 0.05f}, {1.0f, 0.1f}, {5.0f, 0.5f},
    {10.0f, 1.0f}, {50.0f, 5.0f}, {100.0f, 10.0f}, {500.0f, 50.0f}}};
constexpr float SPREAD_ABOVE = 100.0f;

// Base step and multiplier of a swept variable's axis.
struct Sweep {
  std::string_view name;
  float base;
  int (*multiplier)(float span);
};
// Chosen so that one multiplication of the base 5 is enough at each limit: a span of 300 gets step
// 25 and 12 intervals, 600 gets 50 and 12, 1000 gets 100 and 10.
int altitude_multiplier(float span) { return span <= 300.0f ? 5 : span <= 600.0f ? 10 : span <= 1000.0f ? 20 : 50; }
int angle_multiplier(float span) { return span <= 180.0f ? 3 : 6; }
int hour_multiplier(float) { return 3; }
int sunspot_multiplier(float) { return 5; }
constexpr std::array<Sweep, 6> SWEEPS = {{
    {names::ALTITUDE, 5.0f, altitude_multiplier},
    {names::LATITUDE, 5.0f, angle_multiplier},
    {names::LONGITUDE, 5.0f, angle_multiplier},
    {names::UT_HOUR, 1.0f, hour_multiplier},
    {names::LT_HOUR, 1.0f, hour_multiplier},
    {names::SS_NUMBER, 5.0f, sunspot_multiplier},
}};
constexpr int MAX_SWEEP_STEPS = 12;
constexpr float LARGEST_SWEEP_STEP = 399.0f;

float round_two_decimals(float v) { return std::round(v * 100.0f) / 100.0f; }

// The value truncated toward zero, kept within 32 bits.
int32_t truncated(float v) {
  if (std::isnan(v)) return 0;
  // Compared in double because float cannot hold the largest 32-bit integer exactly.
  const double t = std::trunc(static_cast<double>(v));
  if (t <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (t >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(t);
}

}  // namespace

float altitude_cap(int W) { return ALTITUDE_CAPS.at(static_cast<std::size_t>(W - 1)); }

void cap_axis_end(float start, float& end, float cap) {
  // An axis that starts at or beyond the cap keeps its end, which would otherwise fall on or
  // before the start: with a cap of 1000, 0 to 1500 becomes 0 to 1000, but 1200 to 1500 stays.
  if (end > cap && cap > start) end = cap;
}

float value_step(float vmin, float vmax, int W) {
  const float limit = W == 2 ? MAX_STEPS_WINDOW2 : MAX_STEPS;
  for (int i = 1; i <= TICKSTEP_COUNT; ++i) {
    if (i == NEVER_CHOSEN) continue;
    // The first step in table order with few enough whole intervals is taken. Over a range of 100,
    // a step of 5 fails with 20 intervals; 10 passes with 10, though not in window 2, where the
    // limit is 7.
    if (std::trunc((vmax - vmin) / TICKSTEPS(i)) <= limit) return TICKSTEPS(i);
  }
  return TICKSTEPS(TICKSTEP_COUNT);
}

float round_value_range(float& vmin, float& vmax, int W) {
  if (vmax > vmin) {
    // Chosen from the range before it is widened, so the final axis can hold more intervals than
    // value_step counted.
    const float step = value_step(vmin, vmax, W);
    const float old_max = vmax, old_min = vmin;
    float top = std::round((old_max + step / 2.0f) / step) * step;
    // Keeps at least half a step free above the largest value. With step 10, 12 to 87 first gives
    // a top of 90, only 3 away, so it becomes 100; the bottom of 10 is only 2 away and drops to 0.
    if (top - old_max < step / 2.0f) top += step;
    float bottom = std::trunc(old_min / step) * step;
    if (old_min - bottom < step / 2.0f) bottom -= step;
    if (bottom < 0.0f) bottom = 0.0f;
    vmax = round_two_decimals(top);
    vmin = round_two_decimals(bottom);
    return step;
  }
  float s = SPREAD_ABOVE;
  for (const Spread& sp : SPREADS)
    if (vmax <= sp.upto) {
      s = sp.s;
      break;
    }
  // Equal ends would give a scale without width. A lone 0.3 becomes 0.25 to 0.35 with step 0.01,
  // always a tenth of the new width; this branch does not hold the lower end at 0.
  vmin -= s;
  vmax += s;
  return (vmax - vmin) * 0.1f;
}

float sweep_step(std::string_view name, float span) {
  const Sweep* sweep = &SWEEPS.back();  // any other name steps as the sunspot number
  for (const Sweep& s : SWEEPS)
    if (trim_right(name) == s.name) sweep = &s;
  float step = sweep->base;
  const int multiplier = sweep->multiplier(span);
  // A longitude span of 360 has 72 intervals at step 5, so the step is multiplied by 6 to 30,
  // which leaves 12. A step that passes LARGEST_SWEEP_STEP ends the search and is returned as it
  // stands.
  while (std::trunc(span / step) > MAX_SWEEP_STEPS) {
    step *= static_cast<float>(multiplier);
    if (step > LARGEST_SWEEP_STEP) break;
  }
  return step;
}

std::string label(float v, float step, Label which) {
  // Form by the step's decade: below 0.1, 0.1 to 1, 1 to 10, 10 and more.
  const int decade = step < 0.1f ? 0 : step < 1.0f ? 1 : step < 10.0f ? 2 : 3;
  std::string_view form = "I";
  switch (which) {
    case Label::value_ends:
    case Label::vertical: {
      constexpr std::array<std::string_view, 4> plain = {"(F6.2)", "(F6.1)", "I", "I"};
      constexpr std::array<std::string_view, 4> quarter = {"(F6.3)", "(F6.2)", "(F6.1)", "I"};
      constexpr std::array<float, 4> quarters = {0.025f, 0.25f, 2.5f, 0.0f};
      // Quarter steps need one decimal more than their decade: at step 2.5 the label 7.5 would be
      // cut to 7 by the integer form. The match is exact, and the 0 in the last place never
      // matches because that decade starts at 10.
      form = step == quarters[decade] ? quarter[decade] : plain[decade];
      break;
    }
    case Label::sweep_ends: form = "I"; break;
    case Label::horizontal_grid: {
      constexpr std::array<std::string_view, 4> grid = {"(F6.1)", "(F6.1)", "I", "I"};
      form = grid[decade];
      break;
    }
    case Label::vertical_contour: {
      constexpr std::array<std::string_view, 4> contour = {"(F6.2)", "(F6.1)", "I", "I"};
      form = contour[decade];
      break;
    }
  }
  Text<6> text;
  if (form == "I") {
    write_text(text, "(I6)", {truncated(v)});
  } else {
    write_text(text, form, {v});
  }
  std::string s = text.str();
  const std::size_t first = s.find_first_not_of(' ');
  // The form may leave out the zero before the point: "   .50" gets it in the blank before the
  // point, and a text that starts with the point is lengthened by one character.
  if (first != std::string::npos && s[first] == '.') {
    if (first > 0) {
      s[first - 1] = '0';
    } else {
      s.insert(s.begin(), '0');
    }
  }
  return std::string(trim(s));
}

std::string axis_title(Text<45>& name, int32_t jmag) {
  if (name == names::ALL_IONS) return "ION PERCENTAGE (%)";
  for (std::string_view ion : names::SINGLE_IONS)
    if (name == ion) return std::string(trim(ion)) + " (%)";
  const std::string_view v = name.view();
  if (v.substr(0, 4) == "LATI" || v.substr(0, 4) == "LONG") {
    // The new name is built in full before it is assigned, because v looks into name's own text. A
    // second call finds neither "LATI" nor "LONG" at the front, so the prefix is not added twice.
    name = std::string(jmag == 0 ? "GEOGRAPHIC " : "MAGNETIC ") + std::string(v);
    return std::string(name.view());
  }
  return std::string(name.view());
}

}  // namespace qor::axes
