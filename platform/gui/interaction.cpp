// Message box and mouse wait: the program thread blocks on a Wait that the
// GUI thread (or the closing of the frame) finishes.
#include "platform/gui/interaction.h"

#include <QMessageBox>
#include <QPointer>

#include <functional>

#include "platform/gui/core.h"
#include "platform/gui/frame.h"
#include "platform/gui/user_input.h"

namespace qor::gui {

namespace {

QMessageBox::Icon qt_icon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::information: return QMessageBox::Information;
    case MsgIcon::exclamation: return QMessageBox::Warning;
    case MsgIcon::question: return QMessageBox::Question;
    case MsgIcon::stop: return QMessageBox::Critical;
    case MsgIcon::none: break;
  }
  return QMessageBox::NoIcon;
}

constexpr int ANSWER_YES = 0, ANSWER_NO = 1, ANSWER_OTHER = 2;

// Opens the box over the frame and waits for its answer; `on_open` runs on
// the GUI thread once it is open.
MsgAnswer show_message_box(Core& c, std::string_view caption, std::string_view text, MsgIcon icon,
                           const std::function<void(QMessageBox*)>& on_open) {
  auto wait = std::make_shared<Wait>();
  c.begin_wait(wait);
  QPointer<QMessageBox> box;
  c.gui([&] {
    box = new QMessageBox(qt_icon(icon), QString::fromStdString(std::string(caption)),
                          QString::fromStdString(std::string(text)), QMessageBox::Yes | QMessageBox::No, c.frame());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QMessageBox::finished, box, [wait](int r) {
      wait->finish(r == QMessageBox::Yes ? ANSWER_YES : r == QMessageBox::No ? ANSWER_NO : ANSWER_OTHER);
    });
    box->open();
    // over the frame's centre, but inside the screen
    box->move(inside_screen(box->pos(), box->size() + QSize(WINDOW_BORDER_W, WINDOW_BORDER_H), c.screen_rect()));
    if (on_open) on_open(box);
  });
  const int r = wait->wait();
  c.end_wait(wait);
  c.gui([&] {
    if (box) box->close();
  });
  return r == ANSWER_YES ? MsgAnswer::yes : r == ANSWER_NO ? MsgAnswer::no : MsgAnswer::closed;
}

}  // namespace

MsgAnswer message_box(std::string_view caption, std::string_view text, MsgIcon icon) {
  Core& c = Core::need();
  c.checkpoint();
  return c.input().answer_message_box(c, caption, text, icon, [&](const std::function<void(QMessageBox*)>& on_open) {
    return show_message_box(c, caption, text, icon, on_open);
  });
}

int wait_on_mouse_event(int mask, int& keystate, int& x, int& y) {
  Core& c = Core::need();
  c.checkpoint();
  auto wait = std::make_shared<Wait>();
  c.begin_wait(wait);
  const int unit = c.active_window()->unit;
  {
    std::lock_guard<std::mutex> lock(c.mouse_m);
    c.mouse = {wait, unit, mask};
  }
  c.input().feed_mouse_wait(c, *wait);
  const int r = wait->wait();
  {
    std::lock_guard<std::mutex> lock(c.mouse_m);
    c.mouse = {};
  }
  c.end_wait(wait);
  if (r < 0) return MOUSE_CLOSED;
  std::lock_guard<std::mutex> lock(wait->m);
  keystate = wait->keystate;
  x = wait->x;
  y = wait->y;
  return r;
}

}  // namespace qor::gui
