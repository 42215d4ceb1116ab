/*
 * Lets the user choose the model options and type own values for the layer parameters, then stores
 * them in SETTINGS. Filling starts with everything disabled and enables what the chosen topics
 * need; reading back uses those enabled states to tell which slots are in use. Tables indexed by
 * slot number tie lists, value boxes, limits and message numbers together. While the dialog is
 * open, a callback keeps the value boxes in step with their lists. A failed entry at OK shows its
 * message and the dialog again, whereas going back stores the choices without complaint. A second,
 * simpler dialog is run by its own function at the end.
 */
#include "dialogs/dodialog2.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/vocabulary.h"
#include "dialogs/controls.h"
#include "dialogs/correct_text.h"
#include "dialogs/dialog2_ids.h"
#include "dialogs/error_dialog.h"
#include "dialogs/number_text.h"
#include "dialogs/resources.h"
#include "dialogs/vocabulary.h"
#include "model/markers.h"
#include "platform/gui/window.h"

namespace qor {

using namespace id112;
using dlg::Dialog;

namespace {

Settings& S = SETTINGS;

// Value boxes of the slots with a typed value: display form Fw.d, read form
// Fw.d (implied decimals), accepted range and message.
struct ValueForm {
  int show_w, show_d;
  int read_w, read_d;
  int32_t message;
  // Null in the empty entries of the table below, so a form may be used only for slots that
  // has_typed_value accepts.
  bool (*accepted)(float v);
};

// The position in the table is the slot number, 0 to 9, so the entries must keep the order of the
// slots. Entries 0 and 5 are fillers.
const ValueForm& value_form(int slot_number) {
  static const std::array<ValueForm, 10> forms = {{
      {},                                                                                   // (none)
      {5, 2, 6, 3, 101, [](float v) { return v > 0.0f && v <= 25.0f; }},                    // foF2, MHz
      {5, 1, 5, 1, 102, [](float v) { return v >= 150.0f && v <= 600.0f; }},                // hmF2, km
      {5, 1, 5, 1, 103, [](float v) { return v >= 50.0f && v <= 600.0f; }},                 // B0, km
      {6, 3, 5, 3, 104, [](float v) { return v > 0.0f && v <= 6.0f; }},                     // B1
      {},                                                                                   // F1 formula
      {6, 3, 6, 3, 106, [](float v) {                                                       // foF1, MHz
         // The upper limit applies only when a foF2 above 0 has been typed, and it is strict: with
         // foF2 5.0, a foF1 of 4.9 passes and 5.0 fails. A foF1 of 0 is accepted.
         return v >= 0.0f && !(S.TYPED_FOF2 > 0.0f && v >= S.TYPED_FOF2);
       }},
      {6, 3, 5, 3, 107, [](float v) { return v >= 0.0f; }},                                 // C1/D1
      {6, 3, 6, 3, 109, [](float v) {                                                       // foE, MHz
         // foE must lie below both typed frequencies: with foF1 4.0 and foF2 7.0, a foE of 4.0
         // fails. If foF1 is 0 it sets no limit, and foF2 alone counts.
         return v > 0.0f && !(S.TYPED_FOF1 > 0.0f && v >= S.TYPED_FOF1) &&
                !(S.TYPED_FOF2 > 0.0f && v >= S.TYPED_FOF2);
       }},
      {5, 1, 5, 1, 110, [](float v) { return v > 50.0f && v <= 200.0f; }},                  // hmE, km
  }};
  return forms[std::size_t(slot_number)];
}

// The guard for the typed, value_box and value_form lookups; the remaining slots have just a list
// or no control.
bool has_typed_value(int k) { return k >= 1 && k <= 9 && k != slot::F1_FORMULA; }

// Lists enabled by the topic-1 item (TOPIC_ITEMS numbering), as slot sets.
std::vector<int> enabled_slots(int32_t t1) {
  using namespace slot;
  // The full set for topics that need the whole profile. The topside list is added for the topics
  // of the first case but not for HMF1.
  const std::initializer_list<int> profile = {FOF2, HMF2, B0, B1, STORM, FOF1, C1D1, F1_PROBABILITY, FOE, HME};
  std::vector<int> s;
  switch (t1) {
    case topic1::NE: case topic1::FN:
    case topic1::TEC: case topic1::TEC_BOTTOM: case topic1::TEC_TOP: case topic1::TEC_0H:
    case topic1::TILT_ZENITH: case topic1::TILT_AZIMUTH: case topic1::ANY_MORE:
      s = profile;
      s.push_back(TOPSIDE);
      break;
    case topic1::HMF1: s = profile; break;
    case topic1::FOF2: s = {FOF2, STORM}; break;
    case topic1::HMF2: s = {FOF2, HMF2, STORM, FOE}; break;
    case topic1::B0: s = {B0}; break;
    case topic1::B1: s = {B1}; break;
    case topic1::FOF1: s = {FOF1, F1_PROBABILITY, FOF2, STORM, FOE}; break;
    case topic1::C1D1: s = {FOF1, F1_PROBABILITY, FOF2, STORM, FOE, C1D1}; break;
    case topic1::FOE: s = {FOE}; break;
    case topic1::HME: s = {HME}; break;
    case topic1::VW: case topic1::VD: s = {FOE, HME}; break;
    // Other topic numbers, including 0 for no topic, give an empty set, so no layer list is
    // enabled.
    default: break;
  }
  return s;
}

constexpr int FILL_ORDER[] = {slot::TOPSIDE, slot::FOF2, slot::HMF2, slot::B0, slot::B1, slot::STORM,
                              slot::FOF1, slot::C1D1, slot::F1_PROBABILITY, slot::FOE, slot::HME};
// The order matters. FOF2 has to be first because read_back clears the model texts there, and FOF2
// and FOF1 come before FOE because the limits of foF1 and foE use the values just read. It also
// decides which of several failures is reported.
constexpr int READ_ORDER[] = {slot::FOF2, slot::HMF2, slot::B0, slot::B1, slot::STORM, slot::F1_FORMULA,
                              slot::FOF1, slot::C1D1, slot::F1_PROBABILITY, slot::FOE, slot::HME, slot::TOPSIDE};

struct Density {
  int box;
  float Settings::*typed;
  int32_t message;
};
constexpr Density DENSITIES[3] = {{NE300, &Settings::TYPED_NE300, 122},
                                  {NE400, &Settings::TYPED_NE400, 123},
                                  {NE600, &Settings::TYPED_NE600, 124}};

// The items array must hold at least count entries; controls count from 1, the array from 0.
void fill_list(Dialog& d, int id, int count, const std::string_view* items) {
  ctl::set_items_count(d, id, count);
  for (int i = 1; i <= count; ++i) ctl::set_item(d, id, i, items[i - 1]);
}

void show_densities(Dialog& d) {
  for (const Density& n : DENSITIES) {
    ctl::enable(d, n.box, true);
    // A value that is not given writes nothing, so the box keeps the text it has.
    if (S.*n.typed != NOT_GIVEN) ctl::set_text(d, n.box, format_f_left(S.*n.typed, 8, 0));
  }
}

// Showing steps 2 to 11.
void fill(Dialog& d) {
  // 2. the selected topics, joined by ", ", at most 160 characters
  std::string topics;
  for (int g = 1; g <= 3; ++g) {
    if (S.TOPIC_TYPE(g) <= 0) continue;
    const std::string_view name = trim(S.TOPICNAME(g).view());
    // Each further name is put behind a comma, so groups 1 and 3 alone give two names with one
    // comma between them. Groups that are off leave no gap.
    topics = topics.empty() ? std::string(name) : std::string(trim(topics)) + ", " + std::string(name);
  }
  ctl::set_title(d, TOPICS, topics.substr(0, 160));
  // 3. the variables, at most 40 characters
  std::string vars = S.PLOT_TYPE == 1
                         ? std::string(trim(S.VAR1NAME.view()))
                         : std::string(trim(S.VAR1NAME.view())) + " and " + std::string(trim(S.VAR2NAME.view()));
  ctl::set_title(d, VARIABLES, vars.substr(0, 40));
  // 4. what the output will be
  ctl::set_title(d, OUTPUT_GROUP, S.PLOTTED && S.TABULATED ? "TO BE PLOTTED and TABULATED"
                                  : S.PLOTTED              ? "TO BE PLOTTED"
                                                           : "TO BE TABULATED");
  // 5. the conversion scale starts at 3.00 MHz
  ctl::set_items_count(d, FN_READOUT, 1);
  ctl::set_items_count(d, NE_READOUT, 1);
  // A position is a hundredth of a MHz, so the scale reaches up to 21.00 MHz.
  ctl::set_range(d, SCALE, 2100);
  ctl::set_steps(d, SCALE, 1, 100);
  ctl::set_position(d, SCALE, 300);
  // Called by hand so that the readouts match the start position: 3.00 MHz gives 12400 * 3 * 3 =
  // 111600 per cm^3.
  UPDATEDIALOG2_1(d, SCALE, dlg::EVENT_CHANGE);
  // 6. everything disabled
  for (int k = 1; k <= 12; ++k) {
    // A control number of 0 means the slot has no such control. Disabling everything first matters
    // on a repeat, when the controls still have the states of the last showing, and read_back
    // takes an enabled list as a slot in use.
    const ModelChoice& m = MODEL_CHOICES(k);
    if (m.list) ctl::enable(d, m.list, false);
    if (m.value_box) ctl::enable(d, m.value_box, false);
  }
  for (int id : {TEMP_MODEL, NE300, NE400, NE600, ION_MODEL}) ctl::enable(d, id, false);
  // 7, 8. the layer lists the topic-1 item needs
  const int32_t t1 = S.TOPIC_TYPE(1);
  const std::vector<int> on = enabled_slots(t1);
  // When the topic is itself a single parameter, lists of slots with a typed value lose their last
  // entry.
  const bool single_parameter = t1 >= 3 && t1 <= 13;
  for (int k : FILL_ORDER) {
    if (std::find(on.begin(), on.end(), k) == on.end()) continue;
    const ModelChoice& m = MODEL_CHOICES(k);
    ctl::enable(d, m.list, true);
    const int count = (has_typed_value(k) && single_parameter) ? m.item_count - 1 : m.item_count;
    fill_list(d, m.list, count, m.items.data());
    // The stored option may point at the entry just left out: with 4 entries cut to 3, option 4
    // falls back to 1 before it is selected.
    if (has_typed_value(k) && S.MODELOPT(k) > count) S.MODELOPT(k) = 1;
    ctl::select(d, m.list, S.MODELOPT(k));
    if (!has_typed_value(k)) continue;
    // The value box is open only while the list stands on its user-input entry.
    if (S.MODELOPT(k) == m.user_input_position) {
      ctl::enable(d, m.value_box, true);
      const ValueForm& f = value_form(k);
      if (S.*m.typed != NOT_GIVEN) ctl::set_text(d, m.value_box, format_f_left(S.*m.typed, f.show_w, f.show_d));
    } else {
      ctl::enable(d, m.value_box, false);
    }
  }
  // 9. temperature model
  if (S.TOPIC_TYPE(2) > 0) {
    ctl::enable(d, TEMP_MODEL, true);
    fill_list(d, TEMP_MODEL, 2, TEMPERATURE_MODELS.data());
    // A stored name other than the second model selects entry 1. The density boxes belong to the
    // second model, so with the first they are emptied and disabled.
    const bool related = S.TEMPMODEL == TEMPERATURE_MODELS[1];
    ctl::select(d, TEMP_MODEL, related ? 2 : 1);
    if (related) {
      show_densities(d);
    } else {
      for (const Density& n : DENSITIES) ctl::blank_disable(d, n.box);
    }
  }
  // 10. ion-composition model
  if (S.TOPIC_TYPE(3) > 0) {
    ctl::enable(d, ION_MODEL, true);
    fill_list(d, ION_MODEL, 2, ION_MODELS.data());
    ctl::select(d, ION_MODEL, S.IONMODEL == ION_MODELS[1] ? 2 : 1);
  }
  // 11. the callback on 25 controls
  dlg::set_callback(d, SCALE, UPDATEDIALOG2_1, dlg::EVENT_CHANGE);
  for (int k = 1; k <= 12; ++k)
    if (MODEL_CHOICES(k).list) dlg::set_callback(d, MODEL_CHOICES(k).list, UPDATEDIALOG2_1, dlg::EVENT_SELCHANGE);
  // Relies on the value boxes being numbered without gaps from the first to the last.
  for (int id = FIRST_VALUE_BOX; id <= LAST_VALUE_BOX; ++id) dlg::set_callback(d, id, UPDATEDIALOG2_1, dlg::EVENT_CHANGE);
  for (int id : {NE300, NE400, NE600}) dlg::set_callback(d, id, UPDATEDIALOG2_1, dlg::EVENT_CHANGE);
  for (int id : {TEMP_MODEL, ION_MODEL}) dlg::set_callback(d, id, UPDATEDIALOG2_1, dlg::EVENT_DEFAULT);
}

// Reads a typed value box into `value` (set to NOT_GIVEN first); returns the
// message of a failure, 0 when accepted. An empty box is a failure only at OK.
int32_t read_value_box(Dialog& d, int box, float& value, bool go_back, int32_t message, bool free_format, int w,
                       int decimals, bool (*accepted)(float)) {
  // Set first, so that an empty or unreadable box leaves NOT_GIVEN. fill() then does not overwrite
  // the box, and the user finds the typed text again.
  value = NOT_GIVEN;
  Text<40> t = ctl::text40(d, box);
  if (t.blank()) return go_back ? 0 : message;
  CORRECT_TEXT(t);
  float v = 0.0f;
  // With free format the width and decimals are not used, which is why the densities pass 0 for
  // both.
  const bool ok = free_format ? read_free(t.view(), v) : read_f(t.view(), w, decimals, v);
  if (!ok) return message;
  // Stored before the limit is tested, so a number out of range is shown again for correction. A
  // later frequency limit in the same pass also compares with it.
  value = v;
  return accepted(v) ? 0 : message;
}

// Reading back; returns the first pending message (0 for none).
int32_t read_back(Dialog& d, bool go_back) {
  std::vector<int32_t> pending;
  // Collects the messages instead of stopping at the first, so the remaining slots are still read
  // into SETTINGS.
  auto add = [&pending](int32_t m) {
    if (m != 0 && pending.size() < 50) pending.push_back(m);
  };
  if (S.TOPIC_TYPE(1) > 0) {
    for (int k : READ_ORDER) {
      if (k == slot::F1_FORMULA) continue;
      const ModelChoice& m = MODEL_CHOICES(k);
      const bool on = ctl::enabled(d, m.list);
      // All twelve texts are cleared while the first slot is handled, before any is written. Done
      // later, this would wipe texts already read.
      if (k == slot::FOF2 && on)
        for (int j = 1; j <= 12; ++j) S.MODELTEXT(j) = "";
      if (!on) {
        // Not every slot has a marker, so the member pointers are tested first. A slot in use gets
        // 0 in place of NOT_NEEDED, which clears a mark from an earlier run.
        if (m.marker) S.LAYER_MARKERS.*m.marker = NOT_NEEDED;
        if (m.marker2) S.LAYER_MARKERS.*m.marker2 = NOT_NEEDED;
      } else {
        if (m.marker) S.LAYER_MARKERS.*m.marker = 0.0f;
        if (m.marker2) S.LAYER_MARKERS.*m.marker2 = 0.0f;
        const Text<40> shown = ctl::text40(d, m.list);
        // The shown text is turned back into its entry number. If no entry matches, option and
        // text stay as they were.
        for (int i = 1; i <= m.item_count; ++i) {
          if (!(shown == m.items[std::size_t(i - 1)])) continue;
          S.MODELOPT(k) = i;
          S.MODELTEXT(k) = shown;
        }
        if (has_typed_value(k)) {
          // Forgets the old number first, so choosing a model entry instead of user input also
          // drops the value typed earlier.
          S.*m.typed = NOT_GIVEN;
          if (shown == USER_INPUT_TEXT) {
            const ValueForm& f = value_form(k);
            add(read_value_box(d, m.value_box, S.*m.typed, go_back, f.message, false, f.read_w, f.read_d,
                               f.accepted));
          }
        }
      }
      // The F1 formula has no entry to read and is fixed at option 1. This stands outside the
      // enabled test, so it is set even when the storm list is off.
      if (k == slot::STORM) {
        S.MODELOPT(slot::F1_FORMULA) = 1;
        S.MODELTEXT(slot::F1_FORMULA) = F1_FORMULA_TEXT;
      }
    }
  }
  if (S.TOPIC_TYPE(2) > 0) {
    S.TEMPMODEL = ctl::text40(d, TEMP_MODEL).view();
    // For this model each of the three boxes must hold a number above 0 and up to 5.0e6; an empty
    // one counts as a failure at OK.
    if (S.TEMPMODEL == TEMPERATURE_MODELS[1]) {
      for (const Density& n : DENSITIES)
        add(read_value_box(d, n.box, S.*n.typed, go_back, n.message, true, 0, 0,
                           [](float v) { return v > 0.0f && v <= 5.0e6f; }));
    }
  }
  if (S.TOPIC_TYPE(3) > 0) S.IONMODEL = ctl::text40(d, ION_MODEL).view();
  return pending.empty() ? 0 : pending.front();
}

bool shows_user_input(Dialog& d, int list) { return ctl::text40(d, list) == USER_INPUT_TEXT; }

// A value box enabled with its text kept, or emptied and disabled.
void value_box_by_list(Dialog& d, int list, int box) {
  if (shows_user_input(d, list)) ctl::enable(d, box, true);
  else ctl::blank_disable(d, box);
}

// Keeps at most two decimals while a value is typed: the first "." whose
// third following character is neither blank nor "0" cuts the text there.
void trim_typed_value(Dialog& d, int box) {
  Text<40> t = ctl::text40(d, box);
  // The bound keeps i + 3 inside the text. With "7.254" the point is at 1 and the character at 4
  // is "4", so "7.25" remains, while "7.250" is left alone. After a cut the tested place is blank,
  // so handling the new text again changes nothing.
  for (std::size_t i = 0; i + 3 < t.size(); ++i) {
    if (t[i] != '.' || t[i + 3] == ' ' || t[i + 3] == '0') continue;
    for (std::size_t k = i + 3; k < t.size(); ++k) t[k] = ' ';
    ctl::set_text(d, box, t.trimmed());
    return;
  }
}

}  // namespace

void UPDATEDIALOG2_1(Dialog& d, int c, int /*event*/) {
  if (c >= FIRST_VALUE_BOX && c <= LAST_VALUE_BOX) trim_typed_value(d, c);
  switch (c) {
    // Both lists share this branch, so picking a storm entry while foF2 is typed sets the storm
    // list straight back to entry 1. Otherwise the storm choice is left alone.
    case FOF2_LIST:
    case STORM_LIST:
      // a typed foF2 never gets the storm correction
      if (shows_user_input(d, FOF2_LIST)) {
        ctl::enable(d, FOF2_BOX, true);
        ctl::select(d, STORM_LIST, 1);
      } else {
        ctl::blank_disable(d, FOF2_BOX);
      }
      break;
    // Same pattern for foF1: while it is typed, the probability list is held at entry 1.
    case FOF1_LIST:
    case F1_PROB_LIST:
      if (shows_user_input(d, FOF1_LIST)) {
        ctl::enable(d, FOF1_BOX, true);
        ctl::select(d, F1_PROB_LIST, 1);
      } else {
        ctl::blank_disable(d, FOF1_BOX);
      }
      break;
    case TEMP_MODEL:
      // A change of model empties the density boxes in either direction; they stay enabled unless
      // the first model is shown.
      for (const Density& n : DENSITIES) {
        ctl::enable(d, n.box, true);
        ctl::set_text(d, n.box, "");
        if (ctl::text40(d, TEMP_MODEL) == TEMPERATURE_MODELS[0]) ctl::enable(d, n.box, false);
      }
      break;
    case SCALE: {
      // Position 450 gives 4.50 MHz and 12400 * 20.25 = 251100 per cm^3.
      const float fN = float(ctl::position(d, SCALE)) / 100.0f;  // MHz
      const float Ne = 12400.0f * fN * fN;                        // 1/cm^3
      ctl::set_item(d, FN_READOUT, 1, format_f(fN, 5, 2));
      ctl::set_item(d, NE_READOUT, 1, format_e1(Ne, 3));
      break;
    }
    default:
      // These slots have a value box that depends on their own list alone. Other controls that
      // arrive here, such as the value boxes, match no list and change nothing.
      for (int k : {slot::HMF2, slot::B0, slot::B1, slot::C1D1, slot::FOE, slot::HME})
        if (c == MODEL_CHOICES(k).list) value_box_by_list(d, c, MODEL_CHOICES(k).value_box);
      break;
  }
}

bool DODIALOG2_1(int32_t& result, MessageBuffer& MESSAGE_BUFFER) {
  Dialog d;
  // Here false means that no dialog was shown and that result and SETTINGS are unchanged.
  if (!dlg::dialog_create(RESOURCE_112.number, d)) return false;
  for (;;) {
    fill(d);
    result = dlg::dialog_run_modal(d);
    const bool go_back = result == GO_BACK;
    // Read back before the way of closing is looked at, so the choices are kept when the user goes
    // back; only the message is then ignored.
    const int32_t message = read_back(d, go_back);
    if (go_back || message == 0) break;
    DODIALOG3(message, MESSAGE_BUFFER);
  }
  // Another way of closing has passed the same checks as OK and is reported as OK.
  if (result != GO_BACK) result = OK;
  dlg::dialog_release(d);
  return S.TOPIC_TYPE(1) > 0;  // read_back wrote the layer markers
}

// Shows its dialog as the resource defines it, without filling or reading controls, and passes on
// the closing result. If it cannot be created, a line goes to the window and result is left as it
// was.
void DODIALOG2_2(int32_t& result) {
  Dialog d;
  if (!dlg::dialog_create(RESOURCE_118.number, d)) {
    gui::write_window_line(gui::DEFAULT_UNIT, " ERROR: dialog2_2 not found");
    return;
  }
  result = dlg::dialog_run_modal(d);
  dlg::dialog_release(d);
}

}  // namespace qor
