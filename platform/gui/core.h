// Inner state of the windowing framework (not for the program's own code).
//
// One Core exists while a program runs (run_program, or a scripted test
// run). It owns the table of unit windows, the active unit, the frame, the
// waits of the program thread, and the closed and paused flags. Program-side
// data of a window (picture, lines, colours, pen, font) live in its Window
// record under the record's mutex; the Qt objects (subwindow, view) belong to
// the GUI thread and are touched only there.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/draw.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/interaction.h"
#include "platform/gui/runner.h"
#include "platform/gui/window.h"

class QMdiSubWindow;
class QWidget;

namespace qor::gui {

class Frame;
class UserInput;

// Text font of a window: the selected QFont and the cell of its text lines.
struct TextFont {
  QFont font;
  int cell_w = 8, cell_h = 16;  // pixels
};

// A graphic text laid out once in a font: its advance (pixels) and its
// glyphs, placed for drawing without a turn.
struct PreparedText {
  double advance = 0;
  QStaticText glyphs;
};

// Graphic text's metrics (those of the font set, which place the text and
// move the pen) and the font as drawn, without antialiasing: made once a
// font rather than once a text. With them the texts drawn in the font, laid
// out at their first use (the progress percentages, the axis labels come
// again and again), at most PREPARED_TEXTS of them.
struct GTextFont {
  static constexpr std::size_t PREPARED_TEXTS = 512;
  QFontMetricsF metrics;
  QFont drawn;
  std::map<std::string, PreparedText, std::less<>> prepared;
  GTextFont(const QFont& set, const QFont& drawn) : metrics(set), drawn(drawn) {}
};

struct Window {
  int unit = 0;
  WindowKind kind = WindowKind::graphic;

  // Program-side data, under `m`.
  std::mutex m;
  std::string title;
  QImage picture;                  // graphic windows, Format_RGB32
  std::deque<std::string> lines;   // text written to the window
  int32_t color = 0xFFFFFF;        // drawing colour, 0x00BBGGRR
  int32_t bk_color = 0x000000;     // background
  int32_t text_color = 0xFFFFFF;   // text lines
  Point16 pen;
  int16_t text_direction = 0;      // tenths of a degree
  QFont gfont;                     // font of graphic text (set_font)
  bool gfont_set = false;
  std::string gfont_description;   // as given to set_font
  // Graphic text fonts made from gfont when first needed, by the description
  // set (none for the window's first font), kept while the window lives: a
  // font set again finds its texts laid out. gtext: that of gfont, once
  // needed.
  std::map<std::optional<std::string>, std::unique_ptr<GTextFont>> gtext_fonts;
  GTextFont* gtext = nullptr;
  std::vector<DrawCall> drawn;     // the recording, while record_drawing() is on
  // Painter of the program's lines and rectangles on `picture`, kept open
  // from one such call to the next (declared after `picture`, so that it
  // ends first). The raster painter writes straight into the picture, so
  // the picture is current whenever the lock is free; anything else that
  // paints the picture, fills it or replaces it ends it first.
  std::unique_ptr<QPainter> painter;
  int32_t painter_color = 0;       // colour of the painter's pen
  TextFont tfont;                  // font of text lines
  int text_row = 0;                // next text row of a graphic window
  int lines_written = 0;           // text lines written since the window opened
  std::atomic<bool> dirty{true};   // picture or lines changed since the last repaint: repaint all
  QRect changed;                   // part of the picture that lines, rectangles and texts changed since then

  // GUI-thread side.
  QPointer<QMdiSubWindow> sub;
  QPointer<QWidget> view;
};

// A wait of the program thread for an answer of the GUI thread.
struct Wait {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  int result = 0;
  int keystate = 0, x = 0, y = 0;
  std::deque<std::pair<int, int>> events;  // dialogs: (control, event kind) in order
  void post(int control, int event) {
    {
      std::lock_guard<std::mutex> lock(m);
      events.emplace_back(control, event);
    }
    cv.notify_all();
  }
  void finish(int r) {
    {
      std::lock_guard<std::mutex> lock(m);
      if (done) return;
      done = true;
      result = r;
    }
    cv.notify_all();
  }
  int wait() {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return done; });
    return result;
  }
};

class Core {
 public:
  Core(const RunOptions& options, bool scripted);
  ~Core();

  static Core* current();       // nullptr when no program runs
  static Core& need();          // throws std::logic_error when none

  // Called at every entry of the layer from the program thread: throws
  // FrameClosed after the frame closed, waits while paused.
  void checkpoint();

  // Runs f on the GUI thread and waits for it (directly when already there).
  void gui(const std::function<void()>& f);
  // Shows window w as the active one in the frame without waiting for the
  // GUI thread: it is shown before the next call of gui() runs, or at the
  // next repaint, whichever comes first; of activations that follow one
  // another in between, the last is shown.
  void show_active_later(std::shared_ptr<Window> w);
  // GUI thread: shows the pending activation, if any.
  void show_pending_active();

  // Window table.
  std::shared_ptr<Window> window(int unit);          // nullptr when none
  bool has_window(int unit);                         // window(unit) is not nullptr
  std::shared_ptr<Window> active_window();
  std::shared_ptr<Window> message_window();          // made visible again when hidden
  std::shared_ptr<Window> open(int unit, WindowKind kind, std::string_view title);
  bool close(int unit);
  std::vector<std::shared_ptr<Window>> windows();
  int active_unit() const { return active_unit_.load(); }
  void set_active_unit_value(int unit) { active_unit_.store(unit); }

  // Frame closing: wakes every wait, marks closed. GUI thread or any thread.
  void close_frame();
  bool closed() const { return closed_.load(); }

  // Closes the frame of the running program as the user would, from any
  // thread at any moment of the run: the run is marked closed at once, and
  // the frame window, once built and until it is torn down, is closed on the
  // GUI thread. Does nothing when no program runs.
  static void close_current_frame();

  void set_paused(bool p);
  bool paused() const { return paused_.load(); }

  // Waits: one of each kind at a time (the program thread is single).
  void begin_wait(const std::shared_ptr<Wait>& w);
  void end_wait(const std::shared_ptr<Wait>& w);

  // Screen (largest window) size and the frame.
  int screen_w() const { return screen_w_; }
  int screen_h() const { return screen_h_; }
  // The part of the screen that windows may take (without the desktop's
  // panels), in screen coordinates: the screen a test run gives, or the
  // primary screen's available area.
  QRect screen_rect() const;
  // The program's own title (the frame's), for windows that name none.
  QString program_title() const { return QString::fromStdString(options_.frame_title); }
  Frame* frame() const { return frame_; }
  QObject* context() const { return context_; }
  bool scripted() const { return scripted_; }
  // Who answers dialogs, message boxes, mouse waits and file dialogs: the
  // person, or the scripted user of a test run.
  UserInput& input() const { return *input_; }
  const RunOptions& options() const { return options_; }

  // Mouse wait registered by wait_on_mouse_event(), read by the views.
  struct MouseWait {
    std::shared_ptr<Wait> wait;
    int unit = 0;
    int mask = 0;
  };
  std::mutex mouse_m;
  MouseWait mouse;

  void build_gui();    // GUI thread: frame and message window
  void destroy_gui();  // GUI thread

 private:
  void show_window_gui(const std::shared_ptr<Window>& w);  // GUI thread

  // A call of gui() from another thread, waiting for the GUI thread.
  struct GuiCall {
    const std::function<void()>* f = nullptr;
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
  };
  void run_gui_calls();  // GUI thread: runs the queued calls in order
  std::mutex calls_m_;
  std::deque<std::shared_ptr<GuiCall>> calls_;
  std::mutex activation_m_;
  std::shared_ptr<Window> pending_active_;  // the window to show active next

  RunOptions options_;
  bool scripted_;
  std::unique_ptr<UserInput> input_;
  int screen_w_ = 1024, screen_h_ = 768;
  std::atomic<bool> closed_{false};
  std::atomic<bool> paused_{false};
  std::mutex pause_m_;
  std::condition_variable pause_cv_;
  std::mutex table_m_;
  std::map<int, std::shared_ptr<Window>> units_;  // key: unit, 0 for the message window
  std::atomic<int> active_unit_{0};
  std::mutex waits_m_;
  std::vector<std::shared_ptr<Wait>> waits_;
  Frame* frame_ = nullptr;
  // Set by build_gui() once the frame is built and cleared by destroy_gui()
  // before it goes, under the lock of the published Core (core.cpp): a
  // thread outside the run (close_current_frame) reads it only under that
  // lock; the program thread starts after it is set and ends before it is
  // cleared.
  QObject* context_ = nullptr;
};

// Keeps a window of `size` (with its borders) at `at` inside `screen`: moved
// in from the right and bottom edges first, then from the left and top.
QPoint inside_screen(QPoint at, QSize size, const QRect& screen);
// What a window manager adds around a dialog or a message box (borders,
// caption bar), pixels.
inline constexpr int WINDOW_BORDER_W = 8, WINDOW_BORDER_H = 32;

// Unit numbers 6 and the default unit name the message window (0).
inline int window_key(int unit) { return (unit == STDOUT_UNIT || unit == DEFAULT_UNIT || unit == FRAME_UNIT) ? 0 : unit; }

// 0x00BBGGRR to Qt's 0xAARRGGBB and back.
inline QRgb to_qrgb(int32_t c) {
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline int32_t from_qrgb(QRgb c) { return qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16); }

// Font from a description such as "t'Arial'h20w10": index of its family in
// the font list (0 sans, 1 serif, 2 mono), -1 when it names no font.
int parse_font(std::string_view description, QFont& font);
inline constexpr int FONT_LIST_SIZE = 3;
TextFont default_text_font();

// Ends the kept painter of the window's picture (caller holds w.m).
inline void end_painting_locked(Window& w) { w.painter.reset(); }

// Draws one text line into a graphic window's picture at its text cursor
// (caller holds w.m).
void draw_text_line_locked(Window& w, std::string_view line);

// Hooks of the numbered-unit I/O (window units as line sinks).
void attach_unit_sink(int unit);
void detach_unit_sink(int unit);

}  // namespace qor::gui
