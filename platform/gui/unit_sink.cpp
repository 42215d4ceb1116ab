// Window units as backends of the numbered-unit I/O: formatted and
// list-directed writes to a window's unit append lines to the window, and
// closing the unit closes its window.
#include <memory>

#include "platform/gui/core.h"
#include "platform/io/units.h"

namespace qor::gui {

namespace {

class WindowBackend : public UnitBackend {
 public:
  explicit WindowBackend(int unit) : unit_(unit) {}
  IoStatus write_line(std::string_view line) override {
    return write_window_line(unit_, line) ? IoStatus{} : IoStatus::fail(iostat::not_connected, "no window on the unit");
  }
  void close(CloseStatus status) override { close_window(unit_, status == CloseStatus::remove); }

 private:
  int unit_;
};

}  // namespace

void attach_unit_sink(int unit) { register_unit_backend(unit, std::make_shared<WindowBackend>(unit)); }
void detach_unit_sink(int unit) { unregister_unit_backend(unit); }

}  // namespace qor::gui
