// Graph routines called directly in a prepared graph window, with the
// drawing calls recorded, and helpers that pick calls out of the recording.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "display/coord.h"
#include "display/curves.h"
#include "display/logcoord.h"
#include "display/plotframe.h"
#include "platform/gui/draw.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"
#include "tests/common/test_display.h"

namespace qor::test {

using gui::DrawCall;
using gui::DrawKind;
using Calls = std::vector<DrawCall>;

// SETTINGS as a run leaves them for its graphs: the kind of run and the
// plot variables in display form; model texts for the panel.
inline void graph_settings(int32_t plot_type, std::string_view var1, float v1_start, float v1_end,
                           std::string_view var2 = "NONE", float v2_start = 0.0f, float v2_end = 0.0f) {
  Settings& s = SETTINGS;
  s = Settings{};
  s.PLOT_TYPE = plot_type;
  s.VAR1NAME = var1;
  s.V1_START = v1_start;
  s.V1_END = v1_end;
  s.V1_STEP = 1.0f;
  s.VAR2NAME = var2;
  s.V2_START = v2_start;
  s.V2_END = v2_end;
  s.V2_STEP = 1.0f;
  s.JMAG = 0;
  for (int i = 1; i <= 12; ++i) s.MODELTEXT(i) = "  Model " + std::to_string(i) + "  ";
  s.TYPED_FOF2 = s.TYPED_HMF2 = s.TYPED_B0 = s.TYPED_B1 = s.TYPED_FOF1 = s.TYPED_C1 = s.TYPED_FOE =
      s.TYPED_HME = 9999.0f;
  s.TYPED_NE300 = s.TYPED_NE400 = s.TYPED_NE600 = 9999.0f;
  s.TEMPMODEL = "Standard";
  s.IONMODEL = "Standard";
  s.TOPIC_TYPE(1) = s.TOPIC_TYPE(2) = s.TOPIC_TYPE(3) = 1;
  display().PLOTFRAME.XMAX = 1279;
  display().PLOTFRAME.YMAX = 1023;
  display().PLOTFRAME.STAMP = "QOR_2001_WINDOWS";
}

// The frames and curves on the tests' display state and the axes of SETTINGS.
inline void COORD(const Text<45>& title, float& vmin, float& vmax, const Text<110>& caption1,
                  const Text<110>& caption2, const Text<110>& caption3) {
  qor::COORD(display().PLOTFRAME, display().WORLDMAP_CACHE, plot_axes(SETTINGS), title, vmin, vmax, caption1,
             caption2, caption3);
}
inline void LOGCOORD(const Text<45>& title, float& vmin, float& vmax, const Text<110>& caption1,
                     const Text<110>& caption2, const Text<110>& caption3, int32_t (*bar_colour)(int) = palette_rgb) {
  qor::LOGCOORD(display().PLOTFRAME, plot_axes(SETTINGS), title, vmin, vmax, caption1, caption2, caption3,
                bar_colour);
}
inline void PLOT1(float X, int32_t K, float V, float vmin, float vmax) {
  qor::PLOT1(display().curves, display().PLOTFRAME, plot_axes(SETTINGS), X, K, V, vmin, vmax);
}
inline void LOGPLOT1(float H, int32_t K, float& V, float vmin, float vmax) {
  qor::LOGPLOT1(display().curves, display().PLOTFRAME, plot_axes(SETTINGS), H, K, V, vmin, vmax);
}

// Runs `body` as the program with graph window `unit` open and prepared as
// the output stage prepares it (white, black, "t'Arial'h20w10"); returns
// the calls that `body` drew. `png`: the picture is saved there too.
inline Calls draw_in_window(int unit, const std::function<void()>& body, const std::string& png = "") {
  Calls calls;
  gui::record_drawing(true);
  const auto end = gui::scripted::run_as_program([&] {
    gui::open_graphic_window(unit, "graph");
    gui::set_bk_color_rgb(RGB_WHITE);
    gui::clear_window();
    gui::set_color_rgb(RGB_BLACK);
    gui::init_fonts();
    gui::set_font("t'Arial'h20w10");
    body();
    calls = gui::recorded_drawing(unit);
    if (!png.empty()) gui::save_window(unit, png);
  });
  gui::record_drawing(false);
  EXPECT_EQ(end, gui::scripted::ProgramEnd::returned);
  return calls;
}

inline std::vector<DrawCall> of_kind(const Calls& calls, DrawKind kind) {
  std::vector<DrawCall> r;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(r), [&](const DrawCall& d) { return d.kind == kind; });
  return r;
}

inline std::vector<DrawCall> texts(const Calls& calls) { return of_kind(calls, DrawKind::text); }

inline std::vector<std::string> text_strings(const Calls& calls) {
  std::vector<std::string> r;
  for (const DrawCall& d : texts(calls)) r.push_back(d.text);
  return r;
}

// The first text call with this text.
inline std::optional<DrawCall> text_call(const Calls& calls, std::string_view text) {
  for (const DrawCall& d : calls)
    if (d.kind == DrawKind::text && d.text == text) return d;
  return std::nullopt;
}

// Lines of one colour.
inline std::vector<DrawCall> lines_of(const Calls& calls, int32_t colour) {
  std::vector<DrawCall> r;
  for (const DrawCall& d : calls)
    if (d.kind == DrawKind::line && d.color == colour) r.push_back(d);
  return r;
}

}  // namespace qor::test
