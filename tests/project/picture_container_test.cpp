/*
 * Tests the picture container, a file of records, one per picture in the order of a name list.
 * Each record is a four-byte little-endian length followed by that many bytes. PictureNames splits
 * the '|' list text, and PackPictures reads the named pictures from a folder and writes the
 * container. UnpackPictures reads the container back and writes each record under the name at its
 * position. The tests check the record layout, failures that leave no container, records cut
 * short, names that would reach outside the folder, and the removal of cached kvm_ pictures on
 * unpack.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "project/picture_container.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

using Names = std::vector<std::string>;

const CodePage code_page("CP936");

// Four bytes, lowest first: Count(5) is 05 00 00 00.
std::string Count(uint32_t n) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8)
    bytes += static_cast<char>((n >> shift) & 0xff);
  return bytes;
}

// A record: the length of `bytes`, then the bytes.
std::string Record(const std::string& bytes) {
  return Count(static_cast<uint32_t>(bytes.size())) + bytes;
}

// Every entry below `root`, relative to it, so a test sees any stray file.
std::vector<std::string> Tree(const std::string& root) {
  std::vector<std::string> entries;
  for (auto& e : std::filesystem::recursive_directory_iterator(root)) {
    entries.push_back(std::filesystem::relative(e.path(), root).string());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(PictureNames, SplitsTheListText) {
  struct Case {
    const char* list;
    Names names;
  };
  // Empty pieces between bars are dropped, so a list of only bars gives no names.
  const Case cases[] = {
      {"|a.png|b.jpg|", {"a.png", "b.jpg"}},
      {"a.png|", {"a.png"}},
      {"a.png", {"a.png"}},
      {"|", {}},
      {"", {}},
      {"||x.bmp||", {"x.bmp"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PictureNames(c.list), c.names) << c.list;
}

TEST(PackPictures, WritesOneRecordPerPictureInListOrder) {
  testing::TempDir dir;
  // A NUL and a 0xff byte inside, with the length 4 given so the string keeps them.
  const std::string b_bytes(
      "B\0\xff"
      "b",
      4);
  dir.Write("b.jpg", b_bytes);
  dir.Write("a.png", "apng");
  // Records follow the list's order, not the folder's.
  ASSERT_TRUE(PackPictures(dir.path(), "pic.dat", PictureNames("|b.jpg|a.png|"), code_page));
  EXPECT_EQ(dir.Read("pic.dat"), Record(b_bytes) + Record("apng"));
  // Repacking replaces the old container rather than appending to it.
  ASSERT_TRUE(PackPictures(dir.path(), "pic.dat", {"a.png"}, code_page));
  EXPECT_EQ(dir.Read("pic.dat"), Record("apng"));
}

TEST(PackPictures, PacksAnEmptyPictureAsAnEmptyRecord) {
  testing::TempDir dir;
  dir.Write("a.png", "apng");
  dir.Write("empty.png", "");
  dir.Write("b.png", "bpng");
  ASSERT_TRUE(PackPictures(dir.path(), "pic.dat", {"a.png", "empty.png", "b.png"}, code_page));
  // An empty picture is a zero length with no bytes after it.
  EXPECT_EQ(dir.Read("pic.dat"), Record("apng") + Count(0) + Record("bpng"));
}

TEST(PackPictures, FailsWithoutLeavingAContainer) {
  struct Case {
    const char* what;
    Names names;
    const char* failed_picture;  // the name the failure gives
  };
  // Names with a folder separator, names that climb out, and empty names fail like a missing file.
  // The first bad name is the one reported.
  const Case cases[] = {
      {"empty list", {}, ""},
      {"missing picture", {"a.png", "missing.png", "gone.png"}, "missing.png"},
      {"folder, not a file", {"a.png", "sub"}, "sub"},
      {"climbs out", {"a.png", "../outside.png"}, "../outside.png"},
      {"folder separator", {"sub/inner.png"}, "sub/inner.png"},
      {"back slash", {"a.png", "sub\\inner.png"}, "sub\\inner.png"},
      {"dot dot", {".."}, ".."},
      {"empty name", {"a.png", ""}, ""},
  };
  testing::TempDir outer;
  outer.Write("outside.png", "out");
  std::filesystem::create_directory(outer.File("data"));
  const std::string data = outer.File("data/");
  std::filesystem::create_directory(data + "sub");
  std::ofstream(data + "sub/inner.png") << "in";
  std::ofstream(data + "a.png") << "a";
  // Each case starts with a stale container that the failed pack must remove.
  for (const Case& c : cases) {
    std::ofstream(data + "pic.dat") << "old container";
    const PackResult result = PackPictures(data, "pic.dat", c.names, code_page);
    EXPECT_FALSE(result) << c.what;
    EXPECT_EQ(result.failed_picture, c.failed_picture) << c.what;
    // The failure names the picture, or the container when there is none.
    EXPECT_EQ(result.written.error().path,
              data + (c.names.empty() ? std::string("pic.dat") : c.failed_picture))
        << c.what << ": " << result.written.Describe();
    EXPECT_FALSE(std::filesystem::exists(data + "pic.dat")) << c.what;
  }
  // Nothing was written or removed in the folder except the container.
  EXPECT_EQ(Tree(data), (Names{"a.png", "sub", "sub/inner.png"}));
}

TEST(PackPictures, PacksLargePicturesWhole) {
  testing::TempDir dir;
  // The first and last bytes are marked, so a record that lost either end would show.
  constexpr uint32_t kSize = 19'322'624 + 1000;
  {
    std::string big(kSize, '\0');
    big.front() = 'S';
    big.back() = 'E';
    dir.Write("big.png", big);
  }
  ASSERT_TRUE(PackPictures(dir.path(), "pic.dat", {"big.png"}, code_page));
  // One length prefix, then the whole picture.
  EXPECT_EQ(std::filesystem::file_size(dir.File("pic.dat")), 4u + kSize);
  std::string container = dir.Read("pic.dat");
  EXPECT_EQ(container.substr(0, 5), Count(kSize) + "S");
  EXPECT_EQ(container.back(), 'E');
}

TEST(UnpackPictures, WritesRecordsUnderTheirNames) {
  testing::TempDir dir;
  // An empty record is an empty picture: it takes its name, so the names
  // after it stay with their own pictures.
  dir.Write("pic.dat", Record("first") + Count(0) + Record("second") + Record("no name left"));
  // The cached kvm_ pictures are removed by the unpack, as the tree below shows.
  dir.Write("kvm_bk.jpg", "cached");
  dir.Write("kvm_list.jpg", "cached");
  ASSERT_TRUE(UnpackPictures(dir.path(), "pic.dat", {"a.png", "empty.png", "b.png"}, code_page));
  EXPECT_EQ(dir.Read("a.png"), "first");
  EXPECT_EQ(dir.Read("empty.png"), "");
  EXPECT_EQ(dir.Read("b.png"), "second");
  EXPECT_EQ(Tree(dir.path()), (Names{"a.png", "b.png", "empty.png", "pic.dat"}));
}

TEST(UnpackPictures, StopsAtARecordLongerThanTheRest) {
  struct Case {
    const char* what;
    std::string container;
    Names written;
  };
  const Case cases[] = {
      {"truncated second record", Record("one") + Count(10) + "short", {"a.png"}},
      {"count too large by one", Record("one") + Count(4) + "abc", {"a.png"}},
      {"three stray bytes", Record("one") + "xyz", {"a.png"}},
      {"huge count", Count(0xffffffff) + "data", {}},
      {"empty container", "", {}},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    dir.Write("pic.dat", c.container);
    // Returns true although it stops early.
    EXPECT_TRUE(UnpackPictures(dir.path(), "pic.dat", {"a.png", "b.png"}, code_page)) << c.what;
    Names expected = c.written;
    expected.push_back("pic.dat");
    EXPECT_EQ(Tree(dir.path()), expected) << c.what;
    if (!c.written.empty()) {
      EXPECT_EQ(dir.Read("a.png"), "one") << c.what;
    }
  }
}

TEST(UnpackPictures, FailsWhenTheContainerDoesNotOpen) {
  testing::TempDir dir;
  dir.Write("kvm_bk.jpg", "cached");
  // A missing container, a folder and a name leading out of the folder all fail before anything is
  // removed, so the cached picture stays.
  EXPECT_FALSE(UnpackPictures(dir.path(), "pic.dat", {"a.png"}, code_page));
  std::filesystem::create_directory(dir.File("folder.dat"));
  EXPECT_FALSE(UnpackPictures(dir.path(), "folder.dat", {"a.png"}, code_page));
  EXPECT_FALSE(UnpackPictures(dir.path(), "../pic.dat", {"a.png"}, code_page));
  EXPECT_TRUE(dir.Exists("kvm_bk.jpg"));
}

TEST(UnpackPictures, HostileNamesNeverWriteOutsideTheFolder) {
  testing::TempDir outer;
  std::filesystem::create_directory(outer.File("data"));
  std::filesystem::create_directory(outer.File("data/sub"));
  const std::string data = outer.File("data/");
  // Each name takes the record at its index, refused or not.
  const Names names = {"../x",  "a/b",    "..",     "x\\y",     "",        "sub/../../y",
                       "..\\z", "/tmp/w", "ok.png", "a..b.png", "last.png"};
  std::string container;
  for (size_t i = 0; i < names.size(); ++i)
    container += Record("picture " + std::to_string(i));
  std::ofstream(data + "pic.dat", std::ios::binary) << container;

  ASSERT_TRUE(UnpackPictures(data, "pic.dat", names, code_page));
  // Refused names still take their record: the safe ones get their own bytes.
  EXPECT_EQ(Tree(outer.path()), (Names{"data", "data/a..b.png", "data/last.png", "data/ok.png",
                                       "data/pic.dat", "data/sub"}));
  // Index 8 gets record 8 because the eight refused names before it each used up their record.
  EXPECT_EQ(outer.Read("data/ok.png"), "picture 8");
  EXPECT_EQ(outer.Read("data/a..b.png"), "picture 9") << "two dots inside a name are no folder";
  EXPECT_EQ(outer.Read("data/last.png"), "picture 10");
}

TEST(PictureContainer, RoundTripsIntoAnotherFolder) {
  testing::TempDir from;
  testing::TempDir to;
  std::string binary;
  // Multiplying by 7, an odd number, gives every byte value three times over 768 bytes.
  for (int i = 0; i < 256 * 3; ++i)
    binary += static_cast<char>(i * 7);
  const std::vector<std::pair<std::string, std::string>> pictures = {
      {"logo.png", binary}, {"back ground.jpg", "jpeg"}, {"blank.png", ""}, {"z.gif", "G"}};
  std::string list = "|";
  for (const auto& [name, bytes] : pictures) {
    from.Write(name, bytes);
    list += name + "|";
  }
  ASSERT_TRUE(PackPictures(from.path(), "pic.dat", PictureNames(list), code_page));
  // Only the container is copied, so the pictures can come only from it.
  std::filesystem::copy_file(from.File("pic.dat"), to.File("pic.dat"));
  // The unpack removes this cached picture from the target folder.
  to.Write("kvm_list.jpg", "cached");
  ASSERT_TRUE(UnpackPictures(to.path(), "pic.dat", PictureNames(list), code_page));
  for (const auto& [name, bytes] : pictures)
    EXPECT_EQ(to.Read(name), bytes) << name;
  EXPECT_EQ(Tree(to.path()),
            (Names{"back ground.jpg", "blank.png", "logo.png", "pic.dat", "z.gif"}));
}

}  // namespace
}  // namespace rivo
