/*
 * Builds the data-table pages as text windows whose page number is also the unit written to, so
 * rv.PAGE decides where output goes. The summary page comes first, then the first data page, which
 * starts the tabulation grid, and after that result lines are offered one at a time. A line is
 * listed only if it matches the grid's next point, and a full page opens the following one.
 */
#include "app/table_pages.h"

#include <string>

#include "app/io_checks.h"
#include "app/run_values.h"
#include "app/tab_grid.h"
#include "core/settings.h"
#include "display/plotframe.h"
#include "model/markers.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "platform/io/format.h"

namespace qor {
namespace {

void checked(int32_t page, const IoStatus& st) { check_io(st, "OUTPUT", page); }
void table_line(int32_t page, std::string_view text) { checked(page, write_line(page, trim_right(text))); }

void write_headings(const RunValues& rv) {
  for (int i = 1; i <= 3; ++i) table_line(rv.PAGE, "");
  for (int i = 1; i <= 3; ++i) {
    table_line(rv.PAGE, rv.HEADLINE(i).trimmed());
    table_line(rv.PAGE, "");
  }
}

// open_page has to run first, since it raises PAGE and the headings go to the new unit. Headings
// are not counted in PAGELINES, so only result lines fill a page.
void open_data_page(RunValues& rv) {
  open_page(rv.PAGE);
  write_headings(rv);
  rv.PAGELINES = 0;
}

// One line of the layer-model list: label, model text and the typed value.
struct LayerLine {
  const char* label;
  int slot;                 // MODELTEXT slot
  const float Settings::*typed;  // typed value, or null
  const char* field;        // its edit descriptor
};
// The F1 Model and Topside rows show a model text alone; their null typed pointer also keeps the
// null field from being used.
constexpr LayerLine LAYER_LINES[] = {
    {"      foF2: ", 1, &Settings::TYPED_FOF2, "F6.3"}, {"      hmF2: ", 2, &Settings::TYPED_HMF2, "F5.1"},
    {"        B0: ", 3, &Settings::TYPED_B0, "F5.1"},   {"        B1: ", 4, &Settings::TYPED_B1, "F5.3"},
    {"  F1 Model: ", 5, nullptr, nullptr},              {"      foF1: ", 6, &Settings::TYPED_FOF1, "F6.3"},
    {"     C1/D1: ", 7, &Settings::TYPED_C1, "F5.3"},   {"       foE: ", 8, &Settings::TYPED_FOE, "F6.3"},
    {"       hmE: ", 9, &Settings::TYPED_HME, "F5.1"},  {"   Topside: ", 10, nullptr, nullptr},
};

std::string left_trimmed(std::string_view s) { return std::string(trim(s)); }

}  // namespace

void open_page(int32_t& PAGE) {
  PAGE = PAGE + 1;
  Text<80> title;
  write_text(title, "('DATA TABLE (PAGE ',I2,')')", {PAGE});
  gui::open_text_window(PAGE, title.trimmed());
  gui::set_bk_color_rgb(RGB_WHITE);
  gui::clear_window();
  gui::set_text_color_rgb(RGB_BLACK);
  gui::init_fonts();
  gui::set_font(PAGE == 1 ? "t'Arial'h10w6" : "t'Arial'h16w8");
}

Text<110> topic_line(const RunValues& rv, const Settings& s) {
  const Text<45>&TOPIC1 = rv.TOPIC1, &TOPIC2 = rv.TOPIC2, &TOPIC3 = rv.TOPIC3;
  std::string t;
  if (!(TOPIC1 == "NONE")) t = TOPIC1.str();
  if (!(TOPIC2 == "NONE"))
    t = trim(t).empty() ? TOPIC2.str() : std::string(trim_right(t)) + ", " + TOPIC2.str();
  if (!(TOPIC3 == "NONE")) {
    // Single-ion titles carry leading blanks that place them in their heading column. Dropped
    // here, they give for instance "foF2 (MHz), O+ ~ LATITUDE (Deg) and ALTITUDE (km)".
    const std::string ions = left_trimmed(TOPIC3.view());
    t = trim(t).empty() ? ions : std::string(trim_right(t)) + ", " + ions;
  }
  t = std::string(trim_right(t)) + " ~ " + s.VAR1NAME.str();
  if (!(s.VAR2NAME == "NONE")) t = std::string(trim_right(t)) + " and " + s.VAR2NAME.str();
  return Text<110>(t);
}

void write_summary_page(RunValues& rv, const Settings& s) {
  open_page(rv.PAGE);
  const int32_t page = rv.PAGE;
  auto line = [page](std::string_view text) { table_line(page, text); };
  auto empty_line = [page] { table_line(page, ""); };
  for (int i = 1; i <= 3; ++i) empty_line();
  line(" " + topic_line(rv, s).str());
  const std::string_view h2 = rv.HEADLINE(2).view();
  // The units line becomes two captions, characters 1 to 50 and 51 to 100; the loop below skips a
  // blank half.
  const std::string captions[4] = {rv.HEADLINE(1).str(), std::string(h2.substr(0, 50)),
                                   std::string(h2.substr(50, 50)), left_trimmed(rv.HEADLINE(3).view())};
  for (const std::string& c : captions)
    if (!trim(c).empty()) line(" " + c);

  if (s.TOPIC_TYPE(1) > 0) {
    empty_line();
    line(" Selected Parameters for Layer Model:");
    for (const LayerLine& l : LAYER_LINES) {
      std::string text = std::string(l.label) + left_trimmed(s.MODELTEXT(l.slot).view());
      // NOT_GIVEN marks a value that was not typed; a typed hmF2 of 300.0 adds "(300.0)" after the
      // model text.
      if (l.typed && s.*l.typed != NOT_GIVEN)
        text += format_records(std::string("('(',") + l.field + ",')')", {s.*l.typed});
      line(text);
    }
  }
  if (s.TOPIC_TYPE(2) > 0) {
    empty_line();
    line(" Selected Parameters for Temperature Model:");
    line("     Model: " + left_trimmed(s.TEMPMODEL.view()));
    if (s.TEMPMODEL == "Related to User-input Ne") {
      const char* labels[3] = {"           Ne(300km): ", "           Ne(400km): ", "           Ne(600km): "};
      const float values[3] = {s.TYPED_NE300, s.TYPED_NE400, s.TYPED_NE600};
      for (int k = 0; k < 3; ++k) line(labels[k] + format_records("(E8.3E1)", {values[k]}));
    }
  }
  if (s.TOPIC_TYPE(3) > 0) {
    empty_line();
    line(" Selected Parameters for Ion Composition Model:");
    line("     Model: " + left_trimmed(s.IONMODEL.view()));
  }
}

void open_first_data_page(RunValues& rv) {
  open_data_page(rv);
  rv.tab_grid.start();
}

void list_result_line(RunValues& rv, int32_t NROWS, std::span<const Out> items) {
  // An off-grid line leaves the grid waiting: from 0 by 5, values 1 to 4 are passed over until 5
  // arrives.
  if (rv.tab_grid.on_grid(rv.POINTOUT.XVAR1, rv.POINTOUT.XVAR2)) {
    checked(rv.PAGE, write_fmt(rv.PAGE, rv.DATAFMT.view(), items));
    ++rv.PAGELINES;
    rv.tab_grid.advance(rv.VAR1LOOP, rv.VAR2LOOP);
  }
  // A zero NROWS would equal the count of a fresh page and open another at each call, hence the
  // NROWS > 0 test. On page 35 the count simply runs on past NROWS.
  if (rv.PAGE < LAST_PAGE && rv.PAGELINES == NROWS && NROWS > 0) open_data_page(rv);
}

}  // namespace qor
