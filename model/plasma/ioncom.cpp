/*
 * Evaluates seven ion profiles at one height and scales them to percentages that add up to 100.
 * The three parameter tables defined here join the four of IONCO1 in one array of pointers, and
 * its order fixes the order of the results. IONCOM passes each table to ion_peak_value with both
 * angles in radians, then divides by the sum.
 */
#include "model/plasma/ioncom.h"


namespace qor {

namespace {

// Tables 5 to 7; tables 1 to 4 are those of IONCO1.
const IonPeakTable TABLE5 = {
    {-22.4f, 17.7f, -13.4f, -4.88f, 62.3f},
    {32.7f, 0, 19.8f, 2.07f, 115},
    {0, 0, 0, 0, 0},
    {0.00394f, 0, 0.00248f, 0.000215f, 0.00667f},
    {0, 0, 0, 0, 0},
    {-0.0084f, 0, -0.00364f, 0.002f, -0.0259f},
};
const IonPeakTable TABLE6 = {
    {8, -12.2f, 9.9f, 5.8f, 53.4f},
    {-25.2f, 0, -28.5f, -6.72f, 120},
    {0, 0, 0, 0, 0},
    {-0.014f, 0, -0.0093f, 0.0033f, 0.028f},
    {0, 0, 0, 0, 0},
    {0.00425f, 0, -0.00604f, 0.00385f, -0.0364f},
};
const IonPeakTable TABLE7 = {
    {0, 0, 0, 0, 100},
    {0, 0, 0, 0, 75},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, -0.00904f},
    {-0.00728f, 0, 0, 0.00346f, -0.0211f},
};

// The seven tables in the order of the percentages.
const IonPeakTable* const TABLES[7] = {&IONCO1_TABLES[0], &IONCO1_TABLES[1], &IONCO1_TABLES[2],
                                       &IONCO1_TABLES[3], &TABLE5,           &TABLE6,
                                       &TABLE7};

}  // namespace

void IONCOM(const ExpLimit& EXP_LIMIT, const ModelConstants& MODEL_CONSTANTS, float h, float xhi, float lat, float f107, float month, Array1<float, 7>& pct) {
  const float d2r = MODEL_CONSTANTS.DEG_TO_RAD;
  float sum = 0.0f;
  for (int i = 1; i <= 7; ++i) {
    pct(i) = ion_peak_value(EXP_LIMIT, *TABLES[i - 1], h, xhi * d2r, lat * d2r, f107, month);
    sum += pct(i);
  }
  // Needs the complete sum, hence the second loop; values 1, 1, 2 and four zeros give 25, 25, 50
  // and zeros.
  for (int i = 1; i <= 7; ++i) pct(i) = sum > 0.0f ? pct(i) / sum * 100.0f : 0.0f;
}

}  // namespace qor
