#include "model/fill_picture.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "platform/file_names.h"
#include "platform/picture.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

constexpr std::array<std::string_view, 8> kPictureEndings = {".jpg", ".png", ".bmp", ".PNG",
                                                             ".JPG", ".BMP", ".gif", ".GIF"};

bool HasPictureEnding(std::string_view name) {
  return std::any_of(kPictureEndings.begin(), kPictureEndings.end(),
                     [name](std::string_view ending) { return EndsWith(name, ending); });
}

// The size the file should have, or the same size when it is fine as it is.
std::pair<int, int> NormalisedSize(int width, int height, bool gif) {
  if (width > kMaxPictureWidth || height > kMaxPictureHeight) {
    return {std::min(width, kMaxPictureWidth), std::min(height, kMaxPictureHeight)};
  }
  if (gif) return {width, height};
  auto round = [](int side) { return side >= 200 ? side / 4 * 4 : side; };
  return {round(width), round(height)};
}

// Writes `picture` over `path` through a temporary file in the same folder.
bool ReplacePictureFile(const Picture& picture, const std::string& path, PictureFormat format) {
  std::string temp = TemporarySibling(path);
  if (picture.Save(temp, format) && RenameFile(temp, path)) return true;
  RemoveFile(temp);
  return false;
}

}  // namespace

bool LoadFillPicture(BkRect& fill, const std::string& folder, PictureFiles files) {
  if (fill.mode != kFillPicture) return false;
  auto fail = [&fill]() {
    fill.mode = kFillSolid;
    fill.picture.clear();
    fill.image.reset();
    return false;
  };
  const std::string& name = fill.picture;
  if (!HasPictureEnding(name) || !IsPlainFileName(name)) return fail();
  const std::string path = folder + name;
  std::optional<Picture> picture = Picture::Load(path);
  if (!picture) return fail();

  const bool gif = EndsWith(name, ".gif") || EndsWith(name, ".GIF");
  auto [width, height] = NormalisedSize(picture->width(), picture->height(), gif);
  if (width != picture->width() || height != picture->height()) {
    Picture scaled = picture->Scaled(width, height);
    std::optional<PictureFormat> format = PictureFormatOfName(name);
    // Load the rewritten file again so memory shows what the panels will
    // get; a file that cannot be rewritten (a GIF, a read-only folder) keeps
    // its content and the shrunk copy is used.
    std::optional<Picture> reloaded;
    if (files == PictureFiles::kNormalise && format && ReplacePictureFile(scaled, path, *format)) {
      reloaded = Picture::Load(path);
    }
    if (reloaded) {
      picture = std::move(reloaded);
    } else {
      picture = std::move(scaled);
    }
  }
  fill.image = std::make_shared<const Picture>(std::move(*picture));
  return true;
}

}  // namespace rivo
