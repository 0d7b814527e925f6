/*
 * Tests loading the picture of a picture fill from a folder. A successful load keeps the file's
 * own size and leaves its bytes unchanged. Any failure, whether from a missing, corrupt or
 * out-of-folder file or an empty name, turns the fill solid with no picture name or image. Fills
 * in other modes are left untouched.
 */
#include "model/fill_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/picture.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

using testing::PictureFill;
using testing::SizeOnDisk;

// The same code page is passed to every load below.
const CodePage code_page("CP936");

TEST(LoadFillPicture, LoadsPicturesAsTheyAreOnDisk) {
  testing::TempDir dir;
  testing::WriteSolidPicture(dir.File("big.jpg"), 5000, 3000, PictureFormat::kJpeg);
  testing::WriteSolidPicture(dir.File("odd.PNG"), 1023, 601, PictureFormat::kPng);
  for (const char* name : {"big.jpg", "odd.PNG"}) {
    SCOPED_TRACE(name);
    const std::string before = dir.Read(name);
    const std::pair<int, int> size = SizeOnDisk(dir.File(name));
    BkRect fill = PictureFill(name);
    ASSERT_TRUE(LoadFillPicture(fill, dir.path(), code_page));
    ASSERT_TRUE(fill.image);
    EXPECT_EQ((std::pair{fill.image->width(), fill.image->height()}), size);
    EXPECT_EQ(dir.Read(name), before) << "loading never rewrites a file";
  }
}

TEST(LoadFillPicture, FailuresFallBackToASolidFill) {
  testing::TempDir dir;
  testing::WriteSolidPicture(dir.File("a.jpeg"), 10, 10, PictureFormat::kJpeg);
  testing::WriteSolidPicture(dir.File("a.Png"), 10, 10, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("outside.png"), 10, 10, PictureFormat::kPng);
  dir.Write("corrupt.png", "PNG? no.");
  std::filesystem::create_directory(dir.File("sub"));
  // The pictures live in the parent folder while loads look in sub/. So even the valid a.jpeg and
  // a.Png count as missing, and names that climb out with either separator must be refused.
  for (const char* name : {"a.jpeg", "a.Png", "corrupt.png", "missing.png", "../outside.png",
                           "sub/../outside.png", "..\\outside.png", ""}) {
    SCOPED_TRACE(name);
    BkRect fill = PictureFill(name);
    EXPECT_FALSE(LoadFillPicture(fill, dir.File("sub/"), code_page));
    EXPECT_EQ(fill.mode, kFillSolid);
    EXPECT_TRUE(fill.picture.empty());
    EXPECT_FALSE(fill.image);
  }
  BkRect gradient = PictureFill("outside.png");
  gradient.mode = kFillVerticalGradient;
  EXPECT_FALSE(LoadFillPicture(gradient, dir.path(), code_page));
  EXPECT_EQ(gradient.mode, kFillVerticalGradient) << "only picture fills are touched";
  EXPECT_EQ(gradient.picture, "outside.png");
}

}  // namespace
}  // namespace rivo
