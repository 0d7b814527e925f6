/*
 * Tests CodePage, which converts text between a named code page and UTF-8. The tests cover
 * conversion both ways, a question mark for each part that does not convert, and finding the first
 * UTF-8 character the page cannot hold. They also cover choosing the page from an environment
 * variable, with CP936 as the fallback.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace rivo {
namespace {

TEST(CodePage, ConvertsChineseBothWays) {
  CodePage cp936("CP936");
  ASSERT_TRUE(cp936.valid());
  const std::string gbk = "\xD6\xD0\xCE\xC4";  // 中文
  const std::string utf8 = "\xE4\xB8\xAD\xE6\x96\x87";
  EXPECT_EQ(cp936.ToUtf8(gbk), utf8);
  EXPECT_EQ(cp936.FromUtf8(utf8), gbk);
  // Plain ASCII passes through unchanged.
  EXPECT_EQ(cp936.ToUtf8("Save as..."), "Save as...");
}

TEST(CodePage, UnconvertibleBytesBecomeQuestionMarks) {
  CodePage cp936("CP936");
  struct Case {
    const char* name;
    std::string input;
    bool from_utf8;
    std::string expected;
  };
  // A lead byte without its trail byte, mid-text or at the end, becomes one '?'. So do an invalid
  // UTF-8 byte and a character the page lacks; the bytes around each are kept.
  const Case cases[] = {
      {"stray lead byte mid-text", "a\xFFz", false, "a?z"},
      {"lead byte cut at the end", "ab\xD6", false, "ab?"},
      {"invalid UTF-8 byte", "a\xC3(z", true, "a?(z"},
      {"character outside the page", "x\xF0\x9F\x98\x80y", true, "x?y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.from_utf8 ? cp936.FromUtf8(c.input) : cp936.ToUtf8(c.input), c.expected);
  }
}

TEST(CodePage, NamesTheFirstCharacterItHasNoPlaceFor) {
  CodePage cp936("CP936");
  struct Case {
    std::string utf8;
    std::string first;
  };
  // An empty result means everything converts; when the UTF-8 is broken, the offending byte alone
  // is returned.
  const Case cases[] = {
      {"plain", ""},
      {"\xE4\xB8\xAD\xE6\x96\x87", ""},                    // 中文
      {"Caf\xC3\xA9 \xC3\x9C \xC3\x89", "\xC3\x9C"},       // é is in it, Ü and É are not
      {"x\xF0\x9F\x98\x80y\xC3\x9C", "\xF0\x9F\x98\x80"},  // the first of two
      {"a\xC3(z", "\xC3"},                                 // no UTF-8: the byte alone
  };
  for (const Case& c : cases)
    EXPECT_EQ(cp936.FirstUnconvertible(c.utf8), c.first) << c.utf8;
}

TEST(CodePage, EnvironmentChoosesThePageAndFallsBack) {
  ::setenv(CodePage::kEnvironmentVariable, "CP1252", 1);
  std::string warning;
  // A valid page from the environment leaves the warning empty.
  EXPECT_EQ(CodePage::FromEnvironment(&warning)->ToUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_TRUE(warning.empty());

  ::setenv(CodePage::kEnvironmentVariable, "NO-SUCH-PAGE", 1);
  auto page = CodePage::FromEnvironment(&warning);
  // An unknown page falls back to CP936, and the warning names the value that failed.
  EXPECT_EQ(page->name(), "CP936");
  EXPECT_NE(warning.find("NO-SUCH-PAGE"), std::string::npos);
  ::unsetenv(CodePage::kEnvironmentVariable);
}

}  // namespace
}  // namespace rivo
