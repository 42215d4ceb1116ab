#include "app/captions.h"

#include <span>
#include <string>

#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/markers.h"
#include "model/files/solar_indices.h"
#include "platform/io/format.h"

namespace qor {
namespace {

bool fixed(const Array1<int32_t, 2>& range) { return range(1) == NOT_VARYING && range(2) == NOT_VARYING; }

// Internal write into columns first .. first + width - 1 (1-based) of a
// caption line; the text stands left-aligned in its range.
void field(Text<110>& line, std::size_t first, std::size_t width, std::string_view format,
           std::initializer_list<Out> items) {
  // Columns count from 1 and the buffer from 0, so first 54 with width 5 covers c[53] to c[57];
  // first + width - 1 must not pass 110.
  write_text(std::span<char>(line.c.data() + first - 1, width), format, items);
}

// hh:mm of an hour, both parts truncated.
void clock(Text<110>& line, std::size_t first, float hour) {
  // An hour of 17.75 gives 17:45, and 9.5 gives 09:30, since I2.2 pads with zeros.
  const int32_t hh = static_cast<int32_t>(hour);
  const int32_t mm = static_cast<int32_t>((hour - static_cast<float>(hh)) * 60.0f);
  field(line, first, 5, "(I2.2,':',I2.2)", {hh, mm});
}

void date(Text<110>& line, std::size_t first, const Array1<int32_t, 4>& d) {
  // The text fills 41 of the 42 columns; from column 9 the range ends at 50, and from 59 at 100,
  // the last column of each half.
  field(line, first, 42, "('  Year:',I4,'  Month:',I2,'  Day:',I2,'  (',I3,'/Year)')", {d(1), d(2), d(3), d(4)});
}

bool blank_columns(const Text<110>& line, std::size_t first, std::size_t last) {
  return trim(line.view().substr(first - 1, last - first + 1)).empty();
}

}  // namespace

void build_caption_lines(Array1<Text<110>, 3>& HEADLINE, const Settings& s, const ModelState& model) {
  const VariableRanges& r = model.run.VARIABLE_RANGES;
  const GeomagCoords& g = model.point.GEOMAG_COORDS;
  for (int i = 1; i <= 3; ++i) HEADLINE(i) = "";

  // Line 1: the fixed latitude, longitude and altitude, one after another.
  Text<110>& l1 = HEADLINE(1);
  // col moves on only for a printed value, so a varying latitude leaves no gap; with both angles
  // fixed the altitude starts at column 57.
  std::size_t col = 1;
  if (fixed(r.LAT_RANGE)) {
    field(l1, col, 28, "(A,F6.1,'(Deg)')", {s.JMAG == 0 ? "Geo. Latitude:" : "Mag. Latitude:",
                                               s.JMAG == 0 ? g.GLATI : g.MLATI});
    col += 28;
  }
  if (fixed(r.LON_RANGE)) {
    field(l1, col, 28, "(A,F6.1,'(Deg)')", {s.JMAG == 0 ? "Geo. Longitude:" : "Mag. Longitude:",
                                               s.JMAG == 0 ? g.GLONG : g.MLONG});
    col += 28;
  }
  if (fixed(r.ALT_RANGE)) {
    if (s.TOPIC_TYPE(1) == topic1::TILT_ZENITH || s.TOPIC_TYPE(1) == topic1::TILT_AZIMUTH)
      field(l1, col, 24, "(A)", {"Altitude: Middle F-layer"});
    else
      field(l1, col, 24, "('Altitude:',F6.1,'(km)')", {s.fixedHEIGHT});
  }

  // Line 2: UT in columns 1-50, local time in columns 51-100.
  Text<110>& l2 = HEADLINE(2);
  if (s.UTHOUR != NOT_GIVEN) clock(l2, 4, s.UTHOUR);
  if (s.UTDATE(1) > 0) date(l2, 9, s.UTDATE);
  // The label comes last: an hour or a date alone is enough to bring it, and a half with neither
  // gets none.
  if (!blank_columns(l2, 1, 50)) field(l2, 1, 2, "(A)", {"UT"});
  if (s.LTHOUR != NOT_GIVEN) clock(l2, 54, s.LTHOUR);
  if (s.LTDATE(1) > 0) date(l2, 59, s.LTDATE);
  if (!blank_columns(l2, 51, 100)) field(l2, 51, 2, "(A)", {"LT"});

  // Line 3: the month's solar indices, unless the sunspot number varies.
  if (fixed(r.SSN_RANGE)) {
    const SolarIndex& si = model.point.SOLAR_INDEX;
    const std::string tail = " (" + std::string(trim(si.SSN_STATUS.view())) + " for the month)";
    // Only a predicted month is shown with error margins; other statuses take the shorter record.
    if (si.SSN_STATUS == INDEX_STATUS.PREDICTED)
      field(HEADLINE(3), 1, 110, "('SSN: ',F5.1,'+/-',F4.1,'    IG: ',F5.1,'+/-',F4.1,A)",
            {si.RZAR(1), si.SSN_PRED_ERR, si.ARIG(1), si.IG_PRED_ERR, tail});
    else
      field(HEADLINE(3), 1, 110, "('SSN: ',F5.1,'    IG: ',F5.1,A)", {si.RZAR(1), si.ARIG(1), tail});
  }
}

}  // namespace qor
