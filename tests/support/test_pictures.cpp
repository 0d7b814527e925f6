/*
 * Makes picture files for tests. Solid pictures go through the Picture library, and a one-colour
 * GIF is assembled byte by byte. There is also a picture-mode fill and a size check that loads the
 * file back.
 */
#include "support/test_pictures.h"

#include <fstream>
#include <vector>

namespace rivo::testing {

void WriteSolidPicture(const std::string& path, int width, int height, PictureFormat format,
                       uint32_t rgb) {
  Picture picture = Picture::Blank(width, height);
  for (int i = 0; i < width * height; ++i)
    picture.pixels()[i] = 0xFF000000u | rgb;
  picture.Save(path, format);
}

void WriteUniformGif(const std::string& path, int width, int height) {
  std::vector<uint8_t> bytes = {'G', 'I', 'F', '8', '9', 'a'};
  // GIF stores 16-bit numbers low byte first: 300 becomes 0x2C, 0x01.
  auto put16 = [&bytes](int value) {
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
  };
  put16(width);
  put16(height);
  bytes.insert(bytes.end(), {0x80, 0, 0});                 // 2-colour global table
  bytes.insert(bytes.end(), {0x20, 0x40, 0x60, 0, 0, 0});  // colour 0, colour 1
  bytes.push_back(0x2C);                                   // image descriptor
  put16(0);
  put16(0);
  put16(width);
  put16(height);
  // Packed field of zero: no local colour table and no interlacing.
  bytes.push_back(0);
  bytes.push_back(2);  // LZW minimum code size

  // With a clear code before every two pixels the code width stays at three
  // bits, so no real compression is needed.
  std::vector<uint8_t> data;
  uint32_t bit_buffer = 0;
  int bit_count = 0;
  // Codes are packed least significant bit first, three bits each, and whole bytes are moved out
  // as they fill.
  auto emit = [&](uint32_t code) {
    bit_buffer |= code << bit_count;
    bit_count += 3;
    while (bit_count >= 8) {
      data.push_back(static_cast<uint8_t>(bit_buffer & 0xFF));
      bit_buffer >>= 8;
      bit_count -= 8;
    }
  };
  const long pixels = static_cast<long>(width) * height;
  for (long i = 0; i < pixels; ++i) {
    // After a clear, the second code fills table entry 6. A third code would fill entry 7 and push
    // the next code width to four bits.
    if (i % 2 == 0) emit(4);  // clear
    emit(0);
  }
  emit(5);  // end of information
  // Flushes the last partial byte; its unused high bits stay zero.
  if (bit_count > 0) data.push_back(static_cast<uint8_t>(bit_buffer & 0xFF));
  // Image data goes in sub-blocks of at most 255 bytes, each led by its length. The zero pushed
  // after the loop is the empty block that ends the data, and 0x3B ends the file.
  for (size_t at = 0; at < data.size(); at += 255) {
    size_t length = std::min<size_t>(255, data.size() - at);
    bytes.push_back(static_cast<uint8_t>(length));
    bytes.insert(bytes.end(), data.begin() + static_cast<long>(at),
                 data.begin() + static_cast<long>(at + length));
  }
  bytes.push_back(0);
  bytes.push_back(0x3B);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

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

}  // namespace rivo::testing
