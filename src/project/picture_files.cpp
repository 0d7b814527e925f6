#include "project/picture_files.h"

#include <algorithm>
#include <optional>

#include "model/fill_picture.h"
#include "platform/file_names.h"
#include "platform/picture.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

// The size the file should have; the same size when it is fine as it is.
Size NormalisedSize(Size size, bool gif) {
  if (size.width > kMaxPictureWidth || size.height > kMaxPictureHeight) {
    return Size{std::min(size.width, kMaxPictureWidth), std::min(size.height, kMaxPictureHeight)};
  }
  if (gif) return size;
  auto round = [](int32_t side) { return side >= 200 ? side / 4 * 4 : side; };
  return Size{round(size.width), round(size.height)};
}

// "stem_n.ext" for "stem.ext".
std::string NumberedName(const std::string& name, int n) {
  const size_t dot = name.rfind('.');
  const size_t cut = dot == std::string::npos || dot == 0 ? name.size() : dot;
  return name.substr(0, cut) + "_" + std::to_string(n) + name.substr(cut);
}

}  // namespace

FileContent<std::string> TakeInPictureFile(const std::string& source, const std::string& folder,
                                           std::string name) {
  std::replace(name.begin(), name.end(), '|', '_');
  if (!IsPlainFileName(name)) return FileError{folder + name, 0, "not a file of the folder"};
  const FileContent<std::string> bytes = ReadFileBytes(source);
  if (!bytes) return bytes.error();
  // Beyond this many names of one stem something is wrong with the folder.
  constexpr int kMostCopies = 10000;
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::string candidate = n == 1 ? name : NumberedName(name, n);
    const std::string path = folder + candidate;
    if (!FileExists(path)) {
      if (FileResult written = WriteFileAtomically(path, *bytes); !written) return written.error();
      return candidate;
    }
    const FileContent<std::string> there = ReadFileBytes(path);
    if (there && *there == *bytes) return candidate;
  }
  return FileError{folder + name, 0, "no free name for the picture"};
}

FileResult NormalisePictureFile(const std::string& folder, const std::string& name) {
  const std::string path = folder + name;
  if (!IsPlainFileName(name)) return FileError{path, 0, "not a file of the folder"};
  const std::optional<Size> size = PictureFileSize(path);
  if (!size) return FileError{path, 0, "not a PNG, JPEG, BMP or GIF picture"};
  const bool gif = EndsWith(name, ".gif") || EndsWith(name, ".GIF");
  const Size wanted = NormalisedSize(*size, gif);
  if (wanted == *size) return {};

  const std::optional<PictureFormat> format = PictureFormatOfName(name);
  if (!format || *format == PictureFormat::kGif) {
    return FileError{path, 0, "a picture of this kind cannot be rewritten"};
  }
  const std::optional<Picture> picture = Picture::Load(path);
  if (!picture) return FileError{path, 0, "does not load as a picture"};
  const std::string temp = TemporarySibling(path);
  if (!picture->Scaled(wanted.width, wanted.height).Save(temp, *format)) {
    RemoveFile(temp);
    return FileError{path, 0, "cannot write the shrunk picture beside it"};
  }
  if (!RenameFile(temp, path)) {
    FileError error{path, 0, SystemReason()};
    RemoveFile(temp);
    return error;
  }
  return {};
}

bool TakeInFillPicture(BkRect& fill, const std::string& folder, PictureFiles files) {
  if (fill.mode == kFillPicture && files == PictureFiles::kNormalise) {
    // A picture that cannot be rewritten still shows; the panels then get
    // it as it is.
    static_cast<void>(NormalisePictureFile(folder, fill.picture));
  }
  return LoadFillPicture(fill, folder);
}

}  // namespace rivo
