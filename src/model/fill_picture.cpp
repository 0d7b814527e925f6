#include "model/fill_picture.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "platform/file_names.h"
#include "platform/picture.h"

namespace rivo {
namespace {

constexpr std::array<std::string_view, 8> kPictureEndings = {".jpg", ".png", ".bmp", ".PNG",
                                                             ".JPG", ".BMP", ".gif", ".GIF"};

bool HasPictureEnding(std::string_view name) {
  return std::any_of(kPictureEndings.begin(), kPictureEndings.end(),
                     [name](std::string_view ending) { return EndsWith(name, ending); });
}

}  // namespace

bool LoadFillPicture(BkRect& fill, const std::string& folder) {
  if (fill.mode != kFillPicture) return false;
  std::optional<Picture> picture;
  if (HasPictureEnding(fill.picture) && IsPlainFileName(fill.picture)) {
    picture = Picture::Load(folder + fill.picture);
  }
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
