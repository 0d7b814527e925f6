/*
 * Checks how pictures named by a design are taken in from its data folder. TakeInFillPicture loads
 * the picture a fill names and, with kNormalise, rewrites the file where it lies to a normalised
 * size. NormalisePictureFile reports why a file could not be rewritten, and the picture still
 * loads. CopyPictureIntoDataFolder brings a chosen picture in under a name that never overwrites a
 * different file. Names kept in the CP936 code page find files stored under either their UTF-8
 * name or their GBK bytes, and PackPictures and UnpackPictures carry those files through one
 * container file. Each test works in fresh temporary folders, so the only state the tests share is
 * the code page constant.
 */
#include "project/picture_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/named_files.h"
#include "platform/picture.h"
#include "project/picture_container.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

using testing::PictureFill;
using testing::SizeOnDisk;

// Every call here passes this code page, so design names are its byte form and not UTF-8.
const CodePage code_page("CP936");

TEST(PictureFiles, PicturesTakenInAreNormalisedOnDisk) {
  testing::TempDir dir;
  // Five pictures of different sizes and formats; two have upper-case extensions, so the format is
  // not chosen by the case of the extension.
  testing::WriteSolidPicture(dir.File("big.jpg"), 5000, 3000, PictureFormat::kJpeg);
  testing::WriteSolidPicture(dir.File("odd.png"), 1023, 601, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("small.PNG"), 150, 150, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("tall.BMP"), 199, 2001, PictureFormat::kBmp);
  testing::WriteUniformGif(dir.File("anim.gif"), 1023, 601);
  struct Case {
    const char* name;
    int width, height;
  };
  // The expected sizes after taking in: big.jpg goes from 5000x3000 to 4096x2160, odd.png from
  // 1023x601 to 1020x600, tall.BMP from 199x2001 to 199x2000, small.PNG stays as it is, and the
  // GIF keeps 1023x601.
  const Case cases[] = {{"big.jpg", 4096, 2160},
                        {"odd.png", 1020, 600},
                        {"small.PNG", 150, 150},
                        {"tall.BMP", 199, 2000},
                        {"anim.gif", 1023, 601}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BkRect fill = PictureFill(c.name);
    // kNormalise lets the call rewrite the file, so the size read back from disk below must match
    // the loaded image's size.
    ASSERT_TRUE(TakeInFillPicture(fill, dir.path(), code_page, PictureFiles::kNormalise));
    EXPECT_EQ(fill.mode, kFillPicture);
    ASSERT_TRUE(fill.image);
    EXPECT_EQ(fill.image->width(), c.width);
    EXPECT_EQ(fill.image->height(), c.height);
    EXPECT_EQ(SizeOnDisk(dir.File(c.name)), (std::pair{c.width, c.height}));
  }
  // Counts every entry in the folder after all five rewrites; a temporary file left by any rewrite
  // would make the count six or more.
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir.path()))
    files += entry.exists();
  EXPECT_EQ(files, 5) << "no temporary file is left behind";

  // Commands that only inspect a design leave the files as they are.
  testing::WriteSolidPicture(dir.File("kept.jpg"), 5000, 3000, PictureFormat::kJpeg);
  BkRect kept = PictureFill("kept.jpg");
  // kLeave still loads the picture but leaves the 5000x3000 file untouched on disk.
  ASSERT_TRUE(TakeInFillPicture(kept, dir.path(), code_page, PictureFiles::kLeave));
  EXPECT_EQ(SizeOnDisk(dir.File("kept.jpg")), (std::pair{5000, 3000}));
}

// Each case must fail, name the joined path as it was given, and give a reason whose English text
// holds the expected phrase.
TEST(PictureFiles, AFileThatCannotBeNormalisedSaysWhyAndStillLoads) {
  testing::TempDir dir;
  testing::WriteUniformGif(dir.File("huge.gif"), 5000, 100);
  dir.Write("notes.png", "not a picture");
  struct Case {
    const char* name;
    const char* reason;
  };
  // The cases are a GIF too big to rewrite, text stored under a .png name, and a name that climbs
  // out of the folder with "..".
  const Case cases[] = {{"huge.gif", "cannot be rewritten"},
                        {"notes.png", "not a PNG, JPEG, BMP or GIF picture"},
                        {"../huge.gif", "not a file of the folder"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileResult result = NormalisePictureFile(dir.path(), c.name, code_page);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().path, dir.File(c.name));
    EXPECT_NE(English(result.error().reason).find(c.reason), std::string::npos) << result.Describe();
  }
  // A picture that cannot be normalised is not refused: the fill still gets its image at the
  // original 5000 width.
  BkRect fill = PictureFill("huge.gif");
  ASSERT_TRUE(TakeInFillPicture(fill, dir.path(), code_page, PictureFiles::kNormalise));
  EXPECT_EQ(fill.image->width(), 5000) << "shown as it is";
}

TEST(PictureFiles, APictureTakenInNeverOverwritesAnotherOfItsName) {
  testing::TempDir chosen;
  testing::TempDir data;
  // Here the folder carries a trailing slash, while AChosenPicturesNameCrossesIntoTheCodePage
  // passes one without; both forms are used.
  const std::string folder = data.path() + "/";
  data.Write("seat.png", "the data folder's own");
  data.Write("seat_2.png", "another one");
  data.Write("logo.png", "same bytes");

  // seat.png and seat_2.png are taken by files with other contents, so the chosen seat.png has to
  // land as seat_3.png.
  const std::string source = chosen.Write("seat.png", "the chosen one");
  auto name = CopyPictureIntoDataFolder(source, folder, code_page);
  ASSERT_TRUE(name) << English(name.error().reason);
  EXPECT_EQ(*name, "seat_3.png");
  EXPECT_EQ(data.Read("seat.png"), "the data folder's own");
  EXPECT_EQ(data.Read("seat_3.png"), "the chosen one");
  // Taken in again: the copy already there is used.
  name = CopyPictureIntoDataFolder(source, folder, code_page);
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, "seat_3.png");
  EXPECT_FALSE(data.Exists("seat_4.png"));

  // A file whose bytes equal the folder's logo.png reuses that name instead of making a numbered
  // copy.
  name = CopyPictureIntoDataFolder(chosen.Write("logo.png", "same bytes"), folder, code_page);
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, "logo.png");
  name = CopyPictureIntoDataFolder(folder + "seat.png", folder, code_page);  // the folder's own file
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, "seat.png");
  name = CopyPictureIntoDataFolder(chosen.Write("new.jpg", "x"), folder, code_page);
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, "new.jpg");
  EXPECT_EQ(data.Read("new.jpg"), "x");
  // A source that does not exist gives a failed result.
  EXPECT_FALSE(CopyPictureIntoDataFolder(chosen.File("missing.png"), folder, code_page));
}

// The design names its pictures in the code page; a file has its UTF-8 name,
// or, copied from a machine that keeps names in the code page, the name's own
// GBK bytes. Either is found, normalised where it is and packed; unpacked,
// every picture gets its UTF-8 name.
TEST(PictureFiles, CodePageNamesFindTheirFiles) {
  testing::TempDir dir;
  struct Case {
    const char* name;  // UTF-8
    bool gbk_on_disk;
  };
  const Case cases[] = {{"plain.png", false}, {"背景.png", false}, {"图标.png", true}};
  std::vector<std::string> names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name as the design holds it, in the code page; for plain.png it equals the UTF-8 text.
    const std::string name = code_page.FromUtf8(c.name);
    const std::string file = dir.File(c.gbk_on_disk ? name : c.name);
    testing::WriteSolidPicture(file, 1023, 601, PictureFormat::kPng);
    // NamedFilePath must resolve the code-page name to whichever of the two spellings exists on
    // disk.
    EXPECT_EQ(NamedFilePath(dir.path(), name, code_page), file);
    BkRect fill = PictureFill(name);
    ASSERT_TRUE(TakeInFillPicture(fill, dir.path(), code_page, PictureFiles::kNormalise));
    // The fill keeps the code-page name even when the file was found under its UTF-8 spelling.
    EXPECT_EQ(fill.picture, name);
    EXPECT_EQ(SizeOnDisk(file), (std::pair{1020, 600})) << "normalised where it is";
    names.push_back(name);
  }
  // Only the container is copied to the other folder, so unpacking depends on pic.dat alone.
  ASSERT_TRUE(PackPictures(dir.path(), "pic.dat", names, code_page));
  testing::TempDir other;
  other.Write("pic.dat", dir.Read("pic.dat"));
  ASSERT_TRUE(UnpackPictures(other.path(), "pic.dat", names, code_page));
  for (const Case& c : cases) {
    // Each unpacked file is read under its UTF-8 name and compared with the bytes of the original,
    // wherever that file lay.
    const std::string on_disk = c.gbk_on_disk ? code_page.FromUtf8(c.name) : c.name;
    EXPECT_EQ(other.Read(c.name), dir.Read(on_disk)) << c.name;
  }
}

// A picture chosen under a Chinese file name is named in the code page; a
// name the code page cannot hold is refused, naming the character, and
// nothing is copied.
TEST(PictureFiles, AChosenPicturesNameCrossesIntoTheCodePage) {
  testing::TempDir chosen;
  testing::TempDir data;
  const std::string folder = data.path();
  // The name returned is in the code page, while the file in the data folder is written under its
  // UTF-8 name.
  auto name = CopyPictureIntoDataFolder(chosen.Write("图片.png", "x"), folder, code_page);
  ASSERT_TRUE(name) << English(name.error().reason);
  EXPECT_EQ(*name, code_page.FromUtf8("图片.png"));
  EXPECT_EQ(data.Read("图片.png"), "x");
  // 𠮷 has no form in CP936, so the copy is refused, the reason names that character and no file is
  // written.
  name = CopyPictureIntoDataFolder(chosen.Write("a𠮷b.png", "y"), folder, code_page);
  ASSERT_FALSE(name);
  EXPECT_NE(English(name.error().reason).find("𠮷"), std::string::npos) << English(name.error().reason);
  EXPECT_FALSE(data.Exists("a𠮷b.png"));
}

}  // namespace
}  // namespace rivo
