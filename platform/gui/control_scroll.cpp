// Spins (small vertical scroll bars, position 1 at the top) and horizontal
// scroll bars: integer attributes only.
#include <QDialog>
#include <QScrollBar>

#include <algorithm>

#include "platform/gui/control.h"

namespace qor::dlg {

namespace {

// One adapter serves both orientations. Range, position and steps live in the widget, so the one
// shared const instance can serve many bars.
class ScrollBar : public ControlAdapter {
 public:
  explicit ScrollBar(Qt::Orientation orientation) : orientation_(orientation) {}
  QWidget* build(const ControlResource&, const ControlSite& site) const override {
    auto* s = new QScrollBar(orientation_, site.parent);
    s->setRange(1, 100);
    s->setSingleStep(1);
    s->setPageStep(1);
    // Connected after setRange, which moves the new bar's value from 0 to 1 and would otherwise
    // post a change event during the build.
    QObject::connect(s, &QScrollBar::valueChanged, site.parent, [post = site.post] { post(EVENT_CHANGE); });
    return s;
  }
  bool set(QWidget* w, Attr a, const Value& v) const override {
    auto* s = static_cast<QScrollBar*>(w);
    if (is_text(v)) return false;
    const int n = as_int(v);
    if (a.code == RANGE_MAX.code) {
      // A maximum below the minimum takes the minimum down with it: 1 .. 100 with a new maximum of
      // 0 becomes 0 .. 0. Qt given 1 and 0 would use 1 for both.
      s->setRange(std::min(s->minimum(), n), n);
    } else if (a.code == RANGE_MIN.code) {
      // The mirror case: a new minimum of 150 on 1 .. 100 gives 150 .. 150.
      s->setRange(n, std::max(s->maximum(), n));
    } else if (a.code == POSITION.code || a.code == STATE.code) {
      // Qt clamps to the range, so 120 on 1 .. 100 gives 100.
      s->setValue(n);
    } else if (a.code == SMALL_STEP.code) {
      s->setSingleStep(n);
    } else if (a.code == BIG_STEP.code) {
      s->setPageStep(n);
    } else {
      return false;
    }
    return true;
  }
  bool get(QWidget* w, Attr a, Value& v) const override {
    auto* s = static_cast<QScrollBar*>(w);
    if (is_text(v)) return false;
    if (a.code == RANGE_MAX.code) v = s->maximum();
    else if (a.code == RANGE_MIN.code) v = s->minimum();
    else if (a.code == POSITION.code || a.code == STATE.code) v = s->value();
    else if (a.code == SMALL_STEP.code) v = s->singleStep();
    else if (a.code == BIG_STEP.code) v = s->pageStep();
    else return false;
    return true;
  }
  // A position equal to the current one posts no event, as valueChanged fires only on a change.
  void scroll(QWidget* w, int position) const override { static_cast<QScrollBar*>(w)->setValue(position); }

 private:
  Qt::Orientation orientation_;
};

}  // namespace

const ControlAdapter& spin_adapter() {
  static const ScrollBar a(Qt::Vertical);
  return a;
}
const ControlAdapter& hscroll_adapter() {
  static const ScrollBar a(Qt::Horizontal);
  return a;
}

}  // namespace qor::dlg
