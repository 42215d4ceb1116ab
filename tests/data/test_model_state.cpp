// The model state's one owner: reset() brings back the state of program
// start, caches included, and a point computed on another thread with a
// state of its own has, bit for bit, the values it has in the test's state,
// which the other thread leaves alone. The points use the delivered
// coefficient and index files, so that every cache of the chain fills.
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

#include "model/model_state.h"
#include "model/plasma/neutral_temp.h"
#include "model/profile/profile.h"
#include "model/set_const.h"
#include "model/profile/tec_tilt.h"
#include "model/plasma/temperatures.h"
#include "tests/common/model_point.h"
#include "tests/common/model_test.h"
#include "tests/data/data_dir.h"

namespace qor {
namespace {

using test::GridPoint;
using test::Indices;
using Values = std::vector<uint32_t>;  // bit patterns of a point's results

// Four points of different months, hemispheres, times and activities: two
// dates of one month share the map cache, the others replace it.
const GridPoint kPoints[] = {
    {1989, 6, 21, 12.0f, 40.0f, 10.0f},
    {1989, 6, 3, 3.0f, -35.0f, 250.0f},
    {1996, 12, 20, 18.0f, 65.0f, -60.0f},
    {2000, 3, 10, 7.5f, -5.0f, 120.0f, Indices::kSweep, 180.0f},
};

// What the run set-up gives every state: constants and the default model
// choices with the CCIR maps.
void prepare_state(ModelState& st) {
  SET_CONST(st.fixed, st.point);
  test::default_model_options(st.run.MODEL_OPTIONS, test::kCcirFoF2);
}

// The point's layer parameters, profile, TEC and temperatures in the state
// of `ctx`.
Values compute(ModelContext ctx, const GridPoint& g) {
  Values v;
  auto add = [&v](float x) { v.push_back(std::bit_cast<uint32_t>(x)); };
  EXPECT_EQ(test::set_grid_point(ctx, g), 0);
  EXPECT_EQ(test::run_layer_chain(ctx), 0);
  const PeakParams& p = ctx.point.PEAK_PARAMS;
  for (float x : {ctx.point.SOLAR_INDEX.RSSN, ctx.point.SOLAR_INDEX.RSAT, ctx.point.TIME_SEASON.ttt, p.foE, p.hmE,
                  p.foF2, p.hmF2, p.B0, p.B1, p.foF1, p.hmF1, p.HEF, p.NMF2, ctx.point.TOPSIDE_PARAMS.BETA})
    add(x);
  for (float h = 80.0f; h <= 1500.0f; h += 35.0f) add(XE(profile_blocks(ctx), ctx.run.MODEL_OPTIONS.LAYER_OPT, h));
  float end = 1500.0f, total = 0, top = 0, bottom = 0, running = 0;
  CAL_TEC(ctx, 50.0f, end, total, top, bottom, running);
  add(total);
  CAL_TEMPERATURE_PARA(ctx);
  const TnParams& tn = ctx.point.TN_PARAMS;
  for (float h : {150.0f, 400.0f, 1200.0f}) {
    add(TN(h, tn.TEXOS, tn.TLBDH, tn.SIGMA));
    add(TI(ctx.fixed.EXP_LIMIT, ctx.point.TI_PROFILE, h));
    add(ELTE(ctx.fixed.EXP_LIMIT, ctx.point.TE_PROFILE, h));
  }
  return v;
}

// The points, in order, in a state of their own on another thread,
// constructed as at program start.
std::vector<Values> on_fresh_state_elsewhere(const std::vector<GridPoint>& points) {
  std::vector<Values> out;
  std::thread worker([&] {
    auto state = std::make_unique<ModelState>();
    prepare_state(*state);
    for (const GridPoint& g : points) out.push_back(compute(state->context(), g));
  });
  worker.join();
  return out;
}

class ModelStateTest : public test::ModelTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(QOR_DATA_DIR), 0);
    prepare_state(st);
  }
  void TearDown() override { ASSERT_EQ(chdir(cwd_.c_str()), 0); }
  std::string cwd_ = current_dir();
};

TEST_F(ModelStateTest, ResetGivesTheResultsOfAFreshState) {
  const std::vector<GridPoint> points(std::begin(kPoints), std::end(kPoints));
  const std::vector<Values> fresh = on_fresh_state_elsewhere(points);
  ASSERT_EQ(fresh.size(), points.size());

  for (const GridPoint& g : points) compute(ctx, g);
  // Spoil two caches: the mixed foF2 maps of the last point's month, with
  // the diurnal sums kept of them, and the remembered solar indices of the
  // last date read from the index file. Without a reset the last point's
  // values change.
  for (float& c : st.caches.fof2_maps.mixed[0]) c *= 1.5f;
  for (double& c : st.caches.fof2_maps.diurnal.C) c *= 1.5;
  st.caches.activity_memo.RZAR(3) += 40.0f;
  st.caches.activity_memo.ARIG(3) += 40.0f;
  ASSERT_NE(compute(ctx, points.back()), fresh.back());

  st.reset();
  prepare_state(st);
  for (int i : {2, 0, 3, 1}) EXPECT_EQ(compute(ctx, points[i]), fresh[i]) << "point " << i << " after reset";
}

TEST_F(ModelStateTest, APointOnAnotherThreadWithItsOwnStateHasTheProgramStatesValues) {
  std::vector<Values> here;
  for (const GridPoint& g : kPoints) here.push_back(compute(ctx, g));

  // The other thread starts from where the test's state stands and
  // computes the points in reverse order with a copy of it.
  static_assert(std::is_trivially_copyable_v<ModelState>);
  const auto before = std::make_unique<ModelState>();
  std::memcpy(before.get(), &st, sizeof(ModelState));
  std::vector<Values> there(std::size(kPoints));
  std::thread worker([&] {
    auto own = std::make_unique<ModelState>(*before);
    for (int i = static_cast<int>(std::size(kPoints)) - 1; i >= 0; --i) there[i] = compute(own->context(), kPoints[i]);
  });
  worker.join();

  for (std::size_t i = 0; i < std::size(kPoints); ++i) EXPECT_EQ(there[i], here[i]) << "point " << i;
  // The worker left the test's state as it was.
  EXPECT_EQ(std::memcmp(before.get(), &st, sizeof(ModelState)), 0);
}

}  // namespace
}  // namespace qor
