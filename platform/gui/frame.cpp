#include "platform/gui/frame.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QTimer>

#include <cctype>
#include <cmath>

#include "platform/gui/user_input.h"

namespace qor::gui {

namespace {
constexpr int REPAINT_MS = 15;   // latest picture shown within this time
// A window the program made active is shown on top within this many repaint
// ticks (or before the next GUI call): raising MDI windows repaints them
// whole, and the output stage switches its active window for every point.
constexpr int ACTIVATION_TICKS = 16;
constexpr int TEXT_COLS = 120;   // width of a text view, in character cells
}  // namespace

Frame::Frame(Core& core, const RunOptions& options) : core_(core) {
  setWindowTitle(QString::fromStdString(options.frame_title));
  mdi_ = new QMdiArea(this);
  mdi_->setBackground(QBrush(QColor(128, 128, 128)));
  setCentralWidget(mdi_);
  build_menus();
  // never larger than the screen's available area
  resize(QSize(options.frame_width, options.frame_height).boundedTo(core.screen_rect().size()));
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { repaint_dirty(); });
  timer_->start(REPAINT_MS);
}

// A file name from a window's title: letters, digits, '-' and '.' kept,
// every other run of characters one '_' ("DATA TABLE (PAGE  1)" gives
// "DATA_TABLE_PAGE_1"); "window" for a title without any.
QString file_name_from_title(const std::string& title) {
  QString name;
  bool gap = false;
  for (char ch : title) {
    const bool keep = std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '.';
    if (!keep) {
      gap = true;
      continue;
    }
    if (gap && !name.isEmpty()) name += QLatin1Char('_');
    gap = false;
    name += QLatin1Char(ch);
  }
  return name.isEmpty() ? QStringLiteral("window") : name;
}

namespace {

std::string title_of(Window& w) {
  std::lock_guard<std::mutex> lock(w.m);
  return w.title;
}

// The window's picture on the printer's page, scaled to fit it.
void paint_on_page(QPrinter* printer, Window& w) {
  QImage image = render_window(w);
  QPainter p(printer);
  QRect page = p.viewport();
  QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  p.drawImage(QRect(page.topLeft(), size), image);
}

}  // namespace

void Frame::build_menus() {
  QMenu* file = menuBar()->addMenu("&File");
  QAction* print = file->addAction("&Print...", this, [this] {
    auto w = menu_target();
    if (!w) return;
    const QString name = file_name_from_title(title_of(*w));
    if (QPrinterInfo::availablePrinters().isEmpty()) {
      // No printer on this machine: print into a PDF file whose name the
      // user gives (empty: cancelled).
      QString path = core_.input().file_name(this, "Print to PDF file", name + ".pdf", "PDF (*.pdf)");
      if (!path.isEmpty()) print_window_pdf(w->unit, path.toStdString());
      return;
    }
    // The preview of the page, from which the print dialog chooses the
    // printer and prints.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    printer.setPageOrientation(w->kind == WindowKind::graphic ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle("Print " + QString::fromStdString(title_of(*w)));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [w](QPrinter* p) { paint_on_page(p, *w); });
    preview.exec();
  });
  print->setShortcut(QKeySequence::Print);
  QAction* save = file->addAction("&Save...", this, [this] {
    auto w = menu_target();
    if (!w) return;
    const QString name = file_name_from_title(title_of(*w));
    QString path = w->kind == WindowKind::graphic
                       ? core_.input().file_name(this, "Save window", name + ".png", "PNG (*.png);;BMP (*.bmp)")
                       : core_.input().file_name(this, "Save window", name + ".txt", "Text (*.txt)");
    if (!path.isEmpty()) save_window(w->unit, path.toStdString());
  });
  save->setShortcut(QKeySequence::Save);
  file->addSeparator();
  // Ends the program as closing the frame does.
  QAction* exit = file->addAction("E&xit", this, [this] { close(); });
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  QMenu* window = menuBar()->addMenu("&Window");
  window->addAction("&Tile", this, [this] { tile(); });
  QMenu* state = menuBar()->addMenu("&State");
  state->addAction("&Pause", this, [this] { core_.set_paused(true); });
  state->addAction("&Resume", this, [this] { core_.set_paused(false); });
}

void Frame::tile() {
  // In unit order (the message window, the table pages from page 1, the
  // graph windows), row by row; the last row's windows share its width.
  std::vector<QMdiSubWindow*> subs;
  for (auto& w : core_.windows())  // ascending unit
    if (w->sub && w->sub->isVisible() && !w->sub->isMinimized()) subs.push_back(w->sub);
  const int n = static_cast<int>(subs.size());
  if (n == 0) return;
  const QSize area = mdi_->viewport()->size();
  const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  const int rows = (n + cols - 1) / cols;
  const int h = area.height() / rows;
  for (int i = 0; i < n; ++i) {
    const int row = i / cols, col = i % cols;
    const int in_row = row == rows - 1 ? n - row * cols : cols;
    const int w = area.width() / in_row;
    if (subs[i]->isMaximized()) subs[i]->showNormal();
    subs[i]->setGeometry(col * w, row * h, w, h);
  }
  for (auto& w : core_.windows())
    if (w->unit == 0 && w->view) static_cast<PictureView*>(w->view.data())->follow_newest_line();
}

void Frame::attach(const std::shared_ptr<Window>& w) {
  QWidget* view = nullptr;
  if (w->kind == WindowKind::graphic) {
    view = new PictureView(core_, w);
  } else {
    view = new TextView(core_, w);
  }
  auto* scroll = new QScrollArea;
  scroll->setWidget(view);
  scroll->setWidgetResizable(false);
  scroll->setBackgroundRole(QPalette::Dark);
  // The program opens and closes its unit windows: they have no close box.
  QMdiSubWindow* sub = mdi_->addSubWindow(scroll, Qt::SubWindow | Qt::WindowTitleHint |
                                                      Qt::WindowMinMaxButtonsHint);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->resize(640, 480);
  w->sub = sub;
  w->view = view;
}

void Frame::refit(const std::shared_ptr<Window>& w) {
  if (!w->view) return;
  if (w->kind == WindowKind::graphic) {
    QSize size;
    {
      std::lock_guard<std::mutex> lock(w->m);
      size = w->picture.size();
    }
    w->view->setFixedSize(size);
  } else {
    static_cast<TextView*>(w->view.data())->refit();
  }
}

std::shared_ptr<Window> Frame::menu_target() const {
  QMdiSubWindow* sub = mdi_->activeSubWindow();
  if (!sub) sub = mdi_->currentSubWindow();
  for (auto& w : core_.windows())
    if (w->sub == sub) return w;
  return nullptr;
}

void Frame::repaint_dirty() {
  if (++ticks_since_activation_ >= ACTIVATION_TICKS) {
    ticks_since_activation_ = 0;
    core_.show_pending_active();
  }
  for (auto& w : core_.windows()) {
    if (!w->view) continue;
    QRect part;
    {
      std::lock_guard<std::mutex> lock(w->m);
      part = std::exchange(w->changed, QRect());
    }
    if (!w->dirty.exchange(false)) {
      // only lines and rectangles drawn: repaint their part of the picture
      if (!part.isNull()) w->view->update(part);
      continue;
    }
    if (w->kind == WindowKind::text) static_cast<TextView*>(w->view.data())->refit();
    else if (w->unit == 0) static_cast<PictureView*>(w->view.data())->follow_newest_line();
    w->view->update();
  }
}

void Frame::closeEvent(QCloseEvent* event) {
  // Never wait for the program thread here: wake it and let it end at its
  // next call of the layer; the runner quits once it has ended.
  core_.close_frame();
  event->accept();
}

// --- views -----------------------------------------------------------------

PictureView::PictureView(Core& core, std::shared_ptr<Window> w) : core_(core), w_(std::move(w)) {
  std::lock_guard<std::mutex> lock(w_->m);
  setFixedSize(w_->picture.size());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::follow_newest_line() {
  int written, y, ch;
  {
    std::lock_guard<std::mutex> lock(w_->m);
    written = w_->lines_written;
    ch = w_->tfont.cell_h;
    y = std::max(0, w_->text_row - 1) * ch;
  }
  if (written == followed_lines_) return;
  followed_lines_ = written;
  QWidget* viewport = parentWidget();
  if (auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr)
    area->ensureVisible(0, y + ch / 2, 0, ch);
}

void PictureView::paintEvent(QPaintEvent* event) {
  // The part shown is copied under the lock and painted after it, so that
  // the program thread is not kept waiting while the view paints.
  const QRect r = event->rect();
  QImage part;
  {
    std::lock_guard<std::mutex> lock(w_->m);
    part = w_->picture.copy(r);
  }
  QPainter p(this);
  p.drawImage(r.topLeft(), part);
}

int mouse_keystate(const QMouseEvent* event) {
  int ks = 0;
  if (event->buttons() & Qt::LeftButton) ks |= MOUSE_KS_LBUTTON;
  if (event->buttons() & Qt::RightButton) ks |= MOUSE_KS_RBUTTON;
  if (event->modifiers() & Qt::ShiftModifier) ks |= MOUSE_KS_SHIFT;
  if (event->modifiers() & Qt::ControlModifier) ks |= MOUSE_KS_CONTROL;
  return ks;
}

// Ends the program thread's mouse wait on `unit` when the event counts.
void end_mouse_wait(Core& core, int unit, int kind, QMouseEvent* event) {
  std::lock_guard<std::mutex> lock(core.mouse_m);
  auto& mw = core.mouse;
  if (!mw.wait || mw.unit != unit) return;
  // An event of the mask ends the wait; so does any button event outside it
  // (the caller learns which event ended the wait). Moves outside the mask
  // are ignored.
  if (!(kind & mw.mask) && kind == MOUSE_MOVE) return;
  QPoint pos = event->position().toPoint();
  {
    std::lock_guard<std::mutex> wl(mw.wait->m);
    mw.wait->keystate = mouse_keystate(event);
    mw.wait->x = pos.x();
    mw.wait->y = pos.y();
  }
  mw.wait->finish(kind);
  mw.wait.reset();
}

void PictureView::mouse(int kind, QMouseEvent* event) { end_mouse_wait(core_, w_->unit, kind, event); }

namespace {
int button_kind(Qt::MouseButton b, int left, int right) {
  if (b == Qt::LeftButton) return left;
  if (b == Qt::RightButton) return right;
  return 0;
}
}  // namespace

void PictureView::mousePressEvent(QMouseEvent* e) {
  if (int k = button_kind(e->button(), MOUSE_LBUTTONDOWN, MOUSE_RBUTTONDOWN)) mouse(k, e);
}
void PictureView::mouseReleaseEvent(QMouseEvent* e) {
  if (int k = button_kind(e->button(), MOUSE_LBUTTONUP, MOUSE_RBUTTONUP)) mouse(k, e);
}
void PictureView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (int k = button_kind(e->button(), MOUSE_LBUTTONDBLCLK, MOUSE_RBUTTONDBLCLK)) mouse(k, e);
}
void PictureView::mouseMoveEvent(QMouseEvent* e) { mouse(MOUSE_MOVE, e); }

TextView::TextView(Core& core, std::shared_ptr<Window> w) : core_(core), w_(std::move(w)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  refit();
}

void TextView::refit() {
  int rows, cw, ch;
  {
    std::lock_guard<std::mutex> lock(w_->m);
    rows = static_cast<int>(w_->lines.size());
    cw = w_->tfont.cell_w;
    ch = w_->tfont.cell_h;
  }
  QSize size(TEXT_COLS * cw, std::max(rows + 1, 30) * ch);
  if (size != this->size()) setFixedSize(size);
  // A table page stays at its top, where its headings are.
}

void TextView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  std::lock_guard<std::mutex> lock(w_->m);
  p.fillRect(event->rect(), QColor(to_qrgb(w_->bk_color)));
  p.setFont(w_->tfont.font);
  p.setPen(QColor(to_qrgb(w_->text_color)));
  const int ch = w_->tfont.cell_h;
  int first = std::max(0, event->rect().top() / ch);
  int last = std::min(static_cast<int>(w_->lines.size()) - 1, event->rect().bottom() / ch);
  QFontMetrics fm(w_->tfont.font);
  for (int i = first; i <= last; ++i)
    p.drawText(0, i * ch + fm.ascent(), QString::fromLatin1(w_->lines[i].data(), static_cast<qsizetype>(w_->lines[i].size())));
}

void TextView::mousePressEvent(QMouseEvent* e) {
  // Text windows end a mouse wait like graphic windows do.
  if (int k = button_kind(e->button(), MOUSE_LBUTTONDOWN, MOUSE_RBUTTONDOWN)) end_mouse_wait(core_, w_->unit, k, e);
}

QImage render_window(Window& w) {
  std::lock_guard<std::mutex> lock(w.m);
  if (w.kind == WindowKind::graphic) return w.picture.copy();
  int rows = std::max<int>(1, static_cast<int>(w.lines.size()));
  QImage image(TEXT_COLS * w.tfont.cell_w, rows * w.tfont.cell_h, QImage::Format_RGB32);
  image.fill(to_qrgb(w.bk_color));
  QPainter p(&image);
  p.setFont(w.tfont.font);
  p.setPen(QColor(to_qrgb(w.text_color)));
  QFontMetrics fm(w.tfont.font);
  for (int i = 0; i < static_cast<int>(w.lines.size()); ++i)
    p.drawText(0, i * w.tfont.cell_h + fm.ascent(), QString::fromLatin1(w.lines[i].data(), static_cast<qsizetype>(w.lines[i].size())));
  return image;
}

}  // namespace qor::gui
