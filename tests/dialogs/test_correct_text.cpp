#include <gtest/gtest.h>

#include <string>

#include "dialogs/correct_text.h"

namespace qor {
namespace {

struct Case {
  std::string in;   // buffer as typed (its length is the buffer length)
  std::string out;  // buffer after CORRECT_TEXT
};

TEST(CorrectText, NormalisesTypedNumbersOnTheLengthGiven) {
  const Case cases[] = {
      {"12      ", "12.     "},  // whole number gets its point
      {"  42.5  ", "42.5    "},  // left-adjusted, point kept
      {"-7      ", "-7.     "},
      {"12 34   ", "12.     "},  // what follows the first blank is dropped
      {"  3     ", "3.      "},
      {"12345", "12345"},        // no point and no blank: unchanged
      {"1.5 7", "1.5 7"},        // a point before the first blank: unchanged
      {"     ", ".    "},        // a blank text becomes a lone point
  };
  for (const Case& c : cases) {
    std::string buf = c.in;
    CORRECT_TEXT(std::span<char>(buf.data(), buf.size()));
    EXPECT_EQ(buf, c.out) << "input \"" << c.in << '"';
  }
}

TEST(CorrectText, FixedTextOverloadUsesWholeBuffer) {
  Text<40> t("  250");
  CORRECT_TEXT(t);
  EXPECT_TRUE(t.equals_exactly("250."));
}

}  // namespace
}  // namespace qor
