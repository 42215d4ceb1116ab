// Pictures of the two input dialogs as the user first sees them, saved as
// PNG beside the test (dialog_101.png, dialog_112.png) for a look; the test
// checks that both pictures were made and scale alike from dialog units.
#include <gtest/gtest.h>

#include <QImage>

#include "dialogs/dialog1_ids.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qor {
namespace {

using gui::scripted::answer_dialog;
using test::DialogScript;

QImage picture(const char* path) {
  QImage image(path);
  EXPECT_FALSE(image.isNull()) << path;
  return image;
}

TEST(DialogPictures, MainDialogAndModelOptions) {
  DialogMemories memories;
  test::start_values(memories);
  SETTINGS.TOPICNAME(1) = "Ne (1/cm^3) (Electron density)";
  SETTINGS.VAR1NAME = "ALTITUDE (km)";
  SETTINGS.V1_START = 50.0f;
  SETTINGS.V1_END = 1000.0f;
  SETTINGS.V1_STEP = 100.0f;
  SETTINGS.TABULATED = true;
  answer_dialog(101, DialogScript().save_png("dialog_101.png").press(id101::EXIT));
  answer_dialog(112, DialogScript().save_png("dialog_112.png").press(2));
  test::run_program_body([&memories] {
    int32_t r = 0;
    DODIALOG1(r, memories, fixed_blocks().MODEL_CONSTANTS);
    DODIALOG2_1(r, memories.MESSAGE_BUFFER);
  });
  const QImage main_dialog = picture("dialog_101.png");
  const QImage options = picture("dialog_112.png");
  ASSERT_GT(main_dialog.width(), 0);
  // 382 x 236 and 388 x 220 dialog units: the same scale in both
  EXPECT_NEAR(double(options.width()) / main_dialog.width(), 388.0 / 382.0, 0.01);
  EXPECT_GT(main_dialog.height(), options.height());
}

}  // namespace
}  // namespace qor
