// Drawing into the active graphic window's picture, on the program thread.
#include "platform/gui/draw.h"

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/gui/core.h"

namespace qor::gui {

namespace {

// The active window, locked, when it is a graphic window.
struct Target {
  std::shared_ptr<Window> w;
  std::unique_lock<std::mutex> lock;
  explicit operator bool() const { return w && w->kind == WindowKind::graphic; }
};

Target target() {
  Core& c = Core::need();
  c.checkpoint();
  Target t{c.active_window(), {}};
  t.lock = std::unique_lock<std::mutex>(t.w->m);
  return t;
}

// Painter with 1-pixel aliased pen of the drawing colour.
void set_pen(QPainter& p, int32_t rgb) {
  QPen pen(QColor(to_qrgb(rgb)));
  pen.setWidth(1);
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  p.setRenderHint(QPainter::Antialiasing, false);
}

// The window's kept painter with its pen in the drawing colour (caller
// holds w.m): lines and rectangles are drawn with it without the cost of a
// painter and a pen a call.
QPainter& painter_locked(Window& w) {
  if (!w.painter) {
    w.painter = std::make_unique<QPainter>(&w.picture);
    set_pen(*w.painter, w.color);
    w.painter_color = w.color;
  } else if (w.painter_color != w.color) {
    set_pen(*w.painter, w.color);
    w.painter_color = w.color;
  }
  return *w.painter;
}

std::atomic<bool> recording{false};

// Appends a call to the window's recording (caller holds w.m).
void record(Window& w, DrawKind kind, int x1, int y1, int x2, int y2, std::string_view text = {},
            int32_t count = 0) {
  if (!recording.load(std::memory_order_relaxed)) return;
  w.drawn.push_back(DrawCall{kind, static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                             static_cast<int16_t>(y2), w.color, w.gfont_description, w.text_direction,
                             std::string(text), count});
}

}  // namespace

void record_drawing(bool on) { recording.store(on); }
bool recording_drawing() { return recording.load(); }

std::vector<DrawCall> recorded_drawing(int unit) {
  Core& c = Core::need();
  auto w = c.window(window_key(unit));
  if (!w) return {};
  std::lock_guard<std::mutex> lock(w->m);
  return w->drawn;
}

Point16 moveto(int16_t x, int16_t y) {
  Target t = target();
  Point16 before = t.w->pen;
  t.w->pen = {x, y};
  if (t) record(*t.w, DrawKind::move, x, y, x, y);
  return before;
}

Point16 current_position() { return target().w->pen; }

int16_t lineto(int16_t x, int16_t y) {
  Target t = target();
  if (!t) return 0;
  QPainter& p = painter_locked(*t.w);
  const Point16 a = t.w->pen;
  if (a.x == x && a.y == y) {
    p.drawPoint(x, y);
  } else {
    p.drawLine(a.x, a.y, x, y);
  }
  record(*t.w, DrawKind::line, a.x, a.y, x, y);
  t.w->pen = {x, y};
  t.w->changed |= QRect(QPoint(a.x, a.y), QPoint(x, y)).normalized().adjusted(-1, -1, 1, 1);
  return 1;
}

int16_t rectangle(Fill fill, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  Target t = target();
  if (!t) return 0;
  const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();  // corners included
  QPainter& p = painter_locked(*t.w);
  if (fill == Fill::interior) {
    p.fillRect(r, QColor(to_qrgb(t.w->color)));
  } else {
    // A 1-pixel outline of r covers r.left() .. r.right() + 1 in Qt, hence
    // the rectangle one smaller.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  record(*t.w, fill == Fill::interior ? DrawKind::fill : DrawKind::outline, x1, y1, x2, y2);
  t.w->changed |= r.adjusted(-1, -1, 1, 1);
  return 1;
}

void set_pixels_rgb(int n, const int16_t* x, const int16_t* y, const int32_t* rgb) {
  Target t = target();
  if (!t || n <= 0) return;
  end_painting_locked(*t.w);
  QImage& pic = t.w->picture;
  const int width = pic.width(), height = pic.height();
  auto* bits = reinterpret_cast<QRgb*>(pic.bits());
  const qsizetype stride = pic.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (int i = 0; i < n; ++i) {
    const int px = x[i], py = y[i];
    if (px < 0 || py < 0 || px >= width || py >= height) continue;
    bits[py * stride + px] = to_qrgb(rgb[i]);
  }
  record(*t.w, DrawKind::pixels, x[0], y[0], 0, 0, {}, n);
  t.w->dirty = true;
}

void set_pixel_block(int16_t x, int16_t y, int width, int height, const int32_t* rgb) {
  Target t = target();
  if (!t || width <= 0 || height <= 0) return;
  end_painting_locked(*t.w);
  QImage& pic = t.w->picture;
  // The block's part inside the picture: columns c0 .. c1 - 1, rows r0 .. r1 - 1 of it.
  const int c0 = std::max(0, -x), c1 = std::min(width, pic.width() - x);
  const int r0 = std::max(0, -y), r1 = std::min(height, pic.height() - y);
  auto* bits = reinterpret_cast<QRgb*>(pic.bits());
  const qsizetype stride = pic.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (int r = r0; r < r1; ++r) {
    QRgb* out = bits + (y + r) * stride + x + c0;
    const int32_t* in = rgb + static_cast<std::ptrdiff_t>(r) * width + c0;
    for (int c = 0; c < c1 - c0; ++c) out[c] = to_qrgb(in[c]);
  }
  record(*t.w, DrawKind::pixels, x, y, 0, 0, {}, width * height);
  t.w->dirty = true;
}

int32_t get_pixel_rgb(int16_t x, int16_t y) {
  Target t = target();
  if (!t || !t.w->picture.valid(x, y)) return -1;
  return from_qrgb(t.w->picture.pixel(x, y));
}

int32_t set_color_rgb(int32_t rgb) { return std::exchange(target().w->color, rgb & 0xFFFFFF); }
int32_t set_bk_color_rgb(int32_t rgb) { return std::exchange(target().w->bk_color, rgb & 0xFFFFFF); }
int32_t set_text_color_rgb(int32_t rgb) {
  Target t = target();
  t.w->dirty = true;
  return std::exchange(t.w->text_color, rgb & 0xFFFFFF);
}
int32_t get_color_rgb() { return target().w->color; }
int32_t get_bk_color_rgb() { return target().w->bk_color; }
int32_t get_text_color_rgb() { return target().w->text_color; }

int16_t init_fonts() {
  Core::need().checkpoint();
  return FONT_LIST_SIZE;
}

// A graphic window takes the font for its graphic text; a text window for
// its lines (cell: the font's pixel height and average width).
int16_t set_font(std::string_view description) {
  QFont f;
  int index = parse_font(description, f);
  Target t = target();
  if (index < 0) return -1;
  if (t.w->kind == WindowKind::graphic) {
    t.w->gfont = f;
    t.w->gtext = nullptr;
    t.w->gfont_set = true;
    t.w->gfont_description = std::string(description);
  } else {
    QFontMetrics fm(f);
    t.w->tfont.font = f;
    t.w->tfont.cell_h = std::max(1, fm.height());
    t.w->tfont.cell_w = std::max(1, fm.averageCharWidth());
    t.w->dirty = true;
  }
  return static_cast<int16_t>(index);
}

int16_t set_text_direction(int16_t tenths) { return std::exchange(target().w->text_direction, tenths); }

namespace {
// The window's graphic text font (caller holds w.m). Graphic text is drawn
// without antialiasing, as the program erases a text by drawing it again in
// the background colour (the progress percentage): antialiased edges would
// leave a fringe behind.
GTextFont& gtext_locked(Window& w) {
  if (!w.gtext) {
    std::unique_ptr<GTextFont>& g = w.gtext_fonts[w.gfont_set ? std::optional(w.gfont_description) : std::nullopt];
    if (!g) {
      QFont drawn = w.gfont;
      drawn.setStyleStrategy(QFont::NoAntialias);
      g = std::make_unique<GTextFont>(w.gfont, drawn);
    }
    w.gtext = g.get();
  }
  return *w.gtext;
}

// The text laid out in the window's graphic text font, from the font's
// prepared texts (caller holds w.m): its advance is that of the font set,
// its glyphs those of the font drawn. A text beyond the prepared ones is
// laid out for this call only (into `spare`).
const PreparedText& prepared_locked(Window& w, std::string_view text, std::optional<PreparedText>& spare) {
  GTextFont& g = gtext_locked(w);
  if (auto it = g.prepared.find(text); it != g.prepared.end()) return it->second;
  const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  PreparedText& t = g.prepared.size() < GTextFont::PREPARED_TEXTS ? g.prepared[std::string(text)] : spare.emplace();
  t.advance = g.metrics.horizontalAdvance(s);
  t.glyphs.setText(s);
  t.glyphs.setTextFormat(Qt::PlainText);
  t.glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
  t.glyphs.prepare(QTransform(), g.drawn);
  return t;
}
}  // namespace

void out_gtext(std::string_view text) {
  Target t = target();
  if (!t || text.empty()) return;
  Window& w = *t.w;
  const GTextFont& g = gtext_locked(w);
  std::optional<PreparedText> spare;
  const PreparedText& prepared = prepared_locked(w, text, spare);
  const QFontMetricsF& fm = g.metrics;
  const double advance = prepared.advance;
  const double angle = w.text_direction / 10.0;  // degrees, counter-clockwise
  // Drawn with the kept painter, its state saved and restored around the
  // text: its pen is already a 1-pixel pen of the drawing colour.
  QPainter& p = painter_locked(w);
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(g.drawn);
  // The part changed: the text's cell with half a cell height to spare on
  // every side for glyphs that reach beyond it (italics, accents), turned
  // as drawn.
  const double spare_h = fm.height() / 2;
  const QRectF local = QRectF(0, 0, advance, fm.height()).adjusted(-spare_h, -spare_h, spare_h, spare_h);
  QRect part;
  if (w.text_direction == 0) {
    // Unturned: the glyphs laid out before, placed by the top-left corner.
    p.drawStaticText(QPointF(w.pen.x, w.pen.y), prepared.glyphs);
    part = QTransform::fromTranslate(w.pen.x, w.pen.y).mapRect(local).toAlignedRect();
  } else {
    p.translate(w.pen.x, w.pen.y);
    p.rotate(-angle);  // Qt's y grows downwards: a negative angle turns upwards
    const QPointF origin(0, fm.ascent());  // placed by the top-left corner
    p.drawText(origin, prepared.glyphs.text());
    part = p.transform().mapRect(local).toAlignedRect();
  }
  part.adjust(-1, -1, 1, 1);
  p.restore();
  const double rad = angle * std::numbers::pi / 180.0;
  const Point16 start = w.pen;
  // The pen moves to the end of the text along its direction (truncated).
  w.pen.x = static_cast<int16_t>(w.pen.x + static_cast<int>(advance * std::cos(rad)));
  w.pen.y = static_cast<int16_t>(w.pen.y - static_cast<int>(advance * std::sin(rad)));
  record(w, DrawKind::text, start.x, start.y, w.pen.x, w.pen.y, text);
  w.changed |= part;
}

int16_t get_gtext_extent(std::string_view text) {
  Target t = target();
  std::optional<PreparedText> spare;
  return static_cast<int16_t>(std::lround(prepared_locked(*t.w, text, spare).advance));
}

}  // namespace qor::gui
