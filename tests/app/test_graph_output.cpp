// The frame of each graph window by kind of run and topic item.
#include <gtest/gtest.h>

#include "app/graph_output.h"

namespace qor {
namespace {

TEST(GraphOutput, FrameOfEachWindow) {
  struct Case {
    int group;
    int32_t plot_type, item;
    FrameKind frame;
  };
  const Case cases[] = {
      {1, 1, 1, FrameKind::logarithmic},  // electron density against one variable
      {1, 0, 1, FrameKind::linear},       {1, 2, 1, FrameKind::linear}, {1, 1, 2, FrameKind::linear},
      {1, 1, 3, FrameKind::linear},       {2, 1, 1, FrameKind::linear}, {2, 2, 3, FrameKind::linear},
      {3, 1, 1, FrameKind::logarithmic},  // all ions
      {3, 1, 7, FrameKind::logarithmic},  // one ion
      {3, 1, 8, FrameKind::linear},       {3, 0, 1, FrameKind::linear}, {3, 0, 4, FrameKind::linear},
      // contours of ion percentages stand on the linear frame like every contour
      {3, 2, 1, FrameKind::linear},       {3, 2, 2, FrameKind::linear}, {3, 2, 7, FrameKind::linear},
  };
  for (const Case& c : cases)
    EXPECT_EQ(graph_frame(c.group, c.plot_type, c.item), c.frame)
        << "window " << 120 + c.group << " run " << c.plot_type << " item " << c.item;
}

}  // namespace
}  // namespace qor
