#include "app/readback.h"

#include <span>
#include <string>
#include <vector>

#include "app/captions.h"
#include "app/graph_output.h"
#include "app/run_log.h"
#include "app/run_values.h"
#include "app/table_pages.h"
#include "core/settings.h"
#include "model/markers.h"
#include "core/program_stop.h"
#include "platform/gui/window.h"
#include "platform/io/format.h"

namespace qor {

namespace {

// A heading line that cannot be read ends the program (the log written by
// the run always has them).
Text<110> read_heading_line() {
  std::string line;
  IoStatus st = read_line(LOG_UNIT, line);
  if (!st.ok()) end_program("READ ERROR ON UNIT=125: " + st.message);
  return Text<110>(line);
}

// The read-back ended before the last grid point's line (a result that
// overflowed its field, say): one line on the message window says where.
void report_cut_listing(int32_t lines_read, int32_t NTOTAL) {
  if (lines_read >= NTOTAL) return;
  write_fmt(gui::MESSAGE_UNIT, "(A,I8,A,I8,A)",
            {" The listing stopped at grid point", lines_read + 1, " of", NTOTAL, ": its line does not read."});
}

}  // namespace

void read_back_log(RunValues& rv, DisplayState& display, const GraphOutput& graphs, const Settings& s,
                   const VariableRanges& ranges) {
  Array1<float, 11>& r = rv.POINTOUT.RESULTS;

  // Skip the header lines ("**"); the first other line is heading line 1.
  Text<110> buffer("**");
  while (buffer.view().substr(0, 2) == "**") {
    buffer = read_heading_line();
    rv.HEADLINE(1) = buffer;
  }
  rv.HEADLINE(2) = read_heading_line();
  rv.HEADLINE(3) = read_heading_line();

  if (s.TABULATED) open_first_data_page(rv);
  rv.POINTOUT.XVAR2 = NOT_GIVEN;

  const int32_t mask = rv.MASK;
  if (mask < 1 || mask > 7) end_program("PROGRAMMING ERROR IN READING THE TEXT DATA FILE: UNIT=125");
  std::vector<In> places;
  places.emplace_back(rv.POINTOUT.XVAR1);
  if (s.PLOT_TYPE == 2) places.emplace_back(rv.POINTOUT.XVAR2);
  if (mask & 1) places.emplace_back(r(1));
  if (mask & 2) places.emplace_back(rv.TEMPREAD);
  if (mask & 4) places.emplace_back(std::span<float>(&r(5), 7));

  int32_t lines_read = 0;
  for (;; ++lines_read) {
    if (!read_fmt(LOG_UNIT, rv.DATAFMT.view(), places).ok()) break;  // the trailer or the end
    if (s.TABULATED) {
      std::vector<Out> items;
      items.emplace_back(rv.POINTOUT.XVAR1);
      if (s.PLOT_TYPE == 2) items.emplace_back(rv.POINTOUT.XVAR2);
      if (mask & 1) items.emplace_back(r(1));
      if (mask & 2) items.emplace_back(rv.TEMPREAD);
      if (mask & 4) items.emplace_back(std::span<const float>(&r(5), 7));
      list_result_line(rv, display.PLOTFRAME.NROWS, items);
    }
    for (int k = 1; k <= 3; ++k) r(k + 1) = static_cast<float>(rv.TEMPREAD(k));
    if (s.PLOTTED && graphs.plot_line) graphs.plot_line(rv, display, s, ranges);
  }
  report_cut_listing(lines_read, rv.NTOTAL);
  close_log();
}

void output_stage(RunValues& rv, DisplayState& display, const GraphOutput& graphs, const Settings& s,
                  const ModelState& model) {
  const VariableRanges& ranges = model.run.VARIABLE_RANGES;
  build_caption_lines(rv.HEADLINE, s, model);
  if (s.PLOTTED && graphs.open_windows) graphs.open_windows(rv, display, s, ranges);
  rv.PAGE = 0;
  if (s.TABULATED) write_summary_page(rv, s);
  read_back_log(rv, display, graphs, s, ranges);
}

}  // namespace qor
