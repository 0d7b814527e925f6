#include "project/picture_container.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/file_names.h"
#include "platform/named_files.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

constexpr size_t kCountBytes = 4;
constexpr uint64_t kMaxPictureBytes = std::numeric_limits<uint32_t>::max();

FileError NoSuchFile(const std::string& path) {
  return FileError{path, 0, IsDirectory(path) ? "is a folder, not a file" : "no such file"};
}

// The whole picture, or why not: it does not open as a regular file or is
// too large for a 32-bit count. The size is checked before reading so a huge
// file is never pulled into memory for nothing.
FileContent<std::string> ReadPicture(const std::string& path) {
  if (!FileExists(path)) return NoSuchFile(path);
  auto too_large = [&path] {
    return FileError{path, 0, "4 GiB or more: too large for the container"};
  };
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return FileError{path, 0, error.message()};
  if (size > kMaxPictureBytes) return too_large();
  auto bytes = ReadFileBytes(path);
  if (bytes && bytes->size() > kMaxPictureBytes) return too_large();
  return bytes;
}

void AppendCount(std::string& out, uint32_t count) {
  for (int shift = 0; shift < 32; shift += 8)
    out += static_cast<char>((count >> shift) & 0xff);
}

uint32_t ReadCount(std::string_view bytes) {
  uint32_t count = 0;
  for (size_t i = 0; i < kCountBytes; ++i) {
    count |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
  }
  return count;
}

}  // namespace

std::vector<std::string> PictureNames(std::string_view picture_list) {
  std::vector<std::string> names;
  while (!picture_list.empty()) {
    size_t bar = picture_list.find('|');
    std::string_view name = picture_list.substr(0, bar);
    if (!name.empty()) names.emplace_back(name);
    if (bar == std::string_view::npos) break;
    picture_list.remove_prefix(bar + 1);
  }
  return names;
}

PackResult PackPictures(const std::string& data_folder, const std::string& container_name,
                        const std::vector<std::string>& names, const CodePage& code_page) {
  const std::string container_path = data_folder + container_name;
  if (!IsPlainFileName(container_name)) {
    return {FileError{container_path, 0, "not a file of the data folder"}, {}};
  }
  PackResult result;
  if (names.empty()) result.written = FileError{container_path, 0, "no pictures to pack"};
  std::string container;
  for (const std::string& name : names) {
    const std::optional<std::string> path = NamedFilePath(data_folder, name, code_page);
    if (!path) {
      result = {FileError{data_folder + code_page.ToUtf8(name), 0, "not a file of the data folder"},
                name};
      break;
    }
    auto picture = ReadPicture(*path);
    if (!picture) {
      result = {picture.error(), name};
      break;
    }
    AppendCount(container, static_cast<uint32_t>(picture->size()));
    container += *picture;
  }
  if (result) result.written = WriteFileAtomically(container_path, container);
  // A container that does not hold every listed picture would name the
  // pictures after it wrongly on the panels, so none is left at all.
  if (!result) RemoveFile(container_path);
  return result;
}

FileResult UnpackPictures(const std::string& data_folder, const std::string& container_name,
                          const std::vector<std::string>& names, const CodePage& code_page) {
  const std::string container_path = data_folder + container_name;
  if (!IsPlainFileName(container_name)) {
    return FileError{container_path, 0, "not a file of the data folder"};
  }
  if (!FileExists(container_path)) return NoSuchFile(container_path);
  auto container = ReadFileBytes(container_path);
  if (!container) return container.error();

  std::string_view rest(*container);
  size_t next_name = 0;
  while (rest.size() >= kCountBytes) {
    const uint32_t count = ReadCount(rest);
    rest.remove_prefix(kCountBytes);
    if (count > rest.size()) break;
    const std::string_view picture = rest.substr(0, count);
    rest.remove_prefix(count);
    if (next_name >= names.size()) continue;
    const std::optional<std::string> path = NewNamedFilePath(data_folder, names[next_name++], code_page);
    // A picture that cannot be written is lost, but the others still are
    // unpacked under their own names.
    if (path) static_cast<void>(WriteFileAtomically(*path, picture));
  }
  RemoveFile(data_folder + "kvm_bk.jpg");
  RemoveFile(data_folder + "kvm_list.jpg");
  return {};
}

}  // namespace rivo
