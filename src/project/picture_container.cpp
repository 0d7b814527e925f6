#include "project/picture_container.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/file_names.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

constexpr size_t kCountBytes = 4;
constexpr uint64_t kMaxPictureBytes = std::numeric_limits<uint32_t>::max();

// The whole picture, or nothing when it does not open as a regular file or
// is too large for a 32-bit count. The size is checked before reading so a
// huge file is never pulled into memory for nothing.
std::optional<std::string> ReadPicture(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxPictureBytes) return std::nullopt;
  auto bytes = ReadFileBytes(path);
  if (!bytes || bytes->size() > kMaxPictureBytes) return std::nullopt;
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
                        const std::vector<std::string>& names) {
  if (!IsPlainFileName(container_name)) return {};
  const std::string container_path = data_folder + container_name;
  std::string container;
  PackResult result{!names.empty(), {}};
  for (const std::string& name : names) {
    std::optional<std::string> picture;
    if (IsPlainFileName(name)) picture = ReadPicture(data_folder + name);
    if (!picture) {
      result = PackResult{false, name};
      break;
    }
    AppendCount(container, static_cast<uint32_t>(picture->size()));
    container += *picture;
  }
  // A container that does not hold every listed picture would name the
  // pictures after it wrongly on the panels, so none is left at all.
  if (!result.packed || !WriteFileAtomically(container_path, container)) {
    RemoveFile(container_path);
    result.packed = false;
  }
  return result;
}

bool UnpackPictures(const std::string& data_folder, const std::string& container_name,
                    const std::vector<std::string>& names) {
  if (!IsPlainFileName(container_name)) return false;
  const std::string container_path = data_folder + container_name;
  if (!FileExists(container_path)) return false;
  std::optional<std::string> container = ReadFileBytes(container_path);
  if (!container) return false;

  std::string_view rest(*container);
  size_t next_name = 0;
  while (rest.size() >= kCountBytes) {
    const uint32_t count = ReadCount(rest);
    rest.remove_prefix(kCountBytes);
    if (count > rest.size()) break;
    const std::string_view picture = rest.substr(0, count);
    rest.remove_prefix(count);
    if (next_name >= names.size()) continue;
    const std::string& name = names[next_name++];
    // A picture that cannot be written is lost, but the others still are
    // unpacked under their own names.
    if (IsPlainFileName(name)) WriteFileAtomically(data_folder + name, picture);
  }
  RemoveFile(data_folder + "kvm_bk.jpg");
  RemoveFile(data_folder + "kvm_list.jpg");
  return true;
}

}  // namespace rivo
