#pragma once

#include <string>

#include "model/fill.h"

namespace rivo {

// Largest picture kept on disk; larger ones are shrunk once, in place.
inline constexpr int kMaxPictureWidth = 4096;
inline constexpr int kMaxPictureHeight = 2160;

// Loads the picture named by a fill in picture mode from `folder` (which ends
// in "/") and keeps the picture file in the shape the panels expect: a
// picture larger than 4096 x 2160 is shrunk to fit, and a side of 200 pixels
// or more that is not a multiple of 4 is cut down to one (GIFs excepted);
// the file is rewritten through a temporary file, so a failure never damages
// it. The name must end in ".jpg", ".png", ".bmp", ".gif" or their
// upper-case forms and be a plain file name. On any failure the fill falls
// back to a solid colour without picture name and false is returned.
// With PictureFiles::kLeave the picture is shaped in memory only and the
// file stays as it is (for commands that only inspect a design).
enum class PictureFiles { kNormalise, kLeave };
bool LoadFillPicture(BkRect& fill, const std::string& folder,
                     PictureFiles files = PictureFiles::kNormalise);

}  // namespace rivo
