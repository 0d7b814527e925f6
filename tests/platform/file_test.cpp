#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/file_names.h"
#include "platform/instance_lock.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

TEST(TextFile, SplitsAtLineFeedsAndDropsCarriageReturns) {
  testing::TempDir dir;
  dir.Write("a.txt", "one\r\ntwo\n\r\nlast\rword");
  auto lines = ReadTextLines(dir.File("a.txt"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "", "last\rword"}));
  const auto missing = ReadTextLines(dir.File("missing.txt"));
  ASSERT_FALSE(missing);
  EXPECT_EQ(DescribeFileError(missing.error()),
            dir.File("missing.txt") + ": No such file or directory");
}

// Every reader takes a regular file of at most 64 MB and refuses anything
// else at once: a pipe would wait for a writer, a device never ends.
TEST(TextFile, OnlyRegularFilesOfAtMost64MbAreRead) {
  testing::TempDir dir;
  const std::string pipe = dir.File("pipe.txt");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string large = dir.Write("large.txt", "");
  std::filesystem::resize_file(large, kMostFileBytes + 1);
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {dir.path(), "is a folder, not a file"},
      {pipe, "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {large, "is larger than 64 MB"},
  };
  for (const Case& c : cases) {
    const std::string expected = c.path + ": " + c.reason;
    const auto bytes = ReadFileBytes(c.path);
    ASSERT_FALSE(bytes) << c.path;
    EXPECT_EQ(DescribeFileError(bytes.error()), expected);
    const auto lines = ReadTextLines(c.path);
    ASSERT_FALSE(lines) << c.path;
    EXPECT_EQ(DescribeFileError(lines.error()), expected);
    EXPECT_EQ(CheckFileToRead(c.path).Describe(), expected);
    std::string error;
    EXPECT_FALSE(Picture::Load(c.path, &error));
    EXPECT_EQ(error, expected);
    EXPECT_FALSE(PictureFileSize(c.path));
  }
  std::filesystem::resize_file(large, kMostFileBytes);
  EXPECT_TRUE(CheckFileToRead(large));
  const auto whole = ReadFileBytes(large);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), static_cast<size_t>(kMostFileBytes));
}

TEST(TextFile, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  testing::TempDir dir;
  dir.Write("f.txt", "old");
  ASSERT_TRUE(WriteFileAtomically(dir.File("f.txt"), JoinTextLines({"a", "b"})));
  EXPECT_EQ(dir.Read("f.txt"), "a\r\nb\r\n");
  const FileResult failed = WriteFileAtomically(dir.File("no-folder/f.txt"), "x");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.Describe(), dir.File("no-folder/f.txt") + ": No such file or directory");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path()))
    entries += e.exists();
  EXPECT_EQ(entries, 1);
}

TEST(FileNames, OnlyPlainNamesPass) {
  struct Case {
    const char* name;
    bool plain;
  };
  const Case cases[] = {{"logo.png", true},   {"a..b.jpg", true},   {"...", true},
                        {"", false},          {".", false},         {"..", false},
                        {"../x.png", false},  {"a/b.png", false},   {"a\\b.png", false},
                        {"..\\x.png", false}, {"/etc/passwd", false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
  EXPECT_FALSE(IsPlainFileName(std::string_view("a\0b", 3)));
}

TEST(FileNames, ExtensionsMatchInEitherCase) {
  EXPECT_TRUE(EndsWithIgnoringCase("LOGO.PNG", ".png"));
  EXPECT_TRUE(EndsWithIgnoringCase("page.Pag", ".PAG"));
  EXPECT_FALSE(EndsWithIgnoringCase("logo.png.bak", ".png"));
  EXPECT_FALSE(EndsWithIgnoringCase("png", ".png")) << "shorter than the extension";
  EXPECT_FALSE(EndsWith("LOGO.PNG", ".png")) << "EndsWith keeps the case";
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstGoes) {
  testing::TempDir dir;
  {
    InstanceLock first(dir.path());
    ASSERT_TRUE(first.held());
    InstanceLock second(dir.path());
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.held_elsewhere());
  }
  InstanceLock again(dir.path());
  EXPECT_TRUE(again.held());
  InstanceLock nowhere(dir.File("missing-folder/"));
  EXPECT_FALSE(nowhere.held());
  EXPECT_FALSE(nowhere.held_elsewhere());
}

}  // namespace
}  // namespace rivo
