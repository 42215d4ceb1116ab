// The one program-wide record of the user's choices for a run. Members in
// their fixed order; a member that DEFAULT_SETTINGS does not set starts as
// zero or an empty (blank) text.
#pragma once

#include <cstdint>

#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

// The marker slots of the layer parameters that the model-options dialog
// sets: 0.0 for a parameter the selected outputs need, NOT_NEEDED (-9999.0)
// for one whose routine the grid evaluation skips. Each run's PEAK_PARAMS
// starts from them (MOVE_VARIABLE).
struct LayerMarkers {
  float foE, hmE, foF2, hmF2, B0, B1, foF1, C1, D1F1;
};

struct Settings {
  Text<40> TEMPMODEL;     // "Standard" or "Related to User-input Ne"
  float TYPED_NE300;      // typed Ne at 300 km, 1/cm^3, or NOT_GIVEN
  float TYPED_NE400;
  float TYPED_NE600;
  Text<40> IONMODEL;      // "Standard" or "Danilov-Yaichnikov-Smirnova"
  Array1<Text<40>, 12> MODELTEXT;  // list text chosen for each MODEL_CHOICES slot
  Array1<int32_t, 12> MODELOPT;    // list position (from 1) for each slot
  float TYPED_FOF2;       // MHz
  float TYPED_HMF2;       // km
  float TYPED_B0;         // km
  float TYPED_B1;
  float TYPED_FOF1;       // MHz
  float TYPED_C1;
  float TYPED_FOE;        // MHz
  float TYPED_HME;        // km
  int32_t JMAG;           // 0 geographic, 1 geomagnetic
  float XLAT;             // degrees
  float XLONG;            // east, 0 to 360
  float fixedHEIGHT;      // km
  Array1<int32_t, 4> UTDATE;  // year, month, day of month, day of year; year 0 = not given
  Array1<int32_t, 4> LTDATE;
  float UTHOUR;
  float LTHOUR;
  float SSNin;            // 0 to 250 or NOT_GIVEN
  float IGin;             // -12.3 to 187.4 or NOT_GIVEN
  Text<10> SOLARMODE;     // INDEX_STATUS text; starts as "OBSEVED   "
  float V1_START, V1_END, V1_STEP;
  float V2_START, V2_END, V2_STEP;
  Array1<int32_t, 3> TOPIC_TYPE;  // selected item of each topic group, 0 = off
  int32_t PLOT_TYPE;      // 0 one point, 1 versus one variable, 2 contour
  Array1<Text<40>, 3> TOPICNAME;
  Text<45> VAR1NAME;
  Text<45> VAR2NAME;
  bool TABULATED;
  bool PLOTTED;
  LayerMarkers LAYER_MARKERS;  // written by the model-options dialog
};

// The one record of the program. The dialogs write it, the model's copy-in
// (MOVE_VARIABLE) and the output stage read it; the application sets its
// start values (DEFAULT_SETTINGS).
inline Settings SETTINGS{};

}  // namespace qor
