#include "model/fill_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/picture.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

BkRect PictureFill(const std::string& name) {
  BkRect fill;
  fill.mode = kFillPicture;
  fill.picture = name;
  return fill;
}

std::pair<int, int> SizeOnDisk(const std::string& path) {
  auto picture = Picture::Load(path);
  return picture ? std::pair{picture->width(), picture->height()} : std::pair{0, 0};
}

TEST(LoadFillPicture, NormalisesPictureFilesOnDisk) {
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
    ASSERT_TRUE(LoadFillPicture(fill, dir.path()));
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
}

TEST(LoadFillPicture, FailuresFallBackToASolidFill) {
  testing::TempDir dir;
  testing::WriteSolidPicture(dir.File("a.jpeg"), 10, 10, PictureFormat::kJpeg);
  testing::WriteSolidPicture(dir.File("a.Png"), 10, 10, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("outside.png"), 10, 10, PictureFormat::kPng);
  dir.Write("corrupt.png", "PNG? no.");
  std::filesystem::create_directory(dir.File("sub"));
  for (const char* name : {"a.jpeg", "a.Png", "corrupt.png", "missing.png", "../outside.png",
                           "sub/../outside.png", "..\\outside.png", ""}) {
    SCOPED_TRACE(name);
    BkRect fill = PictureFill(name);
    EXPECT_FALSE(LoadFillPicture(fill, dir.File("sub/")));
    EXPECT_EQ(fill.mode, kFillSolid);
    EXPECT_TRUE(fill.picture.empty());
    EXPECT_FALSE(fill.image);
  }
  BkRect gradient = PictureFill("outside.png");
  gradient.mode = kFillVerticalGradient;
  EXPECT_FALSE(LoadFillPicture(gradient, dir.path()));
  EXPECT_EQ(gradient.mode, kFillVerticalGradient) << "only picture fills are touched";
  EXPECT_EQ(gradient.picture, "outside.png");
}

}  // namespace
}  // namespace rivo
