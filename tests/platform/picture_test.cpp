/*
 * Checks that Picture loads PNG, JPEG, BMP and GIF files with their sizes, keeps partial alpha
 * through a PNG save and load, and rejects damaged, foreign, oversized and absent files with an
 * error naming the file. It also checks scaling, saving by format and telling a format from a file
 * name. Each test works in a fresh TempDir.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

// Packs four 8-bit channels into one word with alpha in the top byte, so Argb(255, 0x20, 0x40,
// 0x60) is 0xFF204060.
uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

TEST(Picture, LoadsEveryFormatWithItsSize) {
  testing::TempDir dir;
  testing::WriteSolidPicture(dir.File("a.png"), 7, 5, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("a.jpg"), 16, 8, PictureFormat::kJpeg);
  testing::WriteSolidPicture(dir.File("a.bmp"), 3, 2, PictureFormat::kBmp);
  testing::WriteUniformGif(dir.File("a.gif"), 9, 4);
  struct Case {
    const char* name;
    int width, height;
  };
  for (const Case& c :
       {Case{"a.png", 7, 5}, Case{"a.jpg", 16, 8}, Case{"a.bmp", 3, 2}, Case{"a.gif", 9, 4}}) {
    auto picture = Picture::Load(dir.File(c.name));
    ASSERT_TRUE(picture) << c.name;
    EXPECT_EQ(picture->width(), c.width) << c.name;
    EXPECT_EQ(picture->height(), c.height) << c.name;
  }
  auto gif = Picture::Load(dir.File("a.gif"));
  EXPECT_EQ(gif->PixelAt(8, 3), Argb(255, 0x20, 0x40, 0x60));
}

TEST(Picture, PremultipliesPartialAlphaAsColourTimesAlphaOver256) {
  testing::TempDir dir;
  Picture picture = Picture::Blank(3, 1, true);
  // Stored premultiplied; saving undoes it, loading applies c * a >> 8 again.
  picture.pixels()[0] = Argb(128, 100, 50, 25);
  picture.pixels()[1] = Argb(255, 200, 100, 50);
  picture.pixels()[2] = Argb(0, 0, 0, 0);
  ASSERT_TRUE(picture.Save(dir.File("p.png"), PictureFormat::kPng));
  auto loaded = Picture::Load(dir.File("p.png"));
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->has_alpha());
  // Compared exactly, so undoing the premultiply on save and applying it on load must cancel for
  // alpha 128.
  EXPECT_EQ(loaded->PixelAt(0, 0), Argb(128, 100, 50, 25));
  EXPECT_EQ(loaded->PixelAt(1, 0), Argb(255, 200, 100, 50));
  EXPECT_EQ(loaded->PixelAt(2, 0), 0u);
}

TEST(Picture, BadFilesFailCleanly) {
  testing::TempDir dir;
  testing::WriteSolidPicture(dir.File("whole.png"), 64, 64, PictureFormat::kPng);
  const std::string whole = dir.Read("whole.png");
  // Half the bytes of a valid file: the header reads, but the image data ends early.
  dir.Write("truncated.png", whole.substr(0, whole.size() / 2));
  dir.Write("text.png", "this is not a picture at all");
  dir.Write("empty.jpg", "");
  dir.Write("svg.png", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
  // A PNG header announcing 20000 x 100 pixels must be refused before decoding.
  std::string huge = whole.substr(0, 33);
  huge[16] = 0, huge[17] = 0, huge[18] = 0x4E, huge[19] = 0x20;
  dir.Write("huge.png", huge + whole.substr(33));
  // missing.png is never written, so it tests a failed open rather than a failed decode.
  for (const char* name :
       {"truncated.png", "text.png", "empty.jpg", "svg.png", "huge.png", "missing.png"}) {
    const FileContent<Picture> read = Picture::Read(dir.File(name));
    ASSERT_FALSE(read) << name;
    const std::string error = DescribeFileError(read.error());
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

TEST(Picture, SavesByFormatAndScales) {
  testing::TempDir dir;
  Picture picture = Picture::Blank(40, 20);
  // 800 is 40 x 20, so every pixel becomes opaque red.
  for (int i = 0; i < 800; ++i)
    picture.pixels()[i] = Argb(255, 255, 0, 0);
  Picture half = picture.Scaled(20, 10);
  EXPECT_EQ(half.width(), 20);
  EXPECT_EQ(half.PixelAt(10, 5), Argb(255, 255, 0, 0));
  EXPECT_TRUE(half.Save(dir.File("x.jpg"), PictureFormat::kJpeg));
  // Saving as GIF is expected to fail, even though GIF files load.
  EXPECT_FALSE(half.Save(dir.File("x.gif"), PictureFormat::kGif));
  auto jpeg = Picture::Load(dir.File("x.jpg"));
  ASSERT_TRUE(jpeg);
  EXPECT_FALSE(jpeg->has_alpha());
  // JPEG is lossy, so only the red channel (bits 16 to 23) is compared, and it only has to be
  // within 3 of 255.
  EXPECT_NEAR(static_cast<int>(jpeg->PixelAt(10, 5) >> 16 & 0xFF), 255, 3);

  // The extension is matched without regard to case, and an unknown extension or none at all gives
  // nullopt.
  EXPECT_EQ(PictureFormatOfName("a.JPG"), PictureFormat::kJpeg);
  EXPECT_EQ(PictureFormatOfName("a.Png"), PictureFormat::kPng);
  EXPECT_EQ(PictureFormatOfName("a.tiff"), std::nullopt);
  EXPECT_EQ(PictureFormatOfName("noext"), std::nullopt);
}

}  // namespace
}  // namespace rivo
