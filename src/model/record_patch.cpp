#include "model/record_patch.h"

namespace rivo {

// Numbers as 7-bit groups, low first, the high bit saying more follow: most
// numbers of a patch (places, small values) take one byte.
void PatchWriter::Number(uint64_t value) {
  while (value >= 0x80) {
    out_.bytes.push_back(static_cast<char>(value | 0x80));
    value >>= 7;
  }
  out_.bytes.push_back(static_cast<char>(value));
}

void PatchWriter::Signed(int64_t value) {
  Number((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
}

void PatchWriter::Text(std::string_view text) {
  Number(text.size());
  out_.bytes.append(text);
}

// 0 for no picture, else its place in the table + 1.
void PatchWriter::Image(const std::shared_ptr<const Picture>& picture) {
  if (!picture) {
    Number(0);
    return;
  }
  out_.pictures.push_back(picture);
  Number(out_.pictures.size());
}

uint64_t PatchReader::Number() {
  uint64_t value = 0;
  for (int shift = 0; at_ < in_.bytes.size() && shift < 64; shift += 7) {
    const auto byte = static_cast<unsigned char>(in_.bytes[at_++]);
    value |= uint64_t{byte & 0x7Fu} << shift;
    if (!(byte & 0x80)) break;
  }
  return value;
}

int64_t PatchReader::Signed() {
  const uint64_t value = Number();
  return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
}

std::string_view PatchReader::Text() {
  const size_t length = std::min<uint64_t>(Number(), in_.bytes.size() - at_);
  const std::string_view text(in_.bytes.data() + at_, length);
  at_ += length;
  return text;
}

std::shared_ptr<const Picture> PatchReader::Image() {
  const uint64_t place = Number();
  if (place == 0 || place > in_.pictures.size()) return nullptr;
  return in_.pictures[place - 1];
}

}  // namespace rivo
