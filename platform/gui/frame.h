// The frame window (GUI thread): an MDI area with one subwindow per unit
// window, the File, Window and State menus, and the views that show a
// window's picture or text lines. A timer repaints the views whose window
// changed since the last repaint.
#pragma once

#include <QMainWindow>
#include <QWidget>

#include <memory>

#include "platform/gui/core.h"

class QMdiArea;
class QTimer;

namespace qor::gui {

class Frame : public QMainWindow {
 public:
  Frame(Core& core, const RunOptions& options);

  QMdiArea* mdi() const { return mdi_; }
  // Subwindow for a unit window with its view.
  void attach(const std::shared_ptr<Window>& w);
  // Resizes a view to its window's picture (after a configuration change).
  void refit(const std::shared_ptr<Window>& w);
  // The window of the MDI's active subwindow (File menu target).
  std::shared_ptr<Window> menu_target() const;
  // Repaints every view whose window is dirty.
  void repaint_dirty();
  // Window menu, Tile: the child windows side by side in unit order.
  void tile();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_menus();
  Core& core_;
  QMdiArea* mdi_ = nullptr;
  QTimer* timer_ = nullptr;
  int ticks_since_activation_ = 0;  // repaint ticks since a pending activation was last shown
};

// Shows a graphic window's picture; delivers mouse events to the wait.
class PictureView : public QWidget {
 public:
  PictureView(Core& core, std::shared_ptr<Window> w);
  const std::shared_ptr<Window>& window() const { return w_; }
  // The message window: shows the newest text line written to it, once
  // after each new line (its picture may be larger than its place).
  void follow_newest_line();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void mouse(int kind, QMouseEvent* event);
  Core& core_;
  std::shared_ptr<Window> w_;
  int followed_lines_ = -1;  // lines written when the view last followed them
};

// Shows a text window's lines in its font and colours.
class TextView : public QWidget {
 public:
  TextView(Core& core, std::shared_ptr<Window> w);
  const std::shared_ptr<Window>& window() const { return w_; }
  // Height to the number of lines; the view stays where it is (a page
  // opens at its top).
  void refit();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Core& core_;
  std::shared_ptr<Window> w_;
};

// Mouse event kind and key state of a Qt mouse event.
int mouse_keystate(const QMouseEvent* event);

// A default file name (without suffix) from a window's title.
QString file_name_from_title(const std::string& title);

// Renders a window (picture, or text lines in its font) into an image.
QImage render_window(Window& w);

}  // namespace qor::gui
