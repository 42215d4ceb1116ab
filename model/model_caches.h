// The model's private caches: what its routines keep between calls to
// spare reading files and recomputing terms. Each belongs to one routine
// family, which alone reads and writes it; they live in the model state
// (model/model_state.h), so that each state has its own.
#pragma once

#include <cstdint>

#include "model/peaks/fof2_maps.h"
#include "model/files/solar_indices.h"
#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

// GET_FOF2's private cache: raw arrays of slot A (the month of the date) and
// B (the neighbouring month), their tags (map choice, month), the two mixed
// foF2 sets and the IG values they were mixed with.
struct Fof2Cache {
  struct Slot {
    int32_t choice = 0, month = 0;
    float f2[F2_RAW];
    float fm3[FM3_RAW];  // read with the CCIR files, not used
  } slot[2];
  float mixed[2][F2_MIXED];
  float ig[2] = {-9999.0f, -9999.0f};
  bool mixed_ok = false;  // the mixed sets belong to the raw arrays held
  DiurnalMemo diurnal;  // FOUT's sums of the two mixed sets, cleared when they are remixed
};

// GET_HMF2's own cache of the CCIR files: tags are months only.
struct Hmf2Cache {
  struct Slot {
    int32_t month = 0;
    float f2[F2_RAW];
    float fm3[FM3_RAW];
  } slot[2];
  float mixed[2][FM3_MIXED];
  float rz[2] = {-9999.0f, -9999.0f};
  bool mixed_ok = false;
  DiurnalMemo diurnal;  // XMOUT's sums of the two mixed sets, cleared when they are remixed
};

// read_coefficient_file's buffers: the raw bytes of a ".BIN" file and the
// values of one file before they are handed over.
struct CoefficientBuffers {
  unsigned char bytes[4 * (F2_RAW + FM3_RAW)];
  float f2[F2_RAW], fm3[FM3_RAW];
};

// READSSN's memory of the last section of a kind it parsed: the lines it
// took, each with its line end, whether the end of the file ended it, and
// what it wrote: its facts, CYCLE_START from first_cycle to ncycles, and
// months 1 .. months[row] of each row of the table. A section whose lines
// do not fit is not kept.
struct SectionMemo {
  static constexpr std::size_t TEXT_BYTES = 1 << 16;
  bool valid = false;
  bool at_end = false;
  uint32_t text_bytes = 0;
  char text[TEXT_BYTES];
  int32_t ncycles = 0, first_year = 0, nyears = 0, first_cycle = 0;
  Array1<int32_t, MAX_CYCLES> CYCLE_START;
  uint8_t months[INDEX_YEARS];
  IndexTable values;
};

// CAL_IG_SSN's private data, kept between calls.
struct IndexData {
  IndexTable INDEX_TABLE;
  IndexTable PRED_ERR_TABLE;
  Array1<int32_t, MAX_CYCLES> CYCLE_START;
  int32_t ncycles = 0, first_year = 0, nyears = 0;
  SectionMemo sections[2];  // READSSN's, of the IG and the sunspot section

  // Month number t = (year - first year) * 12 + month, counted through the table.
  static bool in_table(int32_t t) { return t >= 1 && t <= 12 * INDEX_YEARS; }
  float value(int32_t t) const {
    return in_table(t) ? INDEX_TABLE((t - 1) % 12 + 1, (t - 1) / 12 + 1) : MISSING_INDEX;
  }
  float error(int32_t t) const {
    return in_table(t) ? PRED_ERR_TABLE((t - 1) % 12 + 1, (t - 1) / 12 + 1) : 0.0f;
  }
  int32_t month_number(int32_t year, int32_t month) const { return (year - first_year) * 12 + month; }
};

// GET_SOLAR_ACTIVITY's remembered date and complete result.
struct ActivityMemo {
  float year = 0.0f, day = 0.0f;
  Array1<float, 3> RZAR{}, ARIG{};
  float SSN_PRED_ERR = 0.0f, IG_PRED_ERR = 0.0f;
  Text<10> SSN_STATUS, IG_STATUS;
  int32_t ierr = 0;
};

// CAL_FACTORTTT's key: the UT date whose month weight ttt is in TIME_SEASON.
struct MonthWeightKey {
  float year = 0.0f, day = 0.0f;
};

// Neutral temperature (CIRA86): terms of the last latitude and local time.
// Legendre functions P(n,m) of the last latitude, kept between calls.
struct LatitudeTerms {
  float lat = 1000.0f;
  float P10, P20, P30, P40, P50;
  float P11, P21, P31, P41, P51, P61;
  float P22, P32, P42, P52;
  float P33, P43, P53, P63;
};

// Harmonics of the last local time, kept between calls.
struct LocalTimeTerms {
  float lt = 1000.0f;
  float S1, C1, S2, C2, S3, C3;
};

// Height-independent terms of XE1 for the current hmF2, BETA, DELTA: the
// topside is evaluated about 1200 times per TEC integration, and these
// two transitions at the peak are half of its cost.
struct Xe1Base {
  float hmF2 = 0.0f, BETA = 0.0f, DELTA = 0.0f, lim = 0.0f;
  bool valid = false;
  float s = 0.0f, x0 = 0.0f, at_peak_beta = 0.0f, at_peak_100 = 0.0f;
};

// APF's memory of the run: whether the fault of an "ap.dat" that is there
// but cannot be used was told (once a run; MOVE_VARIABLE clears it).
struct ApFileMemo {
  bool told = false;
};

// INILAY's reference point of the weight of point 2, kept from the last
// call with an F1 layer.
struct InilayReference {
  float h = 0.0f, n = 0.0f;
};

}  // namespace qor
