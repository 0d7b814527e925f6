#include "project/picture_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/picture.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

using testing::PictureFill;
using testing::SizeOnDisk;

TEST(PictureFiles, PicturesTakenInAreNormalisedOnDisk) {
  testing::TempDir dir;
  testing::WriteSolidPicture(dir.File("big.jpg"), 5000, 3000, PictureFormat::kJpeg);
  testing::WriteSolidPicture(dir.File("odd.png"), 1023, 601, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("small.PNG"), 150, 150, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("tall.BMP"), 199, 2001, PictureFormat::kBmp);
  testing::WriteUniformGif(dir.File("anim.gif"), 1023, 601);
  struct Case {
    const char* name;
    int width, height;
  };
  const Case cases[] = {{"big.jpg", 4096, 2160},
                        {"odd.png", 1020, 600},
                        {"small.PNG", 150, 150},
                        {"tall.BMP", 199, 2000},
                        {"anim.gif", 1023, 601}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BkRect fill = PictureFill(c.name);
    ASSERT_TRUE(TakeInFillPicture(fill, dir.path(), PictureFiles::kNormalise));
    EXPECT_EQ(fill.mode, kFillPicture);
    ASSERT_TRUE(fill.image);
    EXPECT_EQ(fill.image->width(), c.width);
    EXPECT_EQ(fill.image->height(), c.height);
    EXPECT_EQ(SizeOnDisk(dir.File(c.name)), (std::pair{c.width, c.height}));
  }
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir.path()))
    files += entry.exists();
  EXPECT_EQ(files, 5) << "no temporary file is left behind";

  // Commands that only inspect a design leave the files as they are.
  testing::WriteSolidPicture(dir.File("kept.jpg"), 5000, 3000, PictureFormat::kJpeg);
  BkRect kept = PictureFill("kept.jpg");
  ASSERT_TRUE(TakeInFillPicture(kept, dir.path(), PictureFiles::kLeave));
  EXPECT_EQ(SizeOnDisk(dir.File("kept.jpg")), (std::pair{5000, 3000}));
}

TEST(PictureFiles, APictureTakenInNeverReplacesAnotherOfTheSameName) {
  testing::TempDir data;
  testing::TempDir elsewhere;
  data.Write("logo.png", "the logo the panels use");
  const std::string other = elsewhere.Write("logo.png", "another logo");
  const std::string same = elsewhere.Write("same.png", "the same bytes");
  data.Write("same.png", "the same bytes");
  struct Case {
    std::string source;
    std::string name;
    std::string taken;
  };
  const Case cases[] = {
      {other, "logo.png", "logo_2.png"},                   // kept beside the one there
      {other, "logo.png", "logo_2.png"},                   // the copy made before is found
      {same, "same.png", "same.png"},                      // the same bytes: nothing copied
      {data.File("logo.png"), "logo.png", "logo.png"},     // the data folder's own file
      {other, "new.png", "new.png"},                       // a free name
      {other, "a|b.png", "a_b.png"},                       // no "|" in the picture list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileContent<std::string> taken = TakeInPictureFile(c.source, data.path(), c.name);
    ASSERT_TRUE(taken) << DescribeFileError(taken.error());
    EXPECT_EQ(*taken, c.taken);
  }
  EXPECT_EQ(*ReadFileBytes(data.File("logo.png")), "the logo the panels use");
  EXPECT_EQ(*ReadFileBytes(data.File("logo_2.png")), "another logo");
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(data.path()))
    files += entry.exists();
  EXPECT_EQ(files, 5);

  // A third logo gets the next free name; a missing source or a name that
  // leads out of the folder are refused.
  EXPECT_EQ(*TakeInPictureFile(elsewhere.Write("third.png", "a third"), data.path(), "logo.png"),
            "logo_3.png");
  EXPECT_FALSE(TakeInPictureFile(elsewhere.File("none.png"), data.path(), "none.png"));
  EXPECT_FALSE(TakeInPictureFile(other, data.path(), ".."));
}

TEST(PictureFiles, AFileThatCannotBeNormalisedSaysWhyAndStillLoads) {
  testing::TempDir dir;
  testing::WriteUniformGif(dir.File("huge.gif"), 5000, 100);
  dir.Write("notes.png", "not a picture");
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {{"huge.gif", "cannot be rewritten"},
                        {"notes.png", "not a PNG, JPEG, BMP or GIF picture"},
                        {"../huge.gif", "not a file of the folder"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileResult result = NormalisePictureFile(dir.path(), c.name);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().path, dir.File(c.name));
    EXPECT_NE(result.error().reason.find(c.reason), std::string::npos) << result.Describe();
  }
  BkRect fill = PictureFill("huge.gif");
  ASSERT_TRUE(TakeInFillPicture(fill, dir.path(), PictureFiles::kNormalise));
  EXPECT_EQ(fill.image->width(), 5000) << "shown as it is";
}

}  // namespace
}  // namespace rivo
