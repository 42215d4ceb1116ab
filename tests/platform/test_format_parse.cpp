// Format texts: what parses, what does not, and where a format is used again.
#include <gtest/gtest.h>

#include "platform/io/format.h"
#include "platform/io/format_parse.h"

namespace qor {
namespace {

TEST(FormatParse, AcceptedForms) {
  // Blanks, letter case and a missing comma between items do not matter, and reading stops at the
  // parenthesis that closes the first one.
  for (const char* f : {"()", "(I4)", "(i4.2)", "(F9.6)", "(E8.3E1)", "(1PE12.3)", "(-2P,F5.1)", "(A)", "(A10)",
                        "(3X,I2)", "(X)", "(/)", "(3/)", "('a''b')", "(\"q\"\"\")", "(2(I2,1X),3(A))",
                        "((((I1))))", "(I4)trailing text is ignored", "  ( I 4 , F 9 . 6 )  ", "(I4 F5.1)",
                        "(1X,F7.2,4X,        4X,F13.3,5X,3(I4,2X),2X,7(F5.1,1X))                           "}) {
    EXPECT_TRUE(check_format(f).ok()) << f << ": " << check_format(f).message;
  }
}

TEST(FormatParse, RejectedForms) {
  // Some of these look well-formed but break a rule on values: I4.5 wants more digits than
  // columns, a count or width of 0 is refused, and I100001 and 9999999X are too large. A literal
  // takes no repeat count, and P needs one.
  for (const char* f : {"", "I4", "(I4", "(I)", "(I0)", "(I4.5)", "(F9)", "(F.6)", "(E8)", "(E8.3E)", "(A0)",
                        "(Q4)", "(G10.3)", "(0I4)", "(0(I4))", "(3'x')", "('open)", "(P)", "(-I4)",
                        "(1PP)", "(I100001)", "(9999999X)", "(2(I4)", ")I4(",
                        "(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((I1)))))))))))))))))))"
                        ")))))))))))))))))))))))))))))))))))))))))))))))))"}) {
    IoStatus st = check_format(f);
    EXPECT_EQ(st.code, iostat::bad_format) << f;
    EXPECT_NE(st.message.find("bad format"), std::string::npos) << st.message;
  }
}

TEST(FormatParse, ReversionPointIsTheLastTopLevelGroup) {
  // Without an inner group the format resumes at its first op. Otherwise it resumes at the last
  // group directly inside the outer parentheses, even if items such as I3 follow it. In the last
  // case that group holds only a literal, so going round again could never serve another item.
  const struct {
    const char* format;
    const char* first_op_after_reversion;  // kind letter of ops[reversion]
    bool reversion_has_data;
  } cases[] = {
      {"(I2,F5.1)", "I", true},
      {"(A,2(I2),3(F5.1))", "(", true},
      {"(A,2(I2,(F5.1)),I3)", "(", true},
      {"(I2,('x'))", "(", false},
  };
  for (const auto& c : cases) {
    fmt::Format f{};
    ASSERT_TRUE(fmt::parse_format(c.format, f).ok()) << c.format;
    const fmt::Op& op = f.ops[f.reversion];
    std::string kind = op.kind == fmt::OpKind::GroupBegin ? "(" : op.kind == fmt::OpKind::I ? "I" : "?";
    EXPECT_EQ(kind, c.first_op_after_reversion) << c.format;
    EXPECT_EQ(f.reversion_has_data, c.reversion_has_data) << c.format;
  }
  // The table sees only "(", which fits the outer and the nested group alike; the repeat count
  // tells them apart.
  fmt::Format f{};
  ASSERT_TRUE(fmt::parse_format("(A,2(I2,(F5.1)),I3)", f).ok());
  EXPECT_EQ(f.ops[f.reversion].n, 2);  // the group with its repeat count
}

}  // namespace
}  // namespace qor
