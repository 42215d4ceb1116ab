/*
 * Fills the global SETTINGS with start values for a run; the local date and hour are derived from
 * the UT values and the longitude.
 */
#include "app/default_settings.h"

#include "core/settings.h"
#include "model/geometry/calendar.h"
#include "model/markers.h"

namespace qor {

void DEFAULT_SETTINGS() {
  Settings& S = SETTINGS;
  S.TOPIC_TYPE = {{0, 0, 0}};
  S.TOPIC_TYPE(1) = 1;  // electron density
  S.PLOT_TYPE = 1;
  S.VAR1NAME = "";
  S.VAR2NAME = "";
  for (int32_t& opt : S.MODELOPT) opt = 1;
  S.TEMPMODEL = "Standard";
  S.IONMODEL = "Standard";
  S.SSNin = NOT_GIVEN;
  S.IGin = NOT_GIVEN;
  S.SOLARMODE = "OBSEVED   ";  // matches no status text; read as "OBSERVED  "
  S.JMAG = 0;
  S.XLAT = 42.6f;
  S.XLONG = 288.5f;
  S.UTDATE = {{1999, 10, 15, 288}};
  S.UTHOUR = 17.0f;
  // XLONG and UTHOUR must be set first, and LTHOUR before the date call, which takes both hours.
  UT_LT_HOUR(S.XLONG, S.UTHOUR, S.LTHOUR);
  UT_LT_DATE(S.XLONG, S.UTDATE(1), S.UTDATE(2), S.UTDATE(3), S.UTDATE(4), S.UTHOUR, S.LTDATE(1),
             S.LTDATE(2), S.LTDATE(3), S.LTDATE(4), S.LTHOUR);
  S.fixedHEIGHT = 280.0f;
  S.TABULATED = false;
  S.PLOTTED = true;
}

}  // namespace qor
