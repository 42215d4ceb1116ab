#include "app/run.h"

#include "app/debug_trace.h"
#include "app/grid_eval.h"
#include "app/io_checks.h"
#include "app/progress.h"
#include "app/readback.h"
#include "app/run_log.h"
#include "app/run_plan.h"
#include "app/run_setup.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "dialogs/error_dialog.h"
#include "model/markers.h"
#include "platform/io/units.h"

namespace qor {
namespace {

// Set-up of a run, between MOVE_VARIABLE and the grid loops.
void set_up_run(bool batch_mode) {
  debug_inputs();
  POINTOUT.XVAR1 = NOT_GIVEN;
  POINTOUT.XVAR2 = NOT_GIVEN;
  for (float& v : POINTOUT.RESULTS) v = 0.0f;
  for (int t = 1; t <= 3; ++t) {
    VMIN(t) = 1.0E20f;
    VMAX(t) = 0.0f;
  }
  open_log();
  set_topic_titles();
  write_log_header(batch_mode);
  write_log_ranges();
  const VaryingQuantities varying = find_varying();
  NTOTAL = varying.total;
  write_log_total();
  assign_plot_variables(varying);
  write_log_variables(batch_mode);
  show_progress_display();
  DATAFMT = make_datafmt(SETTINGS.PLOT_TYPE, topic_mask());
  MASK = topic_mask();
}

// What an abandoned run leaves the next one: the log closed (the next run
// rewrites it from its first line), blank heading lines, progress from 0.
void abandon_run() {
  close_log();
  for (int i = 1; i <= 3; ++i) HEADLINE(i) = "";
  reset_progress();
  NDONE = 0;
}

// The files of a run are whole on disk once it ends (a program killed
// while it waits for the user loses none of them): the trace and the
// results of batch mode stay open for the next run, so they are flushed.
void flush_run_files() {
  for (int unit : {DEBUG_UNIT, LOG_UNIT, BATCH_UNIT}) check_io(flush_unit(unit), "OUTPUT", unit);
}

}  // namespace

RunOutcome run_model(bool batch_mode) {
  set_up_run(batch_mode);
  // From here on the run reads its plan; what the grid changes for later
  // goes back into SETTINGS as it ends, however it ends.
  RunPlan plan = make_run_plan(SETTINGS, batch_mode);
  int32_t failed = 0;
  {
    struct KeepForLater {
      const RunPlan& plan;
      ~KeepForLater() { keep_for_later(plan, SETTINGS); }
    } keep{plan};
    failed = evaluate_grid(plan);
  }
  if (failed) {
    flush_run_files();
    if (failed > 0) DODIALOG3(failed);
    abandon_run();
    return RunOutcome::abandoned;
  }
  output_stage(plan.choices);
  flush_run_files();
  return RunOutcome::completed;
}

}  // namespace qor
