/*
 * Tests the file layer: reading bytes and lines with limits on what may be read, and atomic writes
 * through hidden temporary siblings and symbolic links. It also covers removal of stale temporary
 * files, checks on plain names and extensions, and the per-folder instance lock. Failures carry an
 * error that DescribeFileError or Describe turns into "path: reason". Every reader gives the same
 * reason for the same refused path.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/file_names.h"
#include "platform/instance_lock.h"
#include "platform/picture.h"
#include "platform/program_paths.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

// Lines split at '\n' only, and a '\r' is dropped just before one. So "last\rword" keeps its lone
// carriage return, and a bare "\r\n" becomes an empty line.
TEST(TextFile, SplitsAtLineFeedsAndDropsCarriageReturns) {
  testing::TempDir dir;
  dir.Write("a.txt", "one\r\ntwo\n\r\nlast\rword");
  auto lines = ReadTextLines(dir.File("a.txt"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "", "last\rword"}));
  const auto missing = ReadTextLines(dir.File("missing.txt"));
  ASSERT_FALSE(missing);
  // A missing file reports the system's error text after the path.
  EXPECT_EQ(DescribeFileError(missing.error()),
            dir.File("missing.txt") + ": No such file or directory");
}

// Every reader takes a regular file of at most 64 MB and refuses anything
// else at once: a pipe would wait for a writer, a device never ends.
TEST(TextFile, OnlyRegularFilesOfAtMost64MbAreRead) {
  testing::TempDir dir;
  const std::string pipe = dir.File("pipe.txt");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The empty file is grown to one byte over kMostFileBytes, and later cut back to exactly the
  // limit, which reads in full.
  const std::string large = dir.Write("large.txt", "");
  std::filesystem::resize_file(large, kMostFileBytes + 1);
  struct Case {
    std::string path;
    std::string reason;
  };
  // A folder, a pipe, a device and an oversized file each give the same message from
  // ReadFileBytes, ReadTextLines, CheckFileToRead and Picture::Read. PictureFileSize gives no size
  // for any of them.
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
    const FileContent<Picture> picture = Picture::Read(c.path);
    ASSERT_FALSE(picture) << c.path;
    EXPECT_EQ(DescribeFileError(picture.error()), expected);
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
  // JoinTextLines ends each line with CR LF, the last line included.
  ASSERT_TRUE(WriteFileAtomically(dir.File("f.txt"), JoinTextLines({"a", "b"})));
  EXPECT_EQ(dir.Read("f.txt"), "a\r\nb\r\n");
  const FileResult failed = WriteFileAtomically(dir.File("no-folder/f.txt"), "x");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.Describe(), dir.File("no-folder/f.txt") + ": No such file or directory");
  // Only f.txt may remain: neither the successful write nor the one into a missing folder leaves a
  // temporary file behind.
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path()))
    entries += e.exists();
  EXPECT_EQ(entries, 1);
}

// A temporary file is hidden and ends in ".tmp", so one that a kill left
// behind never passes for a design; start-up removes the ones of processes
// that are gone, and nothing else.
TEST(TextFile, TemporaryFilesAreHiddenAndOnlyStaleOnesAreRemoved) {
  testing::TempDir dir;
  // As the cases below show, a temporary name is a dot, the file name, a dot, the process number,
  // '_', a number and ".tmp"; two calls never give the same name.
  const std::string temp = TemporarySibling(dir.File("local_config.txt"));
  const std::string prefix = dir.File(".local_config.txt.");
  EXPECT_EQ(temp.rfind(prefix, 0), 0u) << temp;
  EXPECT_TRUE(EndsWith(temp, ".tmp")) << temp;
  EXPECT_NE(TemporarySibling(dir.File("local_config.txt")), temp) << "unique";

  struct Case {
    std::string name;
    bool removed;
  };
  const std::string own = std::to_string(::getpid());
  // A name is removed only when it fits that pattern exactly, with decimal digits on both sides of
  // '_', and its process no longer runs. This process's own number counts as stale too. Names
  // without the leading dot, with no digits or non-digits after '_', with a negative number, or
  // with anything after ".tmp" stay.
  const Case cases[] = {
      {temp.substr(dir.path().size()), true},      // this process's number: an earlier one's
      {".local_config.txt.99999999_0.tmp", true},  // no process has this number
      {".a b.txt.99999999_12.tmp", true},
      {".pic.png.1_0.tmp", false},  // process 1 runs
      {"local_config.txt.99999999_0.tmp", false},
      {".notes.tmp", false},
      {".x.99999999_.tmp", false},
      {".x.99999999_1a.tmp", false},
      {".x.-5_1.tmp", false},
      {".x.99999999_0.tmp.bak", false},
      {"design.txt", false},
  };
  for (const Case& c : cases)
    dir.Write(c.name, "x");
  // A folder with a matching name is left alone.
  std::filesystem::create_directory(dir.File("." + own + "_0.tmp"));
  RemoveStaleTemporaryFiles(dir.path());
  for (const Case& c : cases)
    EXPECT_EQ(dir.Exists(c.name), !c.removed) << c.name;
  EXPECT_TRUE(dir.Exists("." + own + "_0.tmp")) << "a folder is never taken";
}

// Writing through a symbolic link writes the file it leads to and keeps the
// link, as every editor does.
TEST(TextFile, AtomicWriteFollowsSymbolicLinks) {
  // A relative link, a link to that link, a dangling link and a link to itself.
  testing::TempDir dir;
  std::filesystem::create_directory(dir.File("real"));
  dir.Write("real/design.txt", "old");
  std::filesystem::create_symlink("real/design.txt", dir.File("relative.txt"));
  std::filesystem::create_symlink(dir.File("relative.txt"), dir.File("chain.txt"));
  std::filesystem::create_symlink("real/new.txt", dir.File("dangling.txt"));
  std::filesystem::create_symlink("loop.txt", dir.File("loop.txt"));
  const std::string backup = dir.File("chain.txt.bak");
  // The backup takes the old content of the file at the end of the chain, and both links stay
  // links.
  ASSERT_TRUE(WriteFileAtomically(dir.File("chain.txt"), "new", &backup));
  EXPECT_EQ(dir.Read("real/design.txt"), "new");
  EXPECT_EQ(dir.Read("chain.txt.bak"), "old");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("chain.txt")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("relative.txt")));
  // Writing through a dangling link creates its target file.
  ASSERT_TRUE(WriteFileAtomically(dir.File("dangling.txt"), "made"));
  EXPECT_EQ(dir.Read("real/new.txt"), "made");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("dangling.txt")));
  EXPECT_EQ(WriteFileAtomically(dir.File("loop.txt"), "x").Describe(),
            dir.File("loop.txt") + ": Too many levels of symbolic links");

  // SameFile compares the files the names lead to after following links and "..", so hard links
  // match too; a missing file never matches, not even itself.
  EXPECT_TRUE(SameFile(dir.File("chain.txt"), dir.File("real/design.txt")));
  EXPECT_TRUE(SameFile(dir.File("real/../relative.txt"), dir.File("relative.txt")));
  std::filesystem::create_hard_link(dir.File("real/new.txt"), dir.File("second name.txt"));
  EXPECT_TRUE(SameFile(dir.File("second name.txt"), dir.File("dangling.txt")));
  EXPECT_FALSE(SameFile(dir.File("chain.txt"), dir.File("dangling.txt")));
  EXPECT_FALSE(SameFile(dir.File("missing.txt"), dir.File("missing.txt"))) << "nothing to lose";
}

TEST(FileNames, OnlyPlainNamesPass) {
  struct Case {
    const char* name;
    bool plain;
  };
  // Names made only of dots pass unless they are "." or ".."; an empty name fails, as does any
  // slash or backslash.
  const Case cases[] = {{"logo.png", true},   {"a..b.jpg", true},   {"...", true},
                        {"", false},          {".", false},         {"..", false},
                        {"../x.png", false},  {"a/b.png", false},   {"a\\b.png", false},
                        {"..\\x.png", false}, {"/etc/passwd", false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
  // An embedded NUL fails as well.
  EXPECT_FALSE(IsPlainFileName(std::string_view("a\0b", 3)));
}

TEST(FileNames, ExtensionsMatchInEitherCase) {
  EXPECT_TRUE(EndsWithIgnoringCase("LOGO.PNG", ".png"));
  EXPECT_TRUE(EndsWithIgnoringCase("page.Pag", ".PAG"));
  EXPECT_FALSE(EndsWithIgnoringCase("logo.png.bak", ".png"));
  EXPECT_FALSE(EndsWithIgnoringCase("png", ".png")) << "shorter than the extension";
  EXPECT_FALSE(EndsWith("LOGO.PNG", ".png")) << "EndsWith keeps the case";
}

// The lock is held per folder. A second holder in the same process is refused and told the lock is
// held elsewhere, and once the first is destroyed a new one gets it. A folder that does not exist
// gives neither state.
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
