// The recording of drawing calls that tests read to check a picture's
// geometry: one entry a call, with the colour, font and direction in force.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/draw.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor::gui;
using qor::gui::scripted::ProgramEnd;
using qor::gui::scripted::run_as_program;

// Runs short drawing programs and checks the list of DrawCall entries that recorded_drawing()
// gives for a unit. Recording is a scope guard: it switches recording on for one test and off
// again however the test is left, a failed ASSERT included, so the setting does not leak into the
// next test. The lists are taken into vectors outside the lambda while the program still runs, and
// compared once it has ended.
struct Recording {
  Recording() { record_drawing(true); }
  ~Recording() { record_drawing(false); }
};

TEST(GuiDrawRecord, EveryDrawingCallIsRecordedWithColourFontAndText) {
  const Recording on;
  std::vector<DrawCall> calls, after_clear, text_window;
  ASSERT_EQ(run_as_program([&] {
              open_graphic_window(122, "record");
              set_bk_color_rgb(0xFFFFFF);
              clear_window();
              set_color_rgb(0x0000FF);
              init_fonts();
              set_font("t'Arial'h20w10");
              moveto(10, 20);
              lineto(30, 40);
              rectangle(Fill::border, 1, 2, 3, 4);
              set_color_rgb(0xFF0000);
              rectangle(Fill::interior, 5, 6, 7, 8);
              set_text_direction(900);
              moveto(100, 200);
              out_gtext("Te");
              const int16_t xs[] = {3, 4}, ys[] = {5, 6};
              const int32_t rgb[] = {1, 2};
              set_pixels_rgb(2, xs, ys, rgb);
              // Taken before the next clear_window(), which empties the unit's list.
              calls = recorded_drawing(122);
              clear_window();
              after_clear = recorded_drawing(122);
              open_text_window(3, "page");
              moveto(1, 1);
              text_window = recorded_drawing(3);
            }),
            ProgramEnd::returned);
  // Two moves, a line, two rectangles, a text and a pixel set make 7; choosing colours, fonts or
  // the direction adds no entry. The ASSERT keeps the indexing below within the list.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].kind, DrawKind::move);
  EXPECT_EQ(calls[0].x1, 10);
  EXPECT_EQ(calls[0].y1, 20);
  EXPECT_EQ(calls[1].kind, DrawKind::line);
  // The line's entry also holds its start, the pen position (10, 20) left by moveto(); lineto()
  // was given only the end.
  EXPECT_EQ(calls[1].x1, 10);
  EXPECT_EQ(calls[1].y1, 20);
  EXPECT_EQ(calls[1].x2, 30);
  EXPECT_EQ(calls[1].y2, 40);
  EXPECT_EQ(calls[1].color, 0x0000FF);
  EXPECT_EQ(calls[1].font, "t'Arial'h20w10");
  EXPECT_EQ(calls[2].kind, DrawKind::outline);
  EXPECT_EQ(calls[2].x2, 3);
  EXPECT_EQ(calls[2].y2, 4);
  EXPECT_EQ(calls[3].kind, DrawKind::fill);
  EXPECT_EQ(calls[3].color, 0xFF0000);
  EXPECT_EQ(calls[3].x1, 5);
  EXPECT_EQ(calls[3].y2, 8);
  EXPECT_EQ(calls[5].kind, DrawKind::text);
  EXPECT_EQ(calls[5].text, "Te");
  EXPECT_EQ(calls[5].x1, 100);
  EXPECT_EQ(calls[5].y1, 200);
  EXPECT_EQ(calls[5].direction, 900);
  EXPECT_EQ(calls[5].x2, 100);  // upwards: the pen ended above the start
  EXPECT_LT(calls[5].y2, 200);
  EXPECT_EQ(calls[6].kind, DrawKind::pixels);
  // One call makes one entry however many points it sets: count is 2, and x1 is the first point's
  // x.
  EXPECT_EQ(calls[6].count, 2);
  EXPECT_EQ(calls[6].x1, 3);
  EXPECT_TRUE(after_clear.empty());
  EXPECT_TRUE(text_window.empty());
}

TEST(GuiDrawRecord, NothingIsRecordedWhileRecordingIsOff) {
  record_drawing(false);
  std::vector<DrawCall> calls;
  ASSERT_EQ(run_as_program([&] {
              open_graphic_window(121, "plain");
              moveto(1, 2);
              lineto(3, 4);
              calls = recorded_drawing(121);
            }),
            ProgramEnd::returned);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
