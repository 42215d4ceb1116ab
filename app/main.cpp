// The executable: the Qt frame window on the main (GUI) thread and the
// program routine MAIN$QOR_WIN on the program thread.
#include "app/main_qor_win.h"
#include "platform/gui/runner.h"

int main(int argc, char** argv) { return qor::gui::run_program(argc, argv, [] { qor::MAIN_QOR_WIN(); }); }
