// Builds the molecular-ion node tables of APROK: six sets (month groups
// 11-2, 5-8, 3-4 and 9-10; F10.7 70 and 140), seven zenith-angle columns
// (20, 40, 60, 70, 80, 85, 90 deg), NO+ and O2+ each as piecewise-linear
// height profiles given by nodes (height km, percent, gradient %/km above
// the node). Writes model/tables/aprok_table.cpp.
//
// Rule. The reference is the 20-degree column of the winter set at F10.7
// 70 (kept exactly). Every other column is that reference transformed:
//   h' = h - shift, shift = round(7 ln((1 + 0.06) / (cos z + 0.06))
//                                 + month shift + flux shift) km
//   (the production layer rises with the zenith angle by about a scale
//   height times the log of the slant-path factor; month shift 0 in winter,
//   -3 km in summer, -1.5 km at the equinoxes; flux shift +5 km at 140),
//   NO+(h) = NO+ref(h') + a O2+ref(h'),  O2+(h) = (1 - a) O2+ref(h'),
//   a = 0.25 (cos 20 - cos z) / cos 20 + month share + flux share
//   (month share 0, 0.05, 0.025; flux share 0.05 at 140): the NO+ share of
//   the molecular ions grows toward low sun, in summer and at high flux.
// The sum NO+ + O2+ is that of the reference at h', so it never exceeds
// 100 %. Each transformed profile, sampled every km, is then represented
// by the node count of its column (the counts given for the winter set at
// F10.7 70, used for every set) with the nodes placed by dynamic
// programming to minimise the squared error of the piecewise-linear
// interpolant; node values are rounded to 0.01 % and the gradients follow
// from the rounded values. Where the two fitted profiles together exceed
// 100 % at a node of either, that node is lowered to the 100 % line (the
// sum is piecewise linear, so its largest values lie at the nodes).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tools/common/atomic_file.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double ZENITH[7] = {20, 40, 60, 70, 80, 85, 90};
constexpr int NO_COUNT[7] = {13, 13, 13, 13, 9, 8, 9};
constexpr int O2_COUNT[7] = {10, 10, 11, 11, 9, 8, 11};

struct Node {
  double h, v, g;
};
using Column = std::vector<Node>;

// Reference columns: winter set, F10.7 70, 20 degrees.
const Column REF_NO = {{75, 28, 1.4},    {80, 35, 6.0},   {85, 65, 0},     {95, 65, -7.4},
                       {100, 28, 1.6},   {110, 44, 0.133}, {125, 46, 0.2}, {145, 50, -0.714},
                       {180, 25, 0},     {200, 25, -0.75}, {220, 10, -0.167}, {250, 5, -0.25},
                       {270, 0, 0}};
const Column REF_O2 = {{75, 5, 2.0},   {90, 35, 0},       {95, 35, 7.4},  {100, 72, -1.6},
                       {110, 56, -0.133}, {125, 54, -0.646}, {190, 12, 0}, {200, 12, -0.2},
                       {250, 2, -0.1},  {270, 0, 0}};

// Value of a column at h by APROK's rule: the last node at or below h
// (node 1 below the second node), value + gradient (h - height).
double eval(const Column& c, double h) {
  std::size_t k = 0;
  for (std::size_t i = 1; i < c.size(); ++i)
    if (c[i].h <= h) k = i;
  return c[k].v + c[k].g * (h - c[k].h);
}

// Nodes (n, from the first to the last sample) of the piecewise-linear
// interpolant of the samples y at heights lo, lo + 1, ... with the least
// squared error.
Column fit_nodes(double lo, const std::vector<double>& y, int n) {
  const int N = static_cast<int>(y.size());
  n = std::min(n, N);
  auto seg_cost = [&](int a, int b) {
    double s = 0.0;
    for (int i = a + 1; i < b; ++i) {
      const double lin = y[a] + (y[b] - y[a]) * (i - a) / double(b - a);
      s += (y[i] - lin) * (y[i] - lin);
    }
    return s;
  };
  const double INF = std::numeric_limits<double>::infinity();
  std::vector<std::vector<double>> cost(n, std::vector<double>(N, INF));
  std::vector<std::vector<int>> from(n, std::vector<int>(N, -1));
  cost[0][0] = 0.0;
  for (int k = 1; k < n; ++k)
    for (int b = k; b < N; ++b)
      for (int a = k - 1; a < b; ++a) {
        if (cost[k - 1][a] == INF) continue;
        const double c = cost[k - 1][a] + seg_cost(a, b);
        if (c < cost[k][b]) {
          cost[k][b] = c;
          from[k][b] = a;
        }
      }
  std::vector<int> idx(n);
  idx[n - 1] = N - 1;
  for (int k = n - 1; k > 0; --k) idx[k - 1] = from[k][idx[k]];
  Column out;
  for (int i : idx) out.push_back({lo + i, std::round(y[i] * 100.0) / 100.0, 0.0});
  return out;
}

void set_gradients(Column& c) {
  for (std::size_t i = 0; i + 1 < c.size(); ++i) c[i].g = (c[i + 1].v - c[i].v) / (c[i + 1].h - c[i].h);
  c.back().g = 0.0;
}

// Lowers nodes so that NO+ + O2+ <= 100 at every node height of either.
void cap_sum(Column& no, Column& o2) {
  for (int pass = 0; pass < 4; ++pass) {
    for (Column* c : {&no, &o2}) {
      Column& other = c == &no ? o2 : no;
      for (std::size_t i = 0; i < c->size(); ++i) {
        const double excess = (*c)[i].v + eval(other, (*c)[i].h) - 100.0;
        if (excess > 0.0) (*c)[i].v = std::max(0.0, std::floor(((*c)[i].v - excess) * 100.0) / 100.0);
      }
      set_gradients(no);
      set_gradients(o2);
    }
  }
}

struct Set {
  Column no[7], o2[7];
};

Set build_set(double month_shift, double month_share, double flux_shift, double flux_share,
              bool reference) {
  Set s;
  const double cos20 = std::cos(20.0 * PI / 180.0);
  for (int j = 0; j < 7; ++j) {
    if (reference && j == 0) {
      s.no[j] = REF_NO;
      s.o2[j] = REF_O2;
      continue;
    }
    const double cz = std::cos(ZENITH[j] * PI / 180.0);
    const double shift =
        std::round(7.0 * std::log((cos20 + 0.06) / (cz + 0.06)) + month_shift + flux_shift);
    const double a = 0.25 * (cos20 - cz) / cos20 + month_share + flux_share;
    const double lo = REF_NO.front().h + shift, hi = REF_NO.back().h + shift;
    std::vector<double> yno, yo2;
    for (double h = lo; h <= hi; h += 1.0) {
      const double no = eval(REF_NO, h - shift), o2 = eval(REF_O2, h - shift);
      yno.push_back(no + a * o2);
      yo2.push_back((1.0 - a) * o2);
    }
    s.no[j] = fit_nodes(lo, yno, NO_COUNT[j]);
    s.o2[j] = fit_nodes(lo, yo2, O2_COUNT[j]);
    set_gradients(s.no[j]);
    set_gradients(s.o2[j]);
    cap_sum(s.no[j], s.o2[j]);
  }
  return s;
}

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", std::fabs(v) < 5e-8 ? 0.0 : v);
  std::string t = buf;
  if (t.find_first_of(".e") == std::string::npos) t += ".0";
  return t + "f";
}

void write_nodes(FILE* f, const char* what, const Column (&cols)[7], int field) {
  std::fprintf(f, "        // %s\n        {{\n", what);
  for (const Column& c : cols) {
    std::fprintf(f, "            {{");
    for (int i = 0; i < 13; ++i) {
      double v = 0.0;
      if (i < static_cast<int>(c.size())) v = field == 0 ? c[i].h : field == 1 ? c[i].v : c[i].g;
      std::fprintf(f, "%s%s", i ? ", " : "", num(v).c_str());
    }
    std::fprintf(f, "}},\n");
  }
  std::fprintf(f, "        }},\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "model/tables/aprok_table.cpp";
  struct Group {
    const char* name;
    double shift, share;
  };
  const Group groups[3] = {{"months 11, 12, 1, 2", 0.0, 0.0},
                           {"months 5, 6, 7, 8", -3.0, 0.05},
                           {"months 3, 4, 9, 10", -1.5, 0.025}};
  qor::tools::AtomicFile out(path);
  FILE* f = out.open();
  if (!f) {
    std::perror(out.temp_path().c_str());
    return 1;
  }
  std::fprintf(f,
               "// Generated by tools/aprok_table from the 20-degree winter profiles at\n"
               "// F10.7 70 by its documented rule; do not edit.\n"
               "#include \"model/plasma/ion_dys.h\"\n\nnamespace qor {\n\n"
               "const AprokSet APROK_SETS[3][2] = {\n");
  double worst = 0.0;
  for (int g = 0; g < 3; ++g) {
    std::fprintf(f, "    {\n");
    for (int flux = 0; flux < 2; ++flux) {
      const Set s = build_set(groups[g].shift, groups[g].share, flux ? 5.0 : 0.0, flux ? 0.05 : 0.0,
                              g == 0 && flux == 0);
      for (int j = 0; j < 7; ++j)
        for (double h = 0; h <= 400; h += 0.5) worst = std::max(worst, eval(s.no[j], h) + eval(s.o2[j], h));
      std::fprintf(f, "        // %s, F10.7 %s\n        {\n", groups[g].name, flux ? "140" : "70");
      std::fprintf(f, "        {{");
      for (int j = 0; j < 7; ++j) std::fprintf(f, "%s%zu", j ? ", " : "", s.no[j].size());
      std::fprintf(f, "}},\n        {{");
      for (int j = 0; j < 7; ++j) std::fprintf(f, "%s%zu", j ? ", " : "", s.o2[j].size());
      std::fprintf(f, "}},\n");
      write_nodes(f, "NO+ heights", s.no, 0);
      write_nodes(f, "O2+ heights", s.o2, 0);
      write_nodes(f, "NO+ values", s.no, 1);
      write_nodes(f, "O2+ values", s.o2, 1);
      write_nodes(f, "NO+ gradients", s.no, 2);
      write_nodes(f, "O2+ gradients", s.o2, 2);
      std::fprintf(f, "        },\n");
    }
    std::fprintf(f, "    },\n");
  }
  std::fprintf(f, "};\n\n}  // namespace qor\n");
  if (std::string error; !out.commit(error)) {
    std::fprintf(stderr, "%s: %s\n", "aprok_table", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "largest NO+ + O2+: %.4f %%\n", worst);
  return 0;
}
