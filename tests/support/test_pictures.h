#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/fill.h"
#include "platform/picture.h"

namespace rivo::testing {

// Writes an opaque picture of one colour (0xRRGGBB) in `format`.
void WriteSolidPicture(const std::string& path, int width, int height, PictureFormat format,
                       uint32_t rgb = 0x336699);

// Writes a GIF of one colour; the picture library cannot encode GIF, so the
// test writes the few bytes of a two-colour GIF itself.
void WriteUniformGif(const std::string& path, int width, int height);

// A fill in picture mode that names `name`.
BkRect PictureFill(const std::string& name);

// Width and height of the picture file at `path`; 0 x 0 when it does not
// load.
std::pair<int, int> SizeOnDisk(const std::string& path);

}  // namespace rivo::testing
