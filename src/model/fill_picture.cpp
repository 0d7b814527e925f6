/*
 * Turns a picture-mode fill's file name into a loaded picture held by the fill, or drops the fill
 * back to a solid colour when the name or file cannot be used.
 */
#include "model/fill_picture.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "platform/file_names.h"
#include "platform/named_files.h"
#include "platform/picture.h"

namespace rivo {
namespace {

// Endings are matched exactly, so a mixed-case ending such as ".Png" is not taken as a picture.
constexpr std::array<std::string_view, 8> kPictureEndings = {".jpg", ".png", ".bmp", ".PNG",
                                                             ".JPG", ".BMP", ".gif", ".GIF"};

bool HasPictureEnding(std::string_view name) {
  return std::any_of(kPictureEndings.begin(), kPictureEndings.end(),
                     [name](std::string_view ending) { return EndsWith(name, ending); });
}

}  // namespace

bool LoadFillPicture(BkRect& fill, const std::string& folder, const CodePage& code_page) {
  if (fill.mode != kFillPicture) return false;
  std::optional<Picture> picture;
  const std::optional<std::string> path = NamedFilePath(folder, fill.picture, code_page);
  if (HasPictureEnding(fill.picture) && path) picture = Picture::Load(*path);
  // Failure also clears the name and image, so no solid fill keeps a stale picture.
  if (!picture) {
    fill.mode = kFillSolid;
    fill.picture.clear();
    fill.image.reset();
    return false;
  }
  fill.image = std::make_shared<const Picture>(std::move(*picture));
  return true;
}

}  // namespace rivo
