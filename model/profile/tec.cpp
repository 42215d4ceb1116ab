// Total electron content: numerical integral of the profile over whole km
// and the profile nodes (trapezoid rule). Densities in m^-3, heights in km:
// a 1-km step weighs (n1 + n2) * 500 m, the sums are divided by 1E16.
#include <algorithm>
#include <cmath>

#include "model/math/round.h"
#include "model/profile/profile.h"
#include "model/profile/tec_tilt.h"

namespace qor {

void CAL_TEC(const ModelContext& m, float hs, float& he, float& total, float& top, float& bottom, float& running) {
  tec_integral(profile_blocks(m), m.run.MODEL_OPTIONS.LAYER_OPT, hs, he, total, top, bottom, running);
}

namespace {

// The walk ends at the end height, and also at a step that does not rise
// (a non-finite node or a height where 1 km no longer counts), so that it
// ends whatever the nodes hold.
bool walk_ends(float at, bool rose, float he) { return !(at < he) || !rose; }

// Where the walk over the nodes stands: node k is the next, at_node when
// its node step comes next; h the height of the last step, f the weight of
// a grid step (half a step, m); whole when h is known to be a finite
// whole number, whose next grid step h + 1 needs no rounding (the sum is
// whole too, exact below 2^24 and a float of 2^24 or more above).
struct NodeWalk {
  int k = 0;
  bool at_node = false;
  bool done = false;
  bool whole = false;
  float h;
  float f = 500.0f;
};

// The next step of the walk from hs over the nodes: whole-km grid steps,
// the one that would pass node k shortened to end at it, then the node
// step from the node to the next whole km. Its height and weight; false
// once the walk has ended or passed the last node. The steps depend on the
// heights alone, so that their densities can be worked out in batches.
bool next_step(NodeWalk& w, const float node[4], float he, float& h, float& f) {
  if (w.done || w.k >= 4) return false;
  if (!w.at_node) {
    const float from = w.h;
    w.h = w.whole ? w.h + 1.0f : round_half_away(w.h + 1.0f);
    w.whole = w.whole || std::isfinite(w.h);
    const bool rose = w.h > from;
    if (w.h > node[w.k]) {
      w.f = (node[w.k] - (w.h - 1.0f)) * 500.0f;
      w.h = node[w.k];
      w.whole = false;
    }
    h = w.h;
    f = w.f;
    if (walk_ends(w.h, rose, he))
      w.done = true;
    else
      w.at_node = !(w.h < node[w.k]);
    return true;
  }
  w.h = std::trunc(node[w.k]) + 1.0f;
  w.whole = std::isfinite(w.h);
  h = w.h;
  f = (w.h - node[w.k]) * 500.0f;
  if (walk_ends(w.h, w.h > node[w.k], he)) {
    w.done = true;
    return true;
  }
  w.f = 500.0f;
  w.at_node = false;
  ++w.k;
  if (w.k == 1 && node[2] == node[1]) w.k = 2;
  return true;
}

// Up to `room` plain grid steps at once from a whole height below 2^23 in
// magnitude: the steps h + 1, h + 2, ... that stay below both node k and
// the end height, each exactly what next_step would give (the heights are
// exact and rise, their weight is the walk's). Their number m is first
// estimated in double precision and then set by the float comparisons
// themselves: h + m below, h + m + 1 not. The step that reaches the node
// or the end is left to next_step. Returns m.
int plain_steps(NodeWalk& w, const float node[4], float he, float* h, float* f, int room) {
  if (w.done || w.k >= 4 || w.at_node || !w.whole || !(std::fabs(w.h) < 0x1p23f)) return 0;
  const float from = w.h, below = std::min(node[w.k], he);
  if (!(from + 1.0f < below)) return 0;  // also a NaN node
  auto under = [from, below](int j) { return from + static_cast<float>(j) < below; };
  const double estimate = std::ceil(static_cast<double>(below) - static_cast<double>(from)) - 1.0;
  int m = estimate < room ? std::max(static_cast<int>(estimate), 1) : room;
  while (m > 1 && !under(m)) --m;
  while (m < room && under(m + 1)) ++m;
  for (int j = 0; j < m; ++j) {
    h[j] = from + static_cast<float>(j + 1);
    f[j] = w.f;
  }
  w.h = h[m - 1];
  return m;
}

}  // namespace

void tec_integral(const ProfileBlocks& P, const Array1<int32_t, 12>& opt, float hs, float& he, float& total, float& top,
                  float& bottom, float& running) {
  // Capped at 1500 km; a NaN end (which no height reaches) is capped too.
  if (!(he <= 1500.0f)) he = 1500.0f;
  const PeakParams& p = P.PEAK_PARAMS;
  const float node[4] = {p.hmE, p.HEF, p.F1REG ? p.hmF1 : p.HEF, p.hmF2};
  const float hmF2 = p.hmF2;

  float bot = 0.0f, tops = 0.0f, run = 0.0f, prev = 0.0f;
  auto add = [&](float h, float n, float f) {
    if (h <= hmF2) {
      bot += (n + prev) * f;
      run = bot;
    } else {
      tops += (n + prev) * f;
      run = bot + tops;
    }
    prev = n;
  };

  NodeWalk walk;
  walk.h = hs;
  if (hs == hmF2) {
    prev = XE(P, opt, hs);
    walk.k = 3;
    walk.at_node = true;
  }
  // The node walk up to the first whole km above hmF2, up to kBlock steps
  // at a time: their heights and weights first, then their densities, then
  // the sums in the order of the steps.
  constexpr int kBlock = 256;
  float hb[kBlock], fb[kBlock], nb[kBlock];
  for (;;) {
    int steps = 0;
    while (steps < kBlock) {
      steps += plain_steps(walk, node, he, hb + steps, fb + steps, kBlock - steps);
      if (steps == kBlock || !next_step(walk, node, he, hb[steps], fb[steps])) break;
      ++steps;
    }
    if (steps == 0) break;
    XE_bottom_many(P, opt, hb, nb, steps);
    for (int i = 0; i < steps; ++i) add(hb[i], nb[i], fb[i]);
  }

  // Above all nodes: whole-km steps in the topside, the densities of up to
  // kBlock steps at a time. A block is cut to the steps that reach the end
  // height (at least one: h < he here); should it fall short, the next
  // block goes on.
  bool done = walk.done;
  float h = walk.h;
  const float f = walk.f;
  while (!done) {
    // h is a whole km here: trunc(node) + 1, then steps of 1. Below 2^23 in
    // magnitude the heights h + i of a whole block are exact, each a sum
    // without the wait on the one before; they rise, so the walk ends at the
    // first that is not below he, and the steps below he are a count.
    int summed = kBlock;
    if (std::fabs(h) < 0x1p23f && h == std::trunc(h)) {
      int below = 0;
      for (int i = 0; i < kBlock; ++i) {
        hb[i] = h + static_cast<float>(i + 1);
        below += hb[i] < he;
      }
      if (below < kBlock) {
        summed = below + 1;
        done = true;
      }
    } else {
      const float left = std::ceil(he - h);
      const int steps = left < static_cast<float>(kBlock) ? std::max(static_cast<int>(left), 1) : kBlock;
      float next = h;
      for (int i = 0; i < steps; ++i) hb[i] = next = next + 1.0f;
      summed = steps;
      for (int i = 0; i < steps; ++i)
        if (walk_ends(hb[i], hb[i] > (i == 0 ? h : hb[i - 1]), he)) {
          summed = i + 1;
          done = true;
          break;
        }
    }
    XE_many(P, opt, hb, nb, summed);
    // The sum in the order of the steps (the running total is bot + tops
    // after the last of them).
    for (int i = 0; i < summed; ++i) {
      tops += (nb[i] + prev) * f;
      prev = nb[i];
    }
    h = hb[summed - 1];
    run = bot + tops;
  }

  bottom = bot / 1e16f;
  top = tops / 1e16f;
  total = (bot + tops) / 1e16f;
  running = run / 1e16f;
}

void CAL_VORTEC(const ModelContext& m, float& total, float& top, float& bottom) {
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  const PeakParams& p = PEAK_PARAMS;
  const auto& opt = MODEL_OPTIONS.LAYER_OPT;
  const ProfileBlocks P = profile_blocks(m);
  const int nodes = p.F1REG ? 4 : 3;
  const float node[4] = {p.hmE, p.HEF, p.F1REG ? p.hmF1 : p.hmF2, p.hmF2};

  // Trapezoid over whole km from 50 km to hmF2, with every node that lies
  // strictly inside the next kilometre inserted in order.
  float bot = 0.0f, h_prev = 50.0f, grid = 50.0f, h = 50.0f, n_prev = 0.0f;
  for (;;) {
    const float n = XE(P, opt, h);
    if (n_prev > 0.0f) bot += (h - h_prev) * (n_prev + n) / 2.0f;
    n_prev = n;
    int j = 0;
    while (j < nodes && !(h < node[j] && node[j] < h + 1.0f)) ++j;
    h_prev = h;
    if (j < nodes) {
      h = node[j];
      continue;
    }
    const float last_grid = grid;
    grid += 1.0f;
    h = grid;
    if (!(h <= p.hmF2) || !(grid > last_grid)) break;  // also ends where 1 km no longer counts
  }
  bottom = bot * 1e-13f;  // km * m^-3 -> 1E16 m^-2
  top = 2.821f * p.NMF2 * p.HSCALE_F2 * 1e-13f;
  total = bottom + top;
}

}  // namespace qor
