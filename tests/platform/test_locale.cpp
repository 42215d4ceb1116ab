// Formatted and list-directed I/O do not follow the C locale. The GUI sets
// the C locale from the environment, and under a German one printf would
// write "0,500000" and a Turkish one upper-cases 'i' to no 'I'.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/format.h"

namespace qor {
namespace {

// Sets LC_ALL to `name`, building it with localedef in a private directory
// when the system has the locale sources but not the compiled locale.
bool use_locale(const std::string& name, const std::string& source) {
  if (std::setlocale(LC_ALL, name.c_str())) return true;
  if (!std::filesystem::exists("/usr/share/i18n/locales/" + source)) return false;
  std::string tmpl = (std::filesystem::temp_directory_path() / "qor_locale_XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return false;
  std::filesystem::path dir = tmpl;
  std::string cmd = "localedef -i " + source + " -f UTF-8 " + (dir / name).string() + " >/dev/null 2>&1";
  bool ok = std::system(cmd.c_str()) == 0;
  if (ok) {
    setenv("LOCPATH", dir.c_str(), 1);
    ok = std::setlocale(LC_ALL, name.c_str()) != nullptr;  // loaded now: the files may go
    unsetenv("LOCPATH");
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return ok;
}

class InLocale : public ::testing::Test {
 protected:
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(InLocale, CommaDecimalPointLeavesNumbersAlone) {
  if (!use_locale("de_DE.UTF-8", "de_DE")) GTEST_SKIP() << "no German locale and no way to build one";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  const struct {
    const char* format;
    Out item;
    const char* expected;
  } cases[] = {
      {"(F9.6)", 0.5f, " 0.500000"},
      {"(F8.2)", -3.14159f, "   -3.14"},
      {"(E12.3)", 1234.5f, "   0.123E+04"},
      {"(E8.3E1)", 1.0e6f, "0.100E+7"},
      {"(1PE12.5E2)", -0.00012345f, "-1.23450E-04"},
      {"(E10.3)", 1.0e-100, " 0.100E-99"},
  };
  for (const auto& c : cases) {
    IoStatus st;
    EXPECT_EQ(format_records(c.format, {c.item}, &st), c.expected) << c.format;
    EXPECT_TRUE(st.ok()) << c.format;
  }
  EXPECT_EQ(list_record({"x=", 1.5f, 0.1}), " x= 1.5 0.1");
  float f = 0;
  ASSERT_TRUE(read_text("  1.5", "(F5.1)", {f}).ok());
  EXPECT_EQ(f, 1.5f);
  ASSERT_TRUE(read_text_list("2.5E3", {f}).ok());
  EXPECT_EQ(f, 2500.0f);
}

TEST_F(InLocale, TurkishLocaleStillReadsLowerCaseDescriptors) {
  if (!use_locale("tr_TR.UTF-8", "tr_TR")) GTEST_SKIP() << "no Turkish locale and no way to build one";
  IoStatus st;
  EXPECT_EQ(format_records("(i4,1x,f5.1,e10.3)", {5, 2.5f, 1.0f}, &st), "   5   2.5 0.100E+01");
  EXPECT_TRUE(st.ok()) << st.message;
  float f = 0;
  ASSERT_TRUE(read_text("1.5e2", "(e5.0)", {f}).ok());
  EXPECT_EQ(f, 150.0f);
}

}  // namespace
}  // namespace qor
