/*
 * Keeps the design's picture files in a shape the panels accept, brings outside pictures into the
 * data folder, and reports pictures that cannot be sent. Every function reaches disk through
 * NamedFilePath, which maps a design name in the code page to a path inside the folder, or gives
 * nothing. NormalisePictureFile reads only a file's size, and decodes and rewrites the file only
 * when NormalisedSize asks for a different size. The rewrite goes through a temporary sibling that
 * is renamed over the original. TakeInFillPicture runs it before loading a fill, and
 * MissingPictures feeds LostPicturesText, which groups the results by name.
 */
#include "project/picture_files.h"

#include <algorithm>
#include <optional>

#include "model/fill_picture.h"
#include "model/short_list.h"
#include "platform/file_names.h"
#include "platform/named_files.h"
#include "platform/picture.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

// The size the file should have; the same size when it is fine as it is.
Size NormalisedSize(Size size, bool gif) {
  // An oversized picture is clamped on each side separately, without keeping its aspect ratio and
  // without the rounding below, GIF or not: 5000 x 1001 gives 4096 x 1001.
  if (size.width > kMaxPictureWidth || size.height > kMaxPictureHeight) {
    return Size{std::min(size.width, kMaxPictureWidth), std::min(size.height, kMaxPictureHeight)};
  }
  if (gif) return size;
  // Sides of 200 or more are cut down to a multiple of 4 by integer division, so 1921 gives 1920
  // and 203 gives 200, while 199 stays 199. A size that comes back unchanged tells the caller to
  // leave the file alone.
  auto round = [](int32_t side) { return side >= 200 ? side / 4 * 4 : side; };
  return Size{round(size.width), round(size.height)};
}

// A refused sequence of a single byte is reported as a name that is not UTF-8. A longer sequence
// is quoted as a character missing from the code page.
Wording UnconvertibleReason(const std::string& character, const CodePage& code_page) {
  if (character.size() == 1) return "the name is no UTF-8 text";
  return Wording("the name holds \"%s\", for which the code page %s has no place",
                 {Wording::Literal(character), Wording::Literal(code_page.name())});
}

}  // namespace

FileResult NormalisePictureFile(const std::string& folder, const std::string& name,
                                const CodePage& code_page) {
  const std::optional<std::string> named = NamedFilePath(folder, name, code_page);
  // With no path, the error names the folder joined to the name converted back to UTF-8, since no
  // file path exists to name.
  if (!named) return FileError{folder + code_page.ToUtf8(name), 0, "not a file of the folder"};
  const std::string& path = *named;
  // Only the size is read here, so a picture already in shape returns at the comparison below
  // without being decoded.
  const std::optional<Size> size = PictureFileSize(path);
  if (!size) return FileError{path, 0, "not a PNG, JPEG, BMP or GIF picture"};
  // GIF is judged by an all-lower-case or all-upper-case extension only, and a GIF skips only the
  // multiple-of-4 rounding.
  const bool gif = EndsWith(name, ".gif") || EndsWith(name, ".GIF");
  const Size wanted = NormalisedSize(*size, gif);
  if (wanted == *size) return {};

  const std::optional<PictureFormat> format = PictureFormatOfName(name);
  // An oversized GIF, or a name with no known format, reaches this point and is refused rather
  // than rewritten.
  if (!format || *format == PictureFormat::kGif) {
    return FileError{path, 0, "a picture of this kind cannot be rewritten"};
  }
  const std::optional<Picture> picture = Picture::Load(path);
  if (!picture) return FileError{path, 0, "does not load as a picture"};
  // The scaled picture is written beside the original, so the original stays whole until
  // RenameFile replaces it. The temporary file is removed on either failure.
  const std::string temp = TemporarySibling(path);
  if (!picture->Scaled(wanted.width, wanted.height).Save(temp, *format)) {
    RemoveFile(temp);
    return FileError{path, 0, "cannot write the shrunk picture beside it"};
  }
  if (!RenameFile(temp, path)) {
    // The error is built before RemoveFile runs, so SystemReason is read before the cleanup call.
    FileError error{path, 0, SystemReason()};
    RemoveFile(temp);
    return error;
  }
  return {};
}

bool TakeInFillPicture(BkRect& fill, const std::string& folder, const CodePage& code_page,
                       PictureFiles files) {
  if (fill.mode == kFillPicture && files == PictureFiles::kNormalise) {
    // A picture that cannot be rewritten still shows; the panels then get
    // it as it is.
    static_cast<void>(NormalisePictureFile(folder, fill.picture, code_page));
  }
  // The fill is loaded whether or not normalising succeeded, and the result is LoadFillPicture's
  // alone.
  return LoadFillPicture(fill, folder, code_page);
}

FileContent<std::string> CopyPictureIntoDataFolder(const std::string& source,
                                                   const std::string& folder,
                                                   const CodePage& code_page) {
  // Only '/' is taken as a separator. A source without one is its own file name.
  const size_t slash = source.find_last_of('/');
  const std::string file_name = slash == std::string::npos ? source : source.substr(slash + 1);
  if (!IsPlainFileName(file_name)) return FileError{source, 0, "not a file"};
  // The design keeps the name in the code page: a name it cannot hold would
  // be kept with "?" in it and name no file at all.
  if (const std::string refused = code_page.FirstUnconvertible(file_name); !refused.empty()) {
    return FileError{source, 0, UnconvertibleReason(refused, code_page)};
  }
  const std::string name = code_page.FromUtf8(file_name);
  // When the source already is the folder's file of that name, nothing is read or copied. An empty
  // optional never equals the source.
  if (NamedFilePath(folder, name, code_page) == source) return name;
  auto bytes = ReadFileBytes(source);
  if (!bytes) return bytes.error();
  // The name is split at its last dot: "back.up.png" gives stem "back.up" and extension ".png",
  // and "logo" gets its number at the end ("logo_2").
  const size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  // The loop tries the name itself, then "a_2.png", "a_3.png" and so on. It ends at the first free
  // name or the first name whose file holds the same bytes.
  for (int number = 1;; ++number) {
    const std::string candidate =
        number == 1 ? name : stem + "_" + std::to_string(number) + extension;
    const std::string held_path = *NamedFilePath(folder, candidate, code_page);
    if (FileExists(held_path)) {
      // The same picture taken in before is used again.
      auto held = ReadFileBytes(held_path);
      if (held && *held == *bytes) return candidate;
      // An existing file that differs, or cannot be read, is kept, and the next number is tried.
      continue;
    }
    // The free candidate is created through NewNamedFilePath and written atomically. A write
    // failure returns its error without trying another name.
    const std::string path = *NewNamedFilePath(folder, candidate, code_page);
    if (FileResult written = WriteFileAtomically(path, *bytes); !written) return written.error();
    return candidate;
  }
}

std::shared_ptr<const Picture> LoadBackgroundPicture(const std::string& folder,
                                                     const std::string& name,
                                                     const CodePage& code_page) {
  const std::optional<std::string> path = NamedFilePath(folder, name, code_page);
  if (!path) return nullptr;
  auto picture = Picture::Load(*path);
  // The loaded picture is moved into a shared const object, so every holder of the pointer sees
  // the same decoded image.
  return picture ? std::make_shared<const Picture>(std::move(*picture)) : nullptr;
}

std::vector<ShownPicture> MissingPictures(const DesignModel& model, const std::string& folder,
                                          const CodePage& code_page) {
  std::vector<ShownPicture> missing;
  // The result keeps ShownPictures' order, one entry per shower, so a picture shown twice can
  // appear twice.
  for (const ShownPicture& picture : ShownPictures(model)) {
    const bool seat = picture.shower.kind == PictureShower::Kind::kKvmSeat;
    // A skipped seat is sent nothing.
    if (seat && model.kvms[static_cast<size_t>(picture.shower.seat)].skipped) continue;
    // For a picture that is not on a seat, existence is enough. Only seat pictures are fully
    // decoded here.
    const std::optional<std::string> path = NamedFilePath(folder, picture.name, code_page);
    // A seat's picture is cut into one per screen, so it must also decode.
    if (!path || !FileExists(*path) || (seat && !Picture::Load(*path).has_value()))
      missing.push_back(picture);
  }
  return missing;
}

std::string ShowersText(const DesignModel& model, std::span<const ShownPicture> pictures,
                        const std::string& name, const TranslationTable& translation) {
  std::vector<std::string> showers;
  for (const ShownPicture& picture : pictures) {
    // Showers are matched by exact name and joined by ShortList with ", ".
    if (picture.name == name) showers.push_back(ShowerText(model, picture.shower, translation));
  }
  return ShortList(showers, ", ", translation);
}

std::string LostPicturesText(const DesignModel& model, std::span<const ShownPicture> pictures,
                             const std::string& folder, const CodePage& code_page,
                             const TranslationTable& translation) {
  std::vector<std::string> names;
  for (const ShownPicture& picture : pictures) {
    // Names are made unique while keeping the order they were first seen, so each picture gets one
    // part of the text.
    if (std::find(names.begin(), names.end(), picture.name) == names.end())
      names.push_back(picture.name);
  }
  std::string text;
  for (const std::string& name : names) {
    const std::optional<std::string> path = NamedFilePath(folder, name, code_page);
    // An existing file was listed because it could not be read. An absent file, or a name with no
    // path, is reported as missing.
    const bool there = path && FileExists(*path);
    if (!text.empty()) text += "; ";
    text += there ? translation.Format("picture %s cannot be read", {name})
                  : translation.Format("picture %s is missing", {name});
    text += ": " + ShowersText(model, pictures, name, translation);
  }
  return text;
}

}  // namespace rivo
