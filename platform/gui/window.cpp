// Unit windows: opening, closing, activating, configuration, placement,
// clearing, tiling, text lines, saving and printing.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>

#include <cstring>
#include <fstream>

#include "platform/gui/core.h"
#include "platform/gui/frame.h"

namespace qor::gui {

namespace {

// Applies to graphic windows only: write_window_line drops their oldest stored line beyond this
// count, while a text window keeps its lines until it is cleared.
constexpr std::size_t MESSAGE_LINES_KEPT = 1000;
constexpr int16_t NUM_COLORS = 256;
constexpr int MIN_PICTURE = 16;  // smallest picture side, pixels
constexpr int MAXIMISE_WAIT_MS = 500;

// The usual way into the layer: the checkpoint runs before a window is looked up or changed.
// save_window and print_window_pdf call Core::need() directly and so pass no checkpoint.
Core& entry() {
  Core& c = Core::need();
  c.checkpoint();
  return c;
}

bool valid_unit(int unit) { return unit >= DEFAULT_UNIT && unit <= 32767; }

// Trailing blanks of the title are cut before the window is made. FRAME_UNIT is let through
// separately from the range in valid_unit.
bool open_window(int unit, WindowKind kind, std::string_view title) {
  Core& c = entry();
  if (!valid_unit(unit) && unit != FRAME_UNIT) return false;
  auto w = c.open(unit, kind, trim_right(title));
  if (!w) return false;
  // Taken from the window, not from the argument, because the active unit is kept as the window's
  // key.
  c.set_active_unit_value(w->unit);
  c.gui([&] {
    if (w->sub && c.frame()) c.frame()->mdi()->setActiveSubWindow(w->sub);
  });
  return true;
}

// Cell width in the high 16 bits, height in the low 16: a cell 8 wide and 16 high gives 8 * 65536
// + 16 = 524304. set_window_config takes it apart the same way.
int32_t encode_fontsize(const TextFont& t) { return (t.cell_w << 16) | t.cell_h; }

}  // namespace

bool open_text_window(int unit, std::string_view title) { return open_window(unit, WindowKind::text, title); }
bool open_graphic_window(int unit, std::string_view title) { return open_window(unit, WindowKind::graphic, title); }

bool close_window(int unit, bool /*delete_window*/) {
  Core& c = entry();
  int key = window_key(unit);
  bool had = c.close(key);
  // Only closing the active window resets the active unit; closing another one leaves the program
  // drawing where it was.
  if (had && c.active_unit() == key) c.set_active_unit_value(0);
  return had;
}

bool has_window(int unit) {
  Core& c = entry();
  return c.window(unit) != nullptr;
}

// A unit without a window also answers graphic, so a caller that must tell the two apart asks
// has_window first.
WindowKind window_kind(int unit) {
  Core& c = entry();
  auto w = c.window(unit);
  return w ? w->kind : WindowKind::graphic;
}

// Returns the previous active unit so that the caller can restore it. A unit without a window
// activates the message window instead of failing.
int set_active_unit(int unit) {
  Core& c = entry();
  int before = c.active_unit();
  auto w = c.window(unit);
  if (!w) w = c.message_window();
  c.set_active_unit_value(w->unit);
  // The program draws into the new active window at once; the frame shows
  // it on top in order with the later GUI calls, without a wait here (the
  // output stage activates a graph window for every point it draws).
  c.show_active_later(w);
  return before;
}

int get_active_unit() {
  Core& c = entry();
  const int unit = c.active_unit();  // a window's key (window_key), as set
  return c.has_window(unit) ? window_key(unit) : 0;
}

// Applies what it can and corrects wc in place; false means at least one request was adjusted or
// refused, not that nothing changed. A field of -1 makes no request.
bool set_window_config(WindowConfig& wc) {
  Core& c = entry();
  auto w = c.active_window();
  bool met = true;
  bool resized = false;
  std::string title;
  {
    std::lock_guard<std::mutex> lock(w->m);
    // Text font first: it sets the cell of rows and columns.
    if (wc.fontsize != -1) {
      // 524304 decodes to fw 8 and fh 16, giving the font string t'Courier'h16w8. A size outside
      // the limits leaves the present font in place.
      int fw = (wc.fontsize >> 16) & 0xFFFF, fh = wc.fontsize & 0xFFFF;
      if (fw >= 4 && fw <= 64 && fh >= 6 && fh <= 128) {
        QFont f;
        parse_font("t'Courier'h" + std::to_string(fh) + "w" + std::to_string(fw), f);
        w->tfont.font = f;
        w->tfont.cell_w = fw;
        w->tfont.cell_h = fh;
      } else {
        met = false;
      }
      // Written back in both cases, so the caller reads the font in force even after a refusal.
      wc.fontsize = encode_fontsize(w->tfont);
    }
    if (w->kind == WindowKind::graphic) {
      // Returns the side to use: -1 gives the largest and leaves the field at -1. With a largest
      // of 1024, a request of 2000 becomes 1024 and one of 10 becomes 16, both clearing met.
      auto fit = [&](int16_t& v, int largest) {
        if (v == -1) return largest;
        if (v < MIN_PICTURE || v > largest) {
          met = false;
          v = static_cast<int16_t>(v < MIN_PICTURE ? MIN_PICTURE : largest);
        }
        return static_cast<int>(v);
      };
      int width = fit(wc.numxpixels, c.screen_w());
      int height = fit(wc.numypixels, c.screen_h());
      if (width != w->picture.width() || height != w->picture.height()) {
        // Painting on the old picture has to end before that image is replaced, since a QPainter
        // must not outlive its device.
        end_painting_locked(*w);
        QImage pic(width, height, QImage::Format_RGB32);
        pic.fill(to_qrgb(w->bk_color));
        QPainter p(&pic);
        // The old content stays at the top left: a larger picture shows background to the right
        // and below, a smaller one cuts it off.
        p.drawImage(0, 0, w->picture);
        p.end();
        w->picture = std::move(pic);
        resized = true;
      }
      // Uses the cell set above, which is why the font comes first: a height of 480 with 16-pixel
      // cells allows 30 rows, so a request for 40 becomes 30. The counts are only checked and
      // corrected in wc, not stored in the window.
      int rows = height / w->tfont.cell_h, cols = width / w->tfont.cell_w;
      auto fit_text = [&](int16_t& v, int largest) {
        if (v != -1 && (v < 1 || v > largest)) {
          met = false;
          v = static_cast<int16_t>(largest);
        }
      };
      fit_text(wc.numtextrows, rows);
      fit_text(wc.numtextcols, cols);
    } else if (wc.numxpixels != -1 || wc.numypixels != -1) {
      // A text window has no picture; its pixel size follows its text.
      met = false;
      wc.numxpixels = wc.numypixels = -1;
    }
    if (wc.numcolors != -1 && (wc.numcolors < 2 || wc.numcolors > NUM_COLORS)) {
      met = false;
      wc.numcolors = NUM_COLORS;
    }
    if (!wc.title.blank()) w->title = std::string(wc.title.trimmed());
    // Copied under the lock because the GUI call below runs after it is released; holding it
    // across that call could block GUI code that needs the same mutex.
    title = w->title;
    w->dirty = true;
  }
  c.gui([&] {
    if (resized && c.frame()) c.frame()->refit(w);
    if (w->sub) w->sub->setWindowTitle(QString::fromStdString(title));
  });
  return met;
}

bool get_window_config(WindowConfig& wc) {
  Core& c = entry();
  auto w = c.active_window();
  std::lock_guard<std::mutex> lock(w->m);
  int width = 0, height = 0;
  if (w->kind == WindowKind::graphic) {
    width = w->picture.width();
    height = w->picture.height();
  } else {
    // A text window counts as 120 columns wide and at least one line high: three lines in 8 by 16
    // cells report 960 by 48 pixels, 120 columns and 3 rows.
    width = 120 * w->tfont.cell_w;
    height = static_cast<int>(std::max<std::size_t>(w->lines.size(), 1)) * w->tfont.cell_h;
  }
  wc.numxpixels = static_cast<int16_t>(width);
  wc.numypixels = static_cast<int16_t>(height);
  wc.numtextcols = static_cast<int16_t>(width / w->tfont.cell_w);
  wc.numtextrows = static_cast<int16_t>(height / w->tfont.cell_h);
  wc.numcolors = NUM_COLORS;
  wc.fontsize = encode_fontsize(w->tfont);
  wc.title = w->title;
  wc.bitsperpixel = 24;
  return true;
}

bool set_window_place(int unit, const WindowPlace& place) {
  Core& c = entry();
  auto w = c.window(unit);
  if (!w && window_key(unit) == 0) w = c.message_window();
  if (!w) return false;
  if (place.w <= 0 || place.h <= 0) return false;
  c.gui([&] {
    if (!w->sub) return;
    // Shown first, so that the geometry set next is the last word on the window's place.
    if (!w->sub->isVisible()) w->sub->show();
    w->sub->setGeometry(place.x, place.y, place.w, place.h);
  });
  return true;
}

// Unlike set_window_place, this has no fallback to the message window. If the window has no
// subwindow, it returns true and leaves place as the caller passed it.
bool get_window_place(int unit, WindowPlace& place) {
  Core& c = entry();
  auto w = c.window(unit);
  if (!w) return false;
  c.gui([&] {
    if (!w->sub) return;
    QRect g = w->sub->geometry();
    // The initialiser takes height before width, the reverse of setGeometry's order.
    place = {static_cast<int16_t>(g.x()), static_cast<int16_t>(g.y()), static_cast<int16_t>(g.height()),
             static_cast<int16_t>(g.width())};
  });
  return true;
}

// The frame's client area (the MDI area): x, y 0, so that a child window
// given this place fills the frame.
WindowPlace get_frame_place() {
  Core& c = entry();
  WindowPlace p;
  c.gui([&] {
    if (!c.frame()) return;
    QSize s = c.frame()->mdi()->viewport()->size();
    p = {0, 0, static_cast<int16_t>(s.height()), static_cast<int16_t>(s.width())};
  });
  return p;
}

void maximize_frame() {
  Core& c = entry();
  c.gui([&] {
    Frame* f = c.frame();
    if (!f) return;
    if (c.options().screen_width > 0 && c.options().screen_height > 0) {
      // A screen size given by the caller (a test run): the frame takes it,
      // its borders included.
      f->showNormal();
      // frameGeometry includes the window manager's borders and setGeometry does not, so they are
      // subtracted. With borders of 4 left, right and bottom and 30 on top, a 1024 by 768 screen
      // leaves 1016 by 734.
      const QRect inner = f->geometry(), outer = f->frameGeometry();
      const QMargins borders(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
      f->setGeometry(c.screen_rect().marginsRemoved(borders));
    } else if (!f->isMaximized()) {
      // The window manager maximises in its own time: wait for the new size
      // (at most half a second) so that the frame's size read next is it.
      const QSize before = f->size();
      f->showMaximized();
      QElapsedTimer t;
      t.start();
      // This runs on the GUI thread, so the resize can only arrive if events are processed here.
      // User input stays queued meanwhile.
      while (f->size() == before && t.elapsed() < MAXIMISE_WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    // Lays out the children at once, so that get_frame_place reads an MDI area that matches the
    // new frame size.
    if (f->layout()) f->layout()->activate();
  });
}

// Resets content and drawing position but keeps title, font and colours; lines_written is not set
// back either.
void clear_window() {
  Core& c = entry();
  auto w = c.active_window();
  std::lock_guard<std::mutex> lock(w->m);
  if (w->kind == WindowKind::graphic) {
    end_painting_locked(*w);
    w->picture.fill(to_qrgb(w->bk_color));
    w->text_row = 0;
    w->pen = {};
    w->drawn.clear();
  }
  w->lines.clear();
  w->dirty = true;
}

void tile_windows() {
  Core& c = entry();
  c.gui([&] {
    if (c.frame()) c.frame()->tile();
  });
}

// Fails only when no window is found, which the unit backend reports as not connected. Units whose
// key is 0 fall back to the message window.
bool write_window_line(int unit, std::string_view line) {
  Core& c = entry();
  auto w = c.window(unit);
  if (!w && window_key(unit) == 0) w = c.message_window();
  if (!w) return false;
  std::lock_guard<std::mutex> lock(w->m);
  w->lines.emplace_back(line);
  // Keeps counting when old lines are dropped, so it can exceed lines.size().
  ++w->lines_written;
  if (w->kind == WindowKind::graphic) {
    if (w->lines.size() > MESSAGE_LINES_KEPT) w->lines.pop_front();
    draw_text_line_locked(*w, line);
  }
  w->dirty = true;
  return true;
}

// Each line ends in a newline, the last one too. An empty result means either no window or no
// lines.
std::string window_text(int unit) {
  Core& c = entry();
  auto w = c.window(unit);
  if (!w) return {};
  std::lock_guard<std::mutex> lock(w->m);
  std::string r;
  for (const auto& l : w->lines) {
    r += l;
    r += '\n';
  }
  return r;
}

// Text lines of a graphic window go to its text cursor, row by row; the
// picture scrolls up one row when the cursor passes its bottom.
void draw_text_line_locked(Window& w, std::string_view line) {
  // The caller holds w.m, as write_window_line does; locking it again here would deadlock on a
  // plain mutex.
  end_painting_locked(w);
  const int ch = w.tfont.cell_h;
  const int rows = std::max(1, w.picture.height() / ch);
  if (w.text_row >= rows) {
    QImage& pic = w.picture;
    // With 30 rows of 16 pixels and the cursor at row 30, the shift is 16. If the picture has
    // since shrunk to 20 rows, it is (30 - 20 + 1) * 16 = 176, which brings the cursor back inside
    // in one move.
    const int shift = (w.text_row - rows + 1) * ch;
    // Copying from the top down reads each source row before it is overwritten. When the shift
    // exceeds the height nothing is copied and the fill below clears the whole picture.
    for (int y = 0; y + shift < pic.height(); ++y)
      std::memcpy(pic.scanLine(y), pic.constScanLine(y + shift), static_cast<std::size_t>(pic.bytesPerLine()));
    // This painter ends with the block, before the next one opens on the same image; Qt allows one
    // painter per device at a time.
    QPainter p(&pic);
    p.fillRect(0, std::max(0, pic.height() - shift), pic.width(), shift, QColor(to_qrgb(w.bk_color)));
    w.text_row = rows - 1;
  }
  QPainter p(&w.picture);
  const int y = w.text_row * ch;
  p.fillRect(0, y, w.picture.width(), ch, QColor(to_qrgb(w.bk_color)));
  p.setFont(w.tfont.font);
  p.setPen(QColor(to_qrgb(w.text_color)));
  // drawText takes the baseline, hence the added ascent. The length is passed because a
  // string_view need not end in a null.
  p.drawText(0, y + QFontMetrics(w.tfont.font).ascent(), QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
  ++w.text_row;
}

bool save_window(int unit, const std::string& path) {
  Core& c = Core::need();
  auto w = c.window(unit);
  if (!w) return false;
  QString p = QString::fromStdString(path);
  // The extension decides: a text window is saved as plain lines unless the path ends in .png or
  // .bmp. A graphic window with any other extension is written as PNG.
  const bool picture = p.endsWith(".png", Qt::CaseInsensitive) || p.endsWith(".bmp", Qt::CaseInsensitive);
  if (w->kind == WindowKind::text && !picture) {
    std::ofstream out(path);
    std::lock_guard<std::mutex> lock(w->m);
    for (const auto& l : w->lines) out << l << '\n';
    return static_cast<bool>(out);
  }
  QImage image = render_window(*w);
  const char* format = p.endsWith(".bmp", Qt::CaseInsensitive) ? "BMP" : "PNG";
  return image.save(p, format);
}

bool print_window_pdf(int unit, const std::string& path) {
  Core& c = Core::need();
  auto w = c.window(unit);
  if (!w) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  // Set before the painter begins, so that the page rectangle read from the viewport already has
  // this orientation.
  printer.setPageOrientation(w->kind == WindowKind::graphic ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPainter p;
  if (!p.begin(&printer)) return false;
  const QRect page = p.viewport();
  if (w->kind == WindowKind::graphic) {
    QImage image = render_window(*w);
    // Fits the page without distortion: an 800 by 600 image on a 1600 by 900 page becomes 1200 by
    // 900, placed at the top left.
    QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(page.topLeft(), size), image);
  } else {
    // Text pages: the window's font at its screen size (96 pixels an inch).
    std::vector<std::string> lines;
    TextFont tf;
    {
      // Lines and font are copied so that the lock is not held while pages are printed.
      std::lock_guard<std::mutex> lock(w->m);
      lines.assign(w->lines.begin(), w->lines.end());
      tf = w->tfont;
    }
    const double scale = printer.resolution() / 96.0;
    p.scale(scale, scale);
    p.setFont(tf.font);
    // At 1200 dots an inch the scale is 12.5, so a page 9600 dots high is 768 units and holds 48
    // rows of 16.
    const int per_page = std::max(1, static_cast<int>(page.height() / scale) / tf.cell_h);
    QFontMetrics fm(tf.font);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      int row = static_cast<int>(i) % per_page;
      // With 48 rows a page, line index 48 gives row 0 and starts a page; index 0 is excluded
      // because begin has already opened the first.
      if (i > 0 && row == 0) printer.newPage();
      p.drawText(0, row * tf.cell_h + fm.ascent(), QString::fromLatin1(lines[i].data(), static_cast<qsizetype>(lines[i].size())));
    }
  }
  return p.end();
}

}  // namespace qor::gui
