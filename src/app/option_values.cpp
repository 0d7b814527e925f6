/*
 * Checks command-line option values one option at a time. Each method returns at once when its
 * option is absent. Otherwise it stores the parsed value into the caller's variable or records a
 * usage error through Fail. ReadAll does every numeric parse, so a value must be a number from its
 * first character to its last.
 */
#include "app/option_values.h"

#include <charconv>

#include "app/local_file.h"
#include "model/value_text.h"
#include "platform/picture.h"
#include "platform/udp.h"

namespace rivo {
namespace {

// The whole text as a number, or false.
template <typename Number>
bool ReadAll(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  // from_chars takes neither a leading '+' nor spaces; in "12a" it stops before 'a', so stop !=
  // end rejects it, and an empty text is rejected as well.
  auto [stop, fault] = std::from_chars(text.data(), end, value);
  return !text.empty() && fault == std::errc() && stop == end;
}

}  // namespace

void OptionReader::Fail(std::string_view name, std::string_view needs) {
  if (!error_.empty()) return;
  error_ =
      std::string(name) + " must be " + std::string(needs) + ", not '" + parsed_.Value(name) + "'";
}

void OptionReader::WholeNumber(std::string_view name, int low, int high, int& value) {
  if (!parsed_.Has(name)) return;
  int read = 0;
  if (ReadAll(parsed_.Value(name), read) && read >= low && read <= high) {
    value = read;
  } else {
    Fail(name, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  }
}

void OptionReader::WindowSize(std::string_view name, int& width, int& height) {
  if (!parsed_.Has(name)) return;
  constexpr int kLeast = 200, kMost = 8192;
  const std::string text = parsed_.Value(name);
  // The first 'x' splits the text: "1920x1080" gives 1920 and 1080, while "1920x" or "10x20x30"
  // leave a part that is not a whole number and fail.
  const size_t x = text.find('x');
  int w = 0, h = 0;
  if (x != std::string::npos && ReadAll(std::string_view(text).substr(0, x), w) &&
      ReadAll(std::string_view(text).substr(x + 1), h) && w >= kLeast && h >= kLeast &&
      w <= kMost && h <= kMost) {
    width = w;
    height = h;
  } else {
    Fail(name, "WIDTHxHEIGHT from 200x200 to 8192x8192");
  }
}

void OptionReader::Scale(std::string_view name, double& value) {
  if (!parsed_.Has(name)) return;
  double read = 0;
  // 0 is refused and 4 is accepted; "1.5" is read as 1.5.
  if (ReadAll(parsed_.Value(name), read) && read > 0.0 && read <= 4.0) {
    value = read;
  } else {
    Fail(name, "a number above 0 and at most 4");
  }
}

void OptionReader::Language(std::string_view name, std::string& translation_file) {
  if (!parsed_.Has(name)) return;
  const std::string language = parsed_.Value(name);
  if (language == "chinese") {
    translation_file = kDefaultTranslationFile;
  } else if (language == "english") {
    // No such file ships, so every text stays English.
    translation_file = kEnglishTranslationFile;
  } else {
    Fail(name, "english or chinese");
  }
}

void OptionReader::Address(std::string_view name) {
  if (parsed_.Has(name) && !ParseIpv4(parsed_.Value(name))) {
    Fail(name, "an IPv4 address such as 127.0.0.1");
  }
}

void OptionReader::BindAddress(std::string_view name) {
  Address(name);
  // The probe runs only when the address parsed and no earlier option has already failed, so
  // ParseIpv4 below is sure to hold a value.
  if (!error_.empty() || !parsed_.Has(name)) return;
  UdpSocket probe;
  // Binding to port 0 on the address is the whole test.
  if (!probe.Open(*ParseIpv4(parsed_.Value(name)), 0)) {
    error_ = "cannot bind to " + std::string(name) + " " + parsed_.Value(name) +
             " (not an address of this machine?)";
  }
}

void OptionReader::PictureFile(std::string_view name) {
  if (!parsed_.Has(name)) return;
  const auto format = PictureFormatOfName(parsed_.Value(name));
  // PictureFormatOfName recognises GIF names, but this method refuses them.
  if (!format || *format == PictureFormat::kGif) Fail(name, "a .png, .jpg, .jpeg or .bmp file");
}

}  // namespace rivo
