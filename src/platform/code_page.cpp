/*
 * Converts text between the workstation code page and UTF-8 through two iconv converters opened
 * once per CodePage. ToUtf8, FromUtf8 and FirstUnconvertible return pure ASCII, or text whose
 * converter did not open, unchanged; anything else goes through Convert under a mutex, since the
 * converters keep shift state between calls. Convert writes "?" for each sequence it cannot
 * convert, or, when asked, stops and hands back the first one.
 */
#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace rivo {
namespace {

// What iconv_open returns on failure; the constructor keeps a null pointer instead, which the
// other members test.
const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

bool IsAscii(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

// Length of the well-formed UTF-8 sequence at the start of `text`, or 1 when
// it is not well formed, so an unconvertible character is skipped whole and a
// stray byte alone.
size_t Utf8SequenceLength(std::string_view text) {
  unsigned char lead = static_cast<unsigned char>(text[0]);
  // `text` must not be empty. Lead bytes below 0xC2 or from 0xF5 up start no sequence. Example:
  // 0xE4 asks for 3 bytes, so "\xE4\xB8" at the end of the text gives 1.
  size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
  if (length > text.size()) return 1;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

std::vector<std::string_view> Utf8Characters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  while (!utf8.empty()) {
    const size_t length = Utf8SequenceLength(utf8);
    characters.push_back(utf8.substr(0, length));
    utf8.remove_prefix(length);
  }
  return characters;
}

CodePage::CodePage(std::string name) : name_(std::move(name)) {
  iconv_t to = iconv_open("UTF-8", name_.c_str());
  iconv_t from = iconv_open(name_.c_str(), "UTF-8");
  if (to != kNoHandle) to_utf8_ = to;
  if (from != kNoHandle) from_utf8_ = from;
}

CodePage::~CodePage() {
  if (to_utf8_) iconv_close(static_cast<iconv_t>(to_utf8_));
  if (from_utf8_) iconv_close(static_cast<iconv_t>(from_utf8_));
}

std::unique_ptr<CodePage> CodePage::FromEnvironment(std::string* warning) {
  const char* configured = std::getenv(kEnvironmentVariable);
  if (configured && *configured) {
    auto page = std::make_unique<CodePage>(configured);
    if (page->valid()) return page;
    if (warning) {
      *warning = std::string("unknown code page \"") + configured + "\" in " +
                 kEnvironmentVariable + ", using " + kDefaultName;
    }
  }
  return std::make_unique<CodePage>(kDefaultName);
}

std::string CodePage::ToUtf8(std::string_view bytes) const {
  if (IsAscii(bytes) || !to_utf8_) return std::string(bytes);
  return Convert(to_utf8_, bytes, false);
}

std::string CodePage::FromUtf8(std::string_view utf8) const {
  if (IsAscii(utf8) || !from_utf8_) return std::string(utf8);
  return Convert(from_utf8_, utf8, true);
}

std::string CodePage::FirstUnconvertible(std::string_view utf8) const {
  std::string found;
  if (!IsAscii(utf8) && from_utf8_) Convert(from_utf8_, utf8, true, &found);
  return found;
}

std::string CodePage::Convert(void* handle, std::string_view in, bool input_is_utf8,
                              std::string* unconvertible) const {
  // One lock serves both converters, so two threads never use a handle at once.
  std::lock_guard<std::mutex> lock(mutex_);
  iconv_t cd = static_cast<iconv_t>(handle);
  // Starts from the initial shift state, whatever an earlier call left behind.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.reserve(in.size() * 2);
  char buffer[256];
  while (!in.empty()) {
    char* in_ptr = const_cast<char*>(in.data());
    size_t in_left = in.size();
    char* out_ptr = buffer;
    size_t out_left = sizeof(buffer);
    size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    int error = errno;
    out.append(buffer, static_cast<size_t>(out_ptr - buffer));
    // Drops what iconv consumed, so the skip below starts at the offending bytes.
    in.remove_prefix(in.size() - in_left);
    // E2BIG only means the 256-byte buffer filled; the loop drains it and goes on with the rest.
    if (result != static_cast<size_t>(-1) || error == E2BIG) continue;
    // An invalid or incomplete sequence: write "?" for it and go on after it.
    const size_t skip = std::min(input_is_utf8 ? Utf8SequenceLength(in) : 1, in.size());
    if (unconvertible) {
      *unconvertible = std::string(in.substr(0, skip));
      // FirstUnconvertible needs only the first failure, so no "?" is written and the rest of the
      // text is left.
      break;
    }
    out += '?';
    in.remove_prefix(skip);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  // Flush any shift state of stateful encodings.
  char* out_ptr = buffer;
  size_t out_left = sizeof(buffer);
  iconv(cd, nullptr, nullptr, &out_ptr, &out_left);
  out.append(buffer, static_cast<size_t>(out_ptr - buffer));
  return out;
}

}  // namespace rivo
