// Unit windows through the real layer, headless: pictures, text lines from
// formatted writes, configuration, activation, saving and printing.
#include <unistd.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/gui/core.h"
#include "platform/gui/draw.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"
#include "platform/io/format.h"
#include "platform/io/units.h"

namespace {

using namespace qor::gui;
using qor::gui::scripted::ProgramEnd;
using qor::gui::scripted::run_as_program;

std::string temp_path(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("qor_gui_" + std::to_string(getpid()) + "_" + name)).string();
}

// Colour of pixel (x, y) of a saved picture, 0x00BBGGRR.
int32_t png_pixel(const QImage& image, int x, int y) {
  QRgb c = image.pixel(x, y);
  return qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16);
}

// Bounding box of the pixels that differ from `background` inside `area`.
QRect ink_box(const QImage& image, QRect area, int32_t background) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (png_pixel(image, x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(GuiWindows, GraphPictureWithLinesRectangleFontsAndRotatedText) {
  const std::string png = temp_path("picture.png");
  Point16 after_text{};
  int16_t extent = 0;
  ASSERT_EQ(run_as_program([&] {
              ASSERT_TRUE(open_graphic_window(121, "Ne/cm-3"));
              set_bk_color_rgb(0xFFFFFF);
              clear_window();
              set_color_rgb(0x000000);
              ASSERT_GT(init_fonts(), 0);
              moveto(180, 150);
              EXPECT_EQ(lineto(780, 150), 1);  // horizontal line, both ends drawn
              lineto(780, 550);                // vertical line from the pen
              set_color_rgb(0x0000FF);         // red
              rectangle(Fill::interior, 200, 200, 299, 249);
              set_color_rgb(0xFF0000);         // blue outline
              rectangle(Fill::border, 400, 200, 499, 249);
              set_color_rgb(0x000000);
              ASSERT_GE(set_font("t'Arial'h20w10"), 0);
              moveto(200, 300);
              extent = get_gtext_extent("foF2 (MHz)");
              out_gtext("foF2 (MHz)");
              after_text = current_position();
              ASSERT_GE(set_font("t'Tms Rmn'h16w08"), 0);
              moveto(200, 350);
              out_gtext("Parameter panel");
              set_font("t'Arial'h25w12");
              set_text_direction(900);  // upwards
              moveto(100, 500);
              out_gtext("ALTITUDE (km)");
              EXPECT_TRUE(save_window(121, png));
            }),
            ProgramEnd::returned);
  EXPECT_EQ(after_text.y, 300);
  EXPECT_EQ(after_text.x, 200 + extent);  // the pen continues the line
  EXPECT_GT(extent, 60);

  QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  const int32_t white = 0xFFFFFF;
  EXPECT_EQ(png_pixel(image, 180, 150), 0x000000);
  EXPECT_EQ(png_pixel(image, 780, 150), 0x000000);
  EXPECT_EQ(png_pixel(image, 780, 550), 0x000000);
  EXPECT_EQ(png_pixel(image, 179, 150), white);
  EXPECT_EQ(png_pixel(image, 781, 400), white);
  // Filled rectangle: corners included, nothing beyond.
  EXPECT_EQ(png_pixel(image, 200, 200), 0x0000FF);
  EXPECT_EQ(png_pixel(image, 299, 249), 0x0000FF);
  EXPECT_EQ(png_pixel(image, 300, 249), white);
  EXPECT_EQ(png_pixel(image, 299, 250), white);
  // Outline: its four edges on the corners, the inside untouched.
  EXPECT_EQ(png_pixel(image, 400, 200), 0xFF0000);
  EXPECT_EQ(png_pixel(image, 499, 249), 0xFF0000);
  EXPECT_EQ(png_pixel(image, 450, 225), white);
  EXPECT_EQ(png_pixel(image, 500, 249), white);
  // Horizontal text placed by its top-left corner: ink just below y = 300.
  QRect text = ink_box(image, QRect(195, 290, 200, 40), white);
  ASSERT_TRUE(text.isValid());
  EXPECT_GE(text.top(), 300);
  EXPECT_LE(text.bottom(), 319);  // within the 20-pixel character cell
  EXPECT_GT(text.width(), text.height());
  // Second font: serif 16 pixels, smaller ink than the 20-pixel sans.
  QRect serif = ink_box(image, QRect(195, 345, 250, 30), white);
  ASSERT_TRUE(serif.isValid());
  EXPECT_LT(serif.height(), text.height() + 2);
  // Text turned by 90 degrees runs upwards from (100, 500) with its top to
  // the left: ink above the start point, taller than wide.
  QRect up = ink_box(image, QRect(90, 280, 50, 230), white);
  ASSERT_TRUE(up.isValid());
  EXPECT_GT(up.height(), 3 * up.width());
  EXPECT_LE(up.bottom(), 500);
  EXPECT_GE(up.left(), 100);
  EXPECT_LE(up.right(), 127);
  std::remove(png.c_str());
}

TEST(GuiWindows, FontDescriptions) {
  struct Case {
    const char* description;
    int16_t index;   // in the font list: 0 sans, 1 serif, 2 mono; -1 refused
    int min_extent;  // of "abcdefghij", pixels (about 10 average characters;
                     // lower-case letters run a little narrower)
    int max_extent;
  };
  const Case cases[] = {
      {"t'Arial'h20w10", 0, 70, 110},
      {"t'Arial'h25w12", 0, 85, 130},
      {"t'Tms Rmn'h16w08", 1, 55, 90},
      {"t'Tms Rmn'h10w05", 1, 35, 55},
      {"t'Courier'h16w08", 2, 75, 85},
      {"h20w10t'Times New Roman'", 1, 70, 110},  // options in any order
      {"t'Unknown Face'h20", 0, 0, 400},          // unknown faces: the sans family
      {"h20w10", -1, 0, 0},                       // no face
      {"t'Arial h20", -1, 0, 0},                  // unterminated face
      {"t'Arial'x20", -1, 0, 0},                  // unknown option
      {"t'Arial'h99999999999w10", -1, 0, 0},      // a height no font has
  };
  EXPECT_EQ(run_as_program([&] {
              open_graphic_window(121, "fonts");
              for (const Case& c : cases) {
                EXPECT_EQ(set_font(c.description), c.index) << c.description;
                if (c.index < 0) continue;
                const int extent = get_gtext_extent("abcdefghij");
                EXPECT_GE(extent, c.min_extent) << c.description;
                EXPECT_LE(extent, c.max_extent) << c.description;
              }
            }),
            ProgramEnd::returned);  // every description answered, none ended the program
}

// The progress display erases its last percentage by drawing it again in the
// background colour; that must leave no trace of the text.
TEST(GuiWindows, TextDrawnAgainInTheBackgroundColourLeavesNoTrace) {
  int stained = -1;
  run_as_program([&] {
    open_graphic_window(121, "erase");
    set_bk_color_rgb(0xFFFFFF);
    clear_window();
    init_fonts();
    for (const char* font : {"t'Arial'h20w10", "t'Tms Rmn'h16w08"}) {
      set_font(font);
      set_color_rgb(0xFF0000);
      moveto(340, 280);
      out_gtext("47%");
      set_color_rgb(0xFFFFFF);
      moveto(340, 280);
      out_gtext("47%");
    }
    stained = 0;
    for (int16_t y = 270; y < 310; ++y)
      for (int16_t x = 330; x < 400; ++x) stained += get_pixel_rgb(x, y) != 0xFFFFFF;
  });
  EXPECT_EQ(stained, 0);
}

// Unturned graphic text is laid out once a text and font and drawn from that
// layout again: its pixels must be those of the painter drawing the text at
// the pen (by its top-left corner, without antialiasing), at the first
// drawing, at a later one, and for a text beyond the texts kept.
TEST(GuiWindows, GraphicTextGivesThePaintersPixels) {
  struct Case {
    const char* font;
    const char* text;
    int16_t x, y;
  };
  const Case cases[] = {
      {"t'Arial'h20w10", "47%", 340, 280},
      {"t'Arial'h20w10", "47%", 101, 57},  // the same text in the font set again, laid out before
      {"t'Tms Rmn'h16w08b", "foF2 (MHz) <b>&x</b>", 20, 300},
      {"t'Courier'h12w6i", " -1.5E+06 \xC4\xB0", 600, 5},
      {"t'Tms Rmn'h16w08b", "foF2 (MHz) <b>&x</b>", 400, 400},  // a font set again after another
      {"t'Arial'h14w7u", "Parameter panel", 3, 740},
  };
  int compared = 0;
  run_as_program([&] {
    open_graphic_window(121, "text");
    init_fonts();
    WindowConfig wc;
    get_window_config(wc);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& k = cases[i];
      set_bk_color_rgb(0xFFFFFF);
      set_color_rgb(0x0000FF);
      set_font(k.font);
      if (i + 1 == std::size(cases))  // more texts than are kept, before this one
        for (int n = 0; n < static_cast<int>(GTextFont::PREPARED_TEXTS) + 10; ++n) {
          moveto(0, 0);
          out_gtext(std::to_string(n));
        }
      clear_window();
      moveto(k.x, k.y);
      out_gtext(k.text);

      QImage expected(wc.numxpixels, wc.numypixels, QImage::Format_RGB32);
      expected.fill(Qt::white);
      QFont set;
      ASSERT_GE(parse_font(k.font, set), 0);
      QFont drawn = set;
      drawn.setStyleStrategy(QFont::NoAntialias);
      QPainter p(&expected);
      p.setPen(QColor(to_qrgb(0x0000FF)));
      p.setRenderHint(QPainter::TextAntialiasing, false);
      p.setFont(drawn);
      p.translate(k.x, k.y);
      p.drawText(QPointF(0, QFontMetricsF(set).ascent()), QString::fromLatin1(k.text));
      p.end();

      int differ = 0, inked = 0;
      for (int y = std::max(0, k.y - 20); y < std::min<int>(wc.numypixels, k.y + 50); ++y)
        for (int x = std::max(0, k.x - 20); x < std::min<int>(wc.numxpixels, k.x + 300); ++x) {
          const int32_t want = from_qrgb(expected.pixel(x, y));
          differ += get_pixel_rgb(static_cast<int16_t>(x), static_cast<int16_t>(y)) != want;
          inked += want != 0xFFFFFF;
        }
      EXPECT_EQ(differ, 0) << k.text << " in " << k.font;
      EXPECT_GT(inked, 0) << k.text;
      ++compared;
    }
  });
  EXPECT_EQ(compared, static_cast<int>(std::size(cases)));
}

TEST(GuiWindows, SetPixelsSkipsPointsOutsideThePicture) {
  int32_t inside = -2, outside = -2;
  run_as_program([&] {
    open_graphic_window(122, "Te");
    const int16_t x[] = {10, -1, 5000, 11};
    const int16_t y[] = {20, 3, 3, 20};
    const int32_t rgb[] = {0xE0E0E0, 0x00FF00, 0x00FF00, 0x123456};
    set_pixels_rgb(4, x, y, rgb);
    inside = get_pixel_rgb(10, 20);
    EXPECT_EQ(get_pixel_rgb(11, 20), 0x123456);
    outside = get_pixel_rgb(-1, 3);
  });
  EXPECT_EQ(inside, 0xE0E0E0);
  EXPECT_EQ(outside, -1);
}

// Blocks across corners of the picture, inside it and outside it: the
// inside pixels are those
// set_pixels_rgb() sets given each pixel's place, the rest is skipped.
TEST(GuiWindows, PixelBlockSetsTheSamePixelsAsSinglePixels) {
  struct Block {
    int16_t x, y;
    int w, h;
  };
  const Block blocks[] = {{-2, -1, 5, 4}, {3, 7, 6, 2}, {-3, 5, 2, 2}};
  run_as_program([&] {
    open_graphic_window(122, "Te");
    WindowConfig wc;
    get_window_config(wc);
    // The same block once more at the bottom-right corner.
    const Block corner{static_cast<int16_t>(wc.numxpixels - 2), static_cast<int16_t>(wc.numypixels - 3), 4, 5};
    // The pixels of the picture's left and right edges, with some outside.
    const auto edges = [&] {
      std::vector<int32_t> px;
      for (int16_t y = -4; y < wc.numypixels + 4; ++y) {
        for (int16_t x = -4; x < 12; ++x) px.push_back(get_pixel_rgb(x, y));
        for (int16_t x = static_cast<int16_t>(wc.numxpixels - 8); x < wc.numxpixels + 4; ++x)
          px.push_back(get_pixel_rgb(x, y));
      }
      return px;
    };
    for (const Block& b : {blocks[0], blocks[1], blocks[2], corner}) {
      std::vector<int32_t> rgb;
      std::vector<int16_t> xs, ys;
      for (int r = 0; r < b.h; ++r)
        for (int c = 0; c < b.w; ++c) {
          rgb.push_back(0x010203 * (r * b.w + c + 1));
          xs.push_back(static_cast<int16_t>(b.x + c));
          ys.push_back(static_cast<int16_t>(b.y + r));
        }
      set_bk_color_rgb(0xFFFFFF);
      clear_window();
      set_pixels_rgb(static_cast<int>(rgb.size()), xs.data(), ys.data(), rgb.data());
      const std::vector<int32_t> single = edges();
      clear_window();
      set_pixel_block(b.x, b.y, b.w, b.h, rgb.data());
      const std::vector<int32_t> block = edges();
      EXPECT_EQ(block, single) << "block at " << b.x << ", " << b.y;
      // Every pixel of the block inside the picture was set (none is white).
      std::ptrdiff_t inside = 0;
      for (std::size_t i = 0; i < xs.size(); ++i)
        inside += xs[i] >= 0 && ys[i] >= 0 && xs[i] < wc.numxpixels && ys[i] < wc.numypixels;
      EXPECT_EQ(std::count_if(block.begin(), block.end(), [](int32_t c) { return c != 0xFFFFFF && c != -1; }), inside);
    }
  });
}

TEST(GuiWindows, FormattedWritesAppendLinesToTextAndMessageWindows) {
  std::string page, message, saved;
  const std::string txt = temp_path("page.txt"), page_png = temp_path("page.png");
  run_as_program([&] {
    ASSERT_TRUE(open_text_window(2, "DATA TABLE (PAGE  2)"));
    EXPECT_EQ(window_kind(2), WindowKind::text);
    set_font("t'Arial'h16w8");
    EXPECT_TRUE(qor::write_fmt(2, "(A)", {"   ALTITUDE    Ne/cm-3"}).ok());
    EXPECT_TRUE(qor::write_fmt(2, "(F8.1,I9)", {300.0f, 123456}).ok());
    EXPECT_TRUE(qor::write_list(6, {"JMAG=", 0}).ok());
    EXPECT_TRUE(qor::write_line(qor::kDefaultOutput, " ERROR: dialog3 not found").ok());
    page = window_text(2);
    message = window_text(0);
    EXPECT_TRUE(save_window(2, txt));
    EXPECT_TRUE(save_window(2, page_png));
    // Closing the unit through the unit I/O closes its window.
    qor::close_unit(2, qor::CloseStatus::remove);
    EXPECT_FALSE(has_window(2));
  });
  EXPECT_EQ(page, "   ALTITUDE    Ne/cm-3\n   300.0   123456\n");
  EXPECT_EQ(message, " JMAG= 0\n ERROR: dialog3 not found\n");
  std::ifstream in(txt);
  std::getline(in, saved);
  EXPECT_EQ(saved, "   ALTITUDE    Ne/cm-3");
  std::remove(txt.c_str());
  // The page as shown: black text on white, one band of ink a line, in
  // lines of the selected font's cell (16 pixels), the first line starting
  // three characters in.
  QImage shot(QString::fromStdString(page_png));
  ASSERT_FALSE(shot.isNull());
  std::vector<QRect> bands;
  bool before = false;
  for (int y = 0; y < shot.height(); ++y) {
    QRect row = ink_box(shot, QRect(0, y, shot.width(), 1), 0xFFFFFF);
    if (row.isValid() && !before) bands.push_back(row);
    if (row.isValid()) bands.back() |= row;
    before = row.isValid();
  }
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_LT(bands[0].bottom(), 16);
  EXPECT_GE(bands[1].top(), 16);
  EXPECT_LT(bands[1].bottom(), 32);
  EXPECT_GT(bands[0].left(), 10);
  int darkest = 255;
  for (int y = bands[0].top(); y <= bands[0].bottom(); ++y)
    for (int x = bands[0].left(); x <= bands[0].right(); ++x) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
  EXPECT_LT(darkest, 80);  // black text
  EXPECT_EQ(png_pixel(shot, 0, 0), 0xFFFFFF);  // on white
  std::remove(page_png.c_str());
}

// A text window follows its writes: after many more lines than it shows,
// its newest line is in view.
// A table page opens at its top, where its headings are, however many lines
// follow; the message window follows its newest line.
TEST(GuiWindows, TablePageStaysAtItsTopWhileTheMessageWindowFollowsItsNewestLine) {
  constexpr int LINES = 200;
  struct Seen {
    int top = -1, shown = -1, cell = -1;  // scrolled-to y, viewport height, line height (pixels)
  };
  Seen page, message;
  int newest_y = -1;  // pixel row of the message window's newest line
  run_as_program([&] {
    open_text_window(3, "DATA TABLE (PAGE  3)");
    set_font("t'Arial'h16w8");
    for (int i = 0; i < LINES; ++i) write_window_line(3, "   " + std::to_string(i));
    // the message window in a place smaller than its picture, then lines
    set_window_place(0, {0, 0, 200, 300});
    for (int i = 0; i < LINES; ++i) write_window_line(0, " line " + std::to_string(i));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the frame repaints meanwhile
    Core& c = Core::need();
    c.gui([&] {
      for (auto [unit, seen] : {std::pair<int, Seen*>{3, &page}, {0, &message}}) {
        auto w = c.window(unit);
        auto* area = w && w->sub ? qobject_cast<QScrollArea*>(w->sub->widget()) : nullptr;
        if (!area) continue;
        seen->top = area->verticalScrollBar()->value();
        seen->shown = area->viewport()->height();
        std::lock_guard<std::mutex> lock(w->m);
        seen->cell = w->tfont.cell_h;
        if (unit == 0) newest_y = (w->text_row - 1) * w->tfont.cell_h;
      }
    });
  });
  ASSERT_GT(page.cell, 0);
  ASSERT_LT(page.shown, LINES * page.cell);  // the page shows only part of its lines
  EXPECT_EQ(page.top, 0);
  ASSERT_GT(message.cell, 0);
  ASSERT_GT(newest_y, message.shown);  // the newest line lies below the first view
  EXPECT_LE(message.top, newest_y);
  EXPECT_GE(message.top + message.shown, newest_y + message.cell);
}

TEST(GuiWindows, ConfigurationRequestsAreMetOrAdjustedAndRefused) {
  RunOptions screen;
  screen.screen_width = 1024;
  screen.screen_height = 768;
  const ProgramEnd end = run_as_program(
      [&] {
        set_active_unit(0);
        WindowConfig largest;
        largest.title = "QOR WINDOWS VERSION";
        EXPECT_TRUE(set_window_config(largest));  // -1: the largest possible
        WindowConfig got;
        get_window_config(got);
        EXPECT_EQ(got.numxpixels, 1024);
        EXPECT_EQ(got.numypixels, 768);
        EXPECT_EQ(got.title, "QOR WINDOWS VERSION");

        WindowConfig big;
        big.numxpixels = 2000;
        big.numypixels = 500;
        EXPECT_FALSE(set_window_config(big));  // too wide: adjusted and refused
        EXPECT_EQ(big.numxpixels, 1024);
        EXPECT_EQ(big.numypixels, 500);
        EXPECT_TRUE(set_window_config(big));   // the adjusted request is met
        get_window_config(got);
        EXPECT_EQ(got.numxpixels, 1024);
        EXPECT_EQ(got.numypixels, 500);
      },
      screen);
  EXPECT_EQ(end, ProgramEnd::returned);
}

TEST(GuiWindows, ActiveUnitRules) {
  const ProgramEnd end = run_as_program([] {
    EXPECT_EQ(get_active_unit(), 0);
    open_graphic_window(121, "one");
    open_text_window(5, "page");
    EXPECT_EQ(get_active_unit(), 5);
    EXPECT_EQ(set_active_unit(121), 5);
    EXPECT_EQ(get_active_unit(), 121);
    set_active_unit(77);  // no window: the message window
    EXPECT_EQ(get_active_unit(), 0);
    set_active_unit(121);
    set_active_unit(FRAME_UNIT);
    EXPECT_EQ(get_active_unit(), 0);
    set_active_unit(121);
    EXPECT_TRUE(close_window(121, false));
    EXPECT_FALSE(has_window(121));
    EXPECT_EQ(get_active_unit(), 0);
    EXPECT_FALSE(close_window(121, false));
    // Drawing while a text window is active changes nothing.
    set_active_unit(5);
    EXPECT_EQ(lineto(10, 10), 0);
    tile_windows();
  });
  EXPECT_EQ(end, ProgramEnd::returned);
}

TEST(GuiWindows, MessageWindowComesBackAfterItWasClosed) {
  std::string text;
  run_as_program([&] {
    qor::write_line(6, " first");
    EXPECT_TRUE(close_window(0, false));
    EXPECT_FALSE(has_window(0));
    qor::write_line(6, " second");  // shows the window again
    EXPECT_TRUE(has_window(0));
    text = window_text(0);
  });
  EXPECT_EQ(text, " second\n");
}

TEST(GuiWindows, FramePlaceFillsAfterMaximise) {
  RunOptions o;
  o.screen_width = 1280;
  o.screen_height = 1024;
  const ProgramEnd end = run_as_program(
      [] {
        maximize_frame();
        WindowPlace frame = get_frame_place();
        EXPECT_EQ(frame.x, 0);
        EXPECT_GT(frame.w, 1000);
        EXPECT_GT(frame.h, 800);
        EXPECT_TRUE(set_window_place(0, frame));
        WindowPlace got;
        EXPECT_TRUE(get_window_place(0, got));
        EXPECT_EQ(got.w, frame.w);
        EXPECT_EQ(got.h, frame.h);
      },
      o);
  EXPECT_EQ(end, ProgramEnd::returned);
}

TEST(GuiWindows, PrintToPdfAndSaveBmpHeadless) {
  const std::string pdf = temp_path("graph.pdf");
  const std::string text_pdf = temp_path("text.pdf");
  const std::string bmp = temp_path("graph.bmp");
  run_as_program([&] {
    open_graphic_window(123, "O+");
    set_bk_color_rgb(0xFFFFFF);
    clear_window();
    set_color_rgb(0x00FF00);
    rectangle(Fill::interior, 10, 10, 100, 100);
    EXPECT_TRUE(print_window_pdf(123, pdf));
    EXPECT_TRUE(save_window(123, bmp));
    open_text_window(1, "DATA TABLE (PAGE  1)");
    for (int i = 0; i < 150; ++i) write_window_line(1, " line " + std::to_string(i));
    EXPECT_TRUE(print_window_pdf(1, text_pdf));
    EXPECT_FALSE(print_window_pdf(99, pdf));  // no such window
  });
  for (const std::string& path : {pdf, text_pdf}) {
    std::ifstream in(path, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-") << path;
    std::remove(path.c_str());
  }
  QImage image(QString::fromStdString(bmp));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(png_pixel(image, 50, 50), 0x00FF00);
  EXPECT_EQ(png_pixel(image, 101, 50), 0xFFFFFF);
  std::remove(bmp.c_str());
}

}  // namespace
