#include "app/main_qor_win.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/default_settings.h"
#include "app/io_checks.h"
#include "app/run.h"
#include "app/title_screen.h"
#include "archive/input_from_qtf.h"
#include "core/message.h"
#include "core/settings.h"
#include "dialogs/dodialog1.h"
#include "dialogs/dodialog2.h"
#include "dialogs/error_dialog.h"
#include "display/graphmode.h"
#include "display/plotframe.h"
#include "display/worldmap.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "core/program_stop.h"
#include "platform/gui/draw.h"
#include "platform/gui/interaction.h"
#include "platform/gui/window.h"
#include "platform/io/units.h"

namespace qor {

namespace {

constexpr int ARCHIVE_UNIT = QTF_UNIT;        // "TEMP.QTF"
constexpr int BATCH_OUT_UNIT = QTF_OUT_UNIT;  // "TEMP.OUT"
constexpr int GRAPH_UNITS[] = {121, 122, 123};

constexpr int32_t RED = 0x0000FF;   // RGB (255, 0, 0) as 0x00BBGGRR

constexpr const char* INSTRUCTION_TEXT =
    "The MODEL has been created. Using FILE item in the MENU at the screen top, you can PRINT/SAVE the "
    "figures/data table. Pushing down the RIGHT button of your mouse in the MESSAGE WINDOW, you can "
    "restart the Program. DO YOU WANT TO SHOW THIS WINDOW NEXT TIME?";

// Closes every file unit however the routine ends: the files are flushed.
// After a stop the stop's own message stands; other ends go through
// close_output_units() first.
struct CloseUnitsAtEnd {
  ~CloseUnitsAtEnd() { close_all_units(); }
};

// Binds the model's stop handler and the numbered-message handler while the
// routine runs; the ones bound before come back when it ends.
class HandlerBindings {
 public:
  HandlerBindings(StopHandler stop, MessageHandler message)
      : previous_stop_(set_stop_handler(std::move(stop))),
        previous_message_(set_message_handler(std::move(message))) {}
  ~HandlerBindings() {
    set_message_handler(std::move(previous_message_));
    set_stop_handler(std::move(previous_stop_));
  }
  HandlerBindings(const HandlerBindings&) = delete;
  HandlerBindings& operator=(const HandlerBindings&) = delete;

 private:
  StopHandler previous_stop_;
  MessageHandler previous_message_;
};

// The files are flushed and closed: output the disk refuses (full, or past
// the file-size limit) ends the program as a failed write does.
void close_output_units() {
  int unit = 0;
  const IoStatus st = close_all_units(&unit);
  check_io(st, "OUTPUT", unit);
}

}  // namespace

void show_program_stop(const StopRequest& stop, MessageBuffer& MESSAGE_BUFFER) {
  try {
    if (stop.message > 0) {
      DODIALOG3(stop.message, MESSAGE_BUFFER);
    } else if (!stop.text.empty()) {
      std::fprintf(stderr, "%s\n", stop.text.c_str());
      gui::write_window_line(gui::MESSAGE_UNIT, " " + stop.text);
      gui::message_box("ERROR", stop.text, gui::MsgIcon::stop);
    }
  } catch (const gui::FrameClosed&) {
    // the frame is gone: the stop still ends the program
  }
}

namespace {

void start_up(ProgramState& program) {
  MainState& M = program.MAIN_STATE;
  RunValues& rv = program.run;
  PlotFrame& PLOTFRAME = program.display.PLOTFRAME;
  PLOTFRAME.STAMP = "QOR_2001_WINDOWS";
  rv.Idebug = 1;
  if (rv.Idebug > 0) open_debug_trace(rv.Idebug);
  M.SHOWMSG = true;
  SET_CONST(program.model.fixed, program.model.point);
  PLOTFRAME.RES_WARNED = 0;
  reset_worldmap_cache(program.display.WORLDMAP_CACHE);  // MAPLOADED, MAPERR false
  DEFAULT_SETTINGS();
  gui::set_active_unit(gui::MESSAGE_UNIT);
  GRAPHMODE(PLOTFRAME);
  gui::maximize_frame();
  M.frame = gui::get_frame_place();
  M.QTFMODE = open_unit(ARCHIVE_UNIT, "TEMP.QTF", {FileStatus::old_file, Access::sequential, 0, Action::read}).ok();
  if (M.QTFMODE)
    check_io(open_unit(BATCH_OUT_UNIT, "TEMP.OUT", {FileStatus::replace, Access::sequential, 0, Action::write}),
             "OPEN", BATCH_OUT_UNIT);
}

// Completion texts, the instruction box and the wait; true for a restart.
bool end_of_run(MainState& M) {
  gui::tile_windows();
  gui::set_active_unit(gui::MESSAGE_UNIT);
  gui::set_color_rgb(RED);
  int y = 360;
  gui::moveto(100, int16_t(y));
  gui::out_gtext("COMPLETED: Figures are plotted in PLOT WINDOWS");
  if (SETTINGS.TABULATED) {
    y = 380;
    gui::moveto(100, int16_t(y));
    gui::out_gtext("       & data table is listed in DATA WINDOWS.");
  }
  y += 30;
  const char* instruction[] = {"INSTRUCTION: Pushing down the RIGHT button of ",
                               "             your mouse in the MESSAGE WINDOW,",
                               "             you can restart the Program."};
  for (const char* line : instruction) {
    gui::moveto(100, int16_t(y));
    gui::out_gtext(line);
    y += 20;
  }
  gui::set_active_unit(gui::FRAME_UNIT);
  if (M.SHOWMSG &&
      gui::message_box("INSTRUCTION", INSTRUCTION_TEXT, gui::MsgIcon::exclamation) == gui::MsgAnswer::no)
    M.SHOWMSG = false;
  int keystate = 0, x = 0, my = 0;
  return gui::wait_on_mouse_event(gui::MOUSE_RBUTTONDOWN, keystate, x, my) == gui::MOUSE_RBUTTONDOWN;
}

// Closing of the output windows and the plot-variable exchange before the
// next pass.
void restart(RunValues& rv) {
  gui::close_window(gui::MESSAGE_UNIT, false);
  for (int unit : GRAPH_UNITS) gui::close_window(unit, false);
  for (int page = 1; page <= rv.PAGE; ++page) close_unit(page, CloseStatus::remove);
  for (int i = 1; i <= 3; ++i) rv.HEADLINE(i) = "";
  Settings& s = SETTINGS;
  if (s.VAR2NAME == "ALTITUDE (km)" && s.PLOT_TYPE == 2) {
    std::swap(s.VAR1NAME, s.VAR2NAME);
    std::swap(s.V1_START, s.V2_START);
    std::swap(s.V1_END, s.V2_END);
    std::swap(s.V1_STEP, s.V2_STEP);
  }
}

// The passes of the program, from the batch import to the restart.
void run_passes(ProgramState& program) {
  MainState& M = program.MAIN_STATE;
  for (;;) {  // the restart point
    // 1. batch import
    while (M.QTFMODE) {
      INPUT_FROM_QTF(program.archive, M.QTFMODE, M.record_usable);
      if (!M.QTFMODE) {
        check_io(close_unit(BATCH_OUT_UNIT), "OUTPUT", BATCH_OUT_UNIT);
        return;
      }
      if (M.record_usable) break;
    }
    // 2. title screen
    draw_title_screen(M.frame, program.display.PLOTFRAME);
    // 3, 4. the two dialogs; "GO BACK" returns to the main dialog
    for (;;) {
      DODIALOG1(M.result, program.dialogs, program.model.fixed.MODEL_CONSTANTS);
      if (M.result == 2) return;
      // Markers the dialog wrote (also when it went back) seed the point's
      // PEAK_PARAMS at once: a run with topic group 1 off shows them in its
      // trace.
      if (DODIALOG2_1(M.result, program.dialogs.MESSAGE_BUFFER))
        seed_layer_markers(SETTINGS.LAYER_MARKERS, program.model.point.PEAK_PARAMS);
      if (M.result != 2) break;
    }
    // 5, 6, 7. the run and its output
    MOVE_VARIABLE(SETTINGS, program.model.run, program.model.point, program.model.caches.ap_file);
    if (run_model(program, M.QTFMODE) == RunOutcome::abandoned) continue;
    // 8. end of run; any mouse result but the right button ends the program
    if (!end_of_run(M)) return;
    // 9. restart
    restart(program.run);
  }
}

}  // namespace

void MAIN_QOR_WIN() {
  const auto program = std::make_unique<ProgramState>();  // the map raster alone has 3.8 MB
  MAIN_QOR_WIN(*program);
}

void MAIN_QOR_WIN(ProgramState& program) {
  const CloseUnitsAtEnd close_units;
  // The program's only bindings of the two hooks, made once for its run:
  // the model's stops and the numbered messages from below the dialogs go
  // to the error dialog, with the program's message buffer.
  MessageBuffer& buffer = program.dialogs.MESSAGE_BUFFER;
  const HandlerBindings bindings([&buffer](const StopRequest& stop) { show_program_stop(stop, buffer); },
                                 [&buffer](int32_t number) { DODIALOG3(number, buffer); });

  try {
    start_up(program);
    run_passes(program);
  } catch (const gui::FrameClosed&) {
    close_output_units();  // a refused file outweighs the closed frame
    throw;
  }
  close_output_units();
}

}  // namespace qor
