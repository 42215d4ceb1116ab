// Graph output of the real program through the scripted user: one run with
// the main dialog answered by a script, the graph windows' recorded drawing
// and pictures, the run log, and helpers that pick calls out of a recording.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog2_ids.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/window.h"
#include "tests/e2e/program_fixture.h"

namespace qor::test {

using gui::DrawCall;
using gui::DrawKind;
using Calls = std::vector<DrawCall>;

// The recorded drawing of the graph windows at the end of one run.
struct Graphs {
  std::map<int, Calls> calls;
  std::map<int, bool> open;
};

// Runs the program with the main dialog answered by `main_dialog`, OK in
// the model options, no more instruction box, and ends it at the mouse wait
// with the left button; saves each graph window as "<name>_<unit>.png"
// (kept in the test directory). `after` runs on the program thread once the
// program routine has returned, the windows still there.
inline Graphs run_graphs(gui::scripted::DialogScript main_dialog, const std::string& name, WorkDir& work,
                         const std::function<void()>& after = {}) {
  using namespace gui::scripted;
  static Graphs graphs;
  graphs = {};
  answer_dialog(101, main_dialog.press(id101::OK));
  answer_dialog(112, DialogScript().press(id112::OK));
  answer_message_box(gui::MsgAnswer::no);
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);
  gui::record_drawing(true);
  const ProgramEnd end = run_program([&name, &after] {
    for (int unit : {121, 122, 123}) {
      graphs.open[unit] = gui::has_window(unit);
      if (!graphs.open[unit]) continue;
      graphs.calls[unit] = gui::recorded_drawing(unit);
      gui::save_window(unit, name + "_" + std::to_string(unit) + ".png");
    }
    if (after) after();
  });
  gui::record_drawing(false);
  EXPECT_EQ(end, ProgramEnd::returned);
  for (int unit : {121, 122, 123})
    if (graphs.open[unit]) work.keep(name + "_" + std::to_string(unit) + ".png");
  return graphs;
}

inline std::vector<DrawCall> lines_of(const Calls& calls, int32_t colour) {
  std::vector<DrawCall> r;
  for (const DrawCall& d : calls)
    if (d.kind == DrawKind::line && d.color == colour) r.push_back(d);
  return r;
}

inline bool has_text(const Calls& calls, const std::string& text) {
  return std::any_of(calls.begin(), calls.end(),
                     [&](const DrawCall& d) { return d.kind == DrawKind::text && d.text == text; });
}

inline std::optional<DrawCall> text_call(const Calls& calls, const std::string& text) {
  for (const DrawCall& d : calls)
    if (d.kind == DrawKind::text && d.text == text) return d;
  return std::nullopt;
}

inline std::vector<DrawCall> texts_in(const Calls& calls, int32_t colour) {
  std::vector<DrawCall> r;
  for (const DrawCall& d : calls)
    if (d.kind == DrawKind::text && d.color == colour) r.push_back(d);
  return r;
}

// Every stroke of a curve lies within the frame, widened by the stroke's
// one-pixel copies.
inline void expect_curve_inside(const std::vector<DrawCall>& curve) {
  for (const DrawCall& d : curve) {
    EXPECT_GE(std::min(d.x1, d.x2), 179);
    EXPECT_LE(std::max(d.x1, d.x2), 781);
    EXPECT_GE(std::min(d.y1, d.y2), 149);
    EXPECT_LE(std::max(d.y1, d.y2), 551);
  }
}

// The numbers of every result line of "QORLOG.DAT" in the working
// directory (the lines after the three heading lines that begin with a
// blank), one row of whitespace-separated fields a line.
inline std::vector<std::vector<double>> result_rows() {
  std::istringstream log(file_text("QORLOG.DAT"));
  std::vector<std::vector<double>> rows;
  int headings = 0;
  for (std::string line; std::getline(log, line);) {
    if (line.rfind("**", 0) == 0) continue;
    if (headings < 3) {
      ++headings;
      continue;
    }
    if (line.empty() || line[0] != ' ') continue;
    std::istringstream fields(line);
    std::vector<double> row;
    for (double v; fields >> v;) row.push_back(v);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace qor::test
