// Test main of every test executable: tests run headless. Test discovery
// runs the binary at build time, and Qt aborts without a display, so the
// offscreen platform is chosen here when the environment does not say.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
