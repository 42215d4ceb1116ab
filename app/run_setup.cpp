#include "app/run_setup.h"

#include <utility>

#include "app/run_values.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/markers.h"

namespace qor {

int32_t GridRange::count() const {
  // A step below 1 cannot build the grid; the quantity is then walked in
  // single grid units (the loops use the same rule).
  int32_t s = step > 0 ? step : 1;
  return end >= start ? (end - start) / s + 1 : 0;
}

GridRange grid_range(const VariableRanges& r, int32_t q) {
  const Array1<int32_t, 2>* ranges[6] = {&r.LAT_RANGE, &r.LON_RANGE, &r.UT_RANGE,
                                         &r.LT_RANGE,  &r.SSN_RANGE, &r.ALT_RANGE};
  if (q < 1 || q > 6) return {NOT_VARYING, NOT_VARYING, 1};
  return {(*ranges[q - 1])(1), (*ranges[q - 1])(2), r.VAR_STEP(q)};
}

VaryingQuantities find_varying(const VariableRanges& ranges) {
  VaryingQuantities v;
  for (int32_t q = loop::LATITUDE; q <= loop::ALTITUDE; ++q) {
    GridRange g = grid_range(ranges, q);
    if (!g.varies()) continue;
    if (v.a == 0) {
      v.a = q;
    } else if (v.b == 0) {
      v.b = q;
    }
  }
  v.total = 1;
  if (v.a) v.total *= grid_range(ranges, v.a).count();
  if (v.b) v.total *= grid_range(ranges, v.b).count();
  return v;
}

void set_topic_titles(RunValues& rv) {
  const Settings& s = SETTINGS;
  rv.TOPIC1 = "NONE";
  rv.TOPIC2 = "NONE";
  rv.TOPIC3 = "NONE";
  if (s.TOPIC_TYPE(1) > 0) {
    if (s.TOPIC_TYPE(1) == topic1::C1D1)
      rv.TOPIC1 = s.MODELOPT(slot::F1_FORMULA) == 1 ? "D1" : "C1";
    else
      rv.TOPIC1 = table_entry(TOPIC1NAMES, s.TOPIC_TYPE(1));
  }
  if (s.TOPIC_TYPE(2) > 0) rv.TOPIC2 = table_entry(TOPIC2NAMES, s.TOPIC_TYPE(2));
  if (s.TOPIC_TYPE(3) > 0) rv.TOPIC3 = table_entry(TOPIC3NAMES, s.TOPIC_TYPE(3));
}

namespace {

// Fills the heading lines column by column from the left.
struct HeadingWriter {
  Array1<Text<110>, 3>& HEADLINE;
  std::size_t col = 0;  // 0-based column where the next part starts
  void column(std::size_t width, std::string_view l1, std::string_view l2, std::string_view l3) {
    std::string_view parts[3] = {l1, l2, l3};
    for (int i = 1; i <= 3; ++i) {
      std::string cell = pad_to(parts[i - 1], width);
      for (std::size_t k = 0; k < width && col + k < 110; ++k) HEADLINE(i)[col + k] = cell[k];
    }
    col += width;
  }
  void variable(int32_t q) { column(11, table_entry(VARNAMES, q), table_entry(VARUNITS, q), "---------  "); }
};

}  // namespace

void assign_plot_variables(const VaryingQuantities& v, const VariableRanges& ranges, RunValues& rv) {
  Settings& s = SETTINGS;

  // Which quantity the dialog's two names meant, before they are rewritten.
  const int32_t dialog_var2 = named_quantity(s.VAR2NAME.view());
  const float typed_step1 = s.V1_STEP, typed_step2 = s.V2_STEP;

  s.VAR1NAME = "NONE";
  s.VAR2NAME = "NONE";
  s.V1_START = s.V1_END = s.V2_START = s.V2_END = NOT_GIVEN;

  // Plot variable 1 is the later one in the order altitude, latitude,
  // sunspot number, longitude, UT, LT; a single point plots over time.
  int32_t p1 = v.a, p2 = v.b;
  if (p1 == 0) p1 = loop::TIME;
  if (p2 != 0 && plot_rank(p1) < plot_rank(p2)) std::swap(p1, p2);

  for (int i = 1; i <= 3; ++i) rv.HEADLINE(i) = "";
  HeadingWriter heading{rv.HEADLINE};

  heading.variable(p1);
  rv.VAR1CODE = variable_code(p1);
  s.VAR1NAME = display_name(p1);
  rv.VAR2CODE = "";
  rv.VAR2LOOP = 0;
  if (p2 != 0) {
    heading.variable(p2);
    rv.VAR2CODE = variable_code(p2);
    s.VAR2NAME = display_name(p2);
  }
  if (p1 == dialog_var2) {
    s.V1_STEP = typed_step2;
    s.V2_STEP = typed_step1;
  }

  if (s.TOPIC_TYPE(1) > 0)
    heading.column(18, "ELECTRON DENSITY", table_entry(TOPIC1NAMES, s.TOPIC_TYPE(1)),
                   "----------------  ");
  if (s.TOPIC_TYPE(2) > 0)
    heading.column(20, "PLASMA TEMPERATURE", table_entry(TOPIC2NAMES, s.TOPIC_TYPE(2)),
                   "------------------  ");
  if (s.TOPIC_TYPE(3) > 0)
    heading.column(45, "POSITIVE ION COMPOSITION (%)", table_entry(TOPIC3NAMES, s.TOPIC_TYPE(3)),
                   std::string(43, '-') + "  ");

  // Run-form ends in user units; a single point's time shows the UT range.
  int32_t range1 = p1 == loop::TIME ? loop::UT : p1;
  GridRange g1 = grid_range(ranges, range1);
  s.V1_START = static_cast<float>(g1.start) / grid_scale(p1);
  s.V1_END = static_cast<float>(g1.end) / grid_scale(p1);
  rv.VAR1LOOP = p1 == loop::TIME ? 1 : p1;
  if (p2 != 0) {
    GridRange g2 = grid_range(ranges, p2);
    s.V2_START = static_cast<float>(g2.start) / grid_scale(p2);
    s.V2_END = static_cast<float>(g2.end) / grid_scale(p2);
    rv.VAR2LOOP = p2;
  }
}

int32_t topic_mask() {
  const Settings& s = SETTINGS;
  return (s.TOPIC_TYPE(1) > 0 ? 1 : 0) + (s.TOPIC_TYPE(2) > 0 ? 2 : 0) + (s.TOPIC_TYPE(3) > 0 ? 4 : 0);
}

Text<80> make_datafmt(int32_t plot_type, int32_t mask) {
  std::string f = pad_to("(1X,F7.2,4X,F7.2,4X,F13.3,5X,3(I4,2X),2X,7(F5.1,1X))", 80);
  // Characters first..last (1-based) of the format become blanks.
  auto blank = [&f](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last; ++i) f[i - 1] = ' ';
  };
  if (plot_type == 0 || plot_type == 1) blank(13, 20);  // F7.2,4X,      second variable
  if (!(mask & 1)) blank(21, 29);                       // F13.3,5X,     topic-1 value
  if (!(mask & 2)) blank(30, 41);                       // 3(I4,2X),2X,  temperatures
  if (!(mask & 4)) blank(42, 51);                       // 7(F5.1,1X)    ion percentages
  return Text<80>(f);
}

}  // namespace qor
