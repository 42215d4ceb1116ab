// Every edit box and drop-down list of the two input dialogs shows the
// longest texts the program writes into it whole, from their first
// character: the widest numbers the boxes are filled with, and every entry
// of every list (the range lists for each variable the lists offer).
#include <gtest/gtest.h>

#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog2_ids.h"
#include "dialogs/resources.h"
#include "dialogs/vocabulary.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qor {
namespace {

using dlg::ControlKind;
using gui::scripted::answer_dialog;

bool is_text_box(ControlKind k) {
  return k == ControlKind::edit || k == ControlKind::drop_down_list || k == ControlKind::editable_drop_down;
}

std::string visible(dlg::Dialog& d, int id) {
  std::string s;
  EXPECT_TRUE(dlg::get_visible_text(d, id, s)) << "control " << id;
  return s;
}

// Every edit box and list of the resource: the text shown whole, and for a
// list each of its entries when selected (the selection is put back).
void expect_texts_fit(dlg::Dialog& d, const dlg::DialogResource& r, const char* when) {
  for (const dlg::ControlResource& c : r.controls) {
    if (c.id < 0 || !is_text_box(c.kind)) continue;
    if (c.kind == ControlKind::edit || c.kind == ControlKind::editable_drop_down) {
      EXPECT_EQ(visible(d, c.id), test::text(d, c.id)) << "box " << c.id << " " << when;
    }
    if (c.kind == ControlKind::edit) continue;
    int entries = 0, selected = 0;
    dlg::get_int(d, c.id, entries, dlg::NUM_ITEMS);
    dlg::get_int(d, c.id, selected, dlg::SELECTION);
    for (int n = 1; n <= entries; ++n) {
      dlg::set_int(d, c.id, n, dlg::SELECTION);
      EXPECT_EQ(visible(d, c.id), test::item(d, c.id, n)) << "list " << c.id << " entry " << n << " " << when;
    }
    dlg::set_int(d, c.id, selected > 0 ? selected : entries + 1, dlg::SELECTION);
  }
}

TEST(TextFits, MainDialogBoxesAndListsShowTheirWidestTextsWhole) {
  DialogMemories memories;
  test::start_values(memories);
  Settings& s = SETTINGS;
  // the widest numbers the boxes are filled with
  s.PLOT_TYPE = 2;
  s.XLAT = -89.9f;
  s.XLONG = 359.9f;
  s.fixedHEIGHT = 2999.9f;
  s.UTDATE = {{2099, 12, 31, 365}};
  s.LTDATE = {{2099, 12, 31, 365}};
  s.UTHOUR = 23.99999f;  // shown as 23.999990 (F9.6) until a callback trims it
  s.LTHOUR = 23.99999f;
  s.SOLARMODE = "USER-INPUT";
  s.SSNin = 249.9f;
  s.IGin = 187.4f;
  const OfferedShapes offered = OFFERED_VARIABLES(s.TOPIC_TYPE, 2);
  ASSERT_GT(offered.var1.count, 1);
  gui::scripted::DialogScript script;
  script.inspect([](dlg::Dialog& d) {
    EXPECT_EQ(test::text(d, id101::UT_HOUR), "23.999990");
    expect_texts_fit(d, RESOURCE_101, "at the first showing");
  });
  // each variable of the first list, with its range lists
  for (int n = 1; n <= offered.var1.count; ++n)
    script.choose(id101::VAR1, n).inspect([n](dlg::Dialog& d) {
      expect_texts_fit(d, RESOURCE_101, ("with variable " + std::to_string(n)).c_str());
    });
  answer_dialog(101, script.press(id101::EXIT));
  EXPECT_EQ(test::run_dialog1(memories), 2);
}

TEST(TextFits, ModelOptionsListsAndTypedValuesShowWhole) {
  DialogMemories memories;
  test::start_values(memories);
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(2) = 1;
  s.TOPIC_TYPE(3) = 1;
  s.TEMPMODEL = "Related to User-input Ne";
  s.TYPED_NE300 = 9999999.0f;
  s.TYPED_NE400 = 9999999.0f;
  s.TYPED_NE600 = 9999999.0f;
  for (int k = 1; k <= 12; ++k) {
    const ModelChoice& m = MODEL_CHOICES(k);
    if (m.user_input_position == 0 || !m.typed) continue;
    s.MODELOPT(k) = m.user_input_position;
    s.*m.typed = 999.999f;  // wider than any value the checks let through
  }
  answer_dialog(112, gui::scripted::DialogScript()
                         .inspect([](dlg::Dialog& d) { expect_texts_fit(d, RESOURCE_112, "at the first showing"); })
                         .press(id112::GO_BACK));
  EXPECT_EQ(test::run_dialog2(memories), 2);
}

}  // namespace
}  // namespace qor
