// Drawing speed of the windowing framework: the map background's 240,000
// pixels in one call, a linear graph frame drawn by the program thread, and
// the GUI thread's repaint of the 600 x 400 frame area. Each must take well
// under 20 ms.
#include <benchmark/benchmark.h>

#include <QWidget>

#include <string>
#include <vector>

#include "platform/gui/core.h"
#include "platform/gui/draw.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor::gui;

// The frame covers x 180 to 780 and y 150 to 550. The steps of 60 and 40 in draw_frame are a tenth
// of this width and height written out as numbers, so a new frame size needs new steps there too.
constexpr int FRAME_LEFT = 180, FRAME_TOP = 150, FRAME_W = 600, FRAME_H = 400;

// Runs once per benchmark, ahead of the timed loop and inside run_as_program. Unit 121 opened here
// is the one BM_RepaintFrameArea looks up again.
void prepare_graph_window() {
  open_graphic_window(121, "Ne/cm-3");
  set_bk_color_rgb(0xFFFFFF);
  clear_window();
  set_color_rgb(0x000000);
  init_fonts();
  set_font("t'Arial'h20w10");
}

void draw_frame() {
  set_color_rgb(0xC0C0C0);
  // Runs from 1 to 9 because the rectangle below draws the outer edges; i = 3 gives the vertical
  // line at x = 360.
  for (int i = 1; i < 10; ++i) {  // grid lines
    moveto(static_cast<int16_t>(FRAME_LEFT + i * 60), FRAME_TOP);
    lineto(static_cast<int16_t>(FRAME_LEFT + i * 60), FRAME_TOP + FRAME_H);
    moveto(FRAME_LEFT, static_cast<int16_t>(FRAME_TOP + i * 40));
    lineto(FRAME_LEFT + FRAME_W, static_cast<int16_t>(FRAME_TOP + i * 40));
  }
  set_color_rgb(0x000000);
  rectangle(Fill::border, FRAME_LEFT, FRAME_TOP, FRAME_LEFT + FRAME_W, FRAME_TOP + FRAME_H);
  for (int i = 0; i <= 10; ++i) {  // tick labels
    moveto(static_cast<int16_t>(FRAME_LEFT + i * 60 - 10), FRAME_TOP + FRAME_H + 5);
    out_gtext(std::to_string(i * 100));
  }
  // The direction persists between calls: without the reset to 0 below, the tick labels of the
  // next pass would come out turned as well.
  set_text_direction(900);
  moveto(120, 450);
  out_gtext("ALTITUDE (km)");
  set_text_direction(0);
}

void BM_SetPixels240000(benchmark::State& state) {
  std::vector<int16_t> x, y;
  std::vector<int32_t> rgb;
  for (int r = 1; r <= FRAME_H; ++r)
    for (int c = 1; c <= FRAME_W; ++c) {
      // Columns run over x 181 to 780 and rows over y 151 to 550, so the narrowing to 16 bits
      // loses nothing. The three arrays run in parallel, one entry a pixel, and are filled before
      // timing starts.
      x.push_back(static_cast<int16_t>(FRAME_LEFT + c));
      y.push_back(static_cast<int16_t>(FRAME_TOP + r));
      rgb.push_back((r + c) % 7 == 0 ? 0xE0E0E0 : 0xFFFFFF);
    }
  scripted::run_as_program([&] {
    prepare_graph_window();
    for (auto _ : state) set_pixels_rgb(static_cast<int>(x.size()), x.data(), y.data(), rgb.data());
  });
}
BENCHMARK(BM_SetPixels240000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawLinearFrame(benchmark::State& state) {
  scripted::run_as_program([&] {
    prepare_graph_window();
    for (auto _ : state) draw_frame();
  });
}
BENCHMARK(BM_DrawLinearFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RepaintFrameArea(benchmark::State& state) {
  scripted::run_as_program([&] {
    prepare_graph_window();
    draw_frame();
    Core& core = Core::need();
    auto w = core.window(121);
    for (auto _ : state)
      core.gui([&] {
        // Qt's repaint() paints at once, whereas update() would only queue a request and could
        // merge several into one.
        if (w->view) w->view->repaint(FRAME_LEFT, FRAME_TOP, FRAME_W, FRAME_H);
      });
  });
}
BENCHMARK(BM_RepaintFrameArea)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
