#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace rivo {

// The workstation code page: the 8-bit encoding of every file, translation
// entry and node name the program keeps. Conversion to and from UTF-8 happens
// only at the edges (painting, keyboard text, node replies, terminal output).
// A byte sequence that cannot be converted becomes "?" in the output; nothing
// is dropped silently and nothing fails.
class CodePage {
 public:
  static constexpr const char* kDefaultName = "CP936";
  // Name of the environment variable that overrides the default.
  static constexpr const char* kEnvironmentVariable = "RIVO_CODEPAGE";

  // Opens the converters for `name` (an iconv name such as "CP936", "CP1252",
  // "GB18030"). `valid()` tells whether iconv knows it.
  explicit CodePage(std::string name);
  ~CodePage();
  CodePage(const CodePage&) = delete;
  CodePage& operator=(const CodePage&) = delete;

  // The configured page: RIVO_CODEPAGE when set and known, else CP936.
  // `warning` receives a line when the variable names an unknown page.
  static std::unique_ptr<CodePage> FromEnvironment(std::string* warning);

  bool valid() const { return to_utf8_ != nullptr && from_utf8_ != nullptr; }
  const std::string& name() const { return name_; }

  std::string ToUtf8(std::string_view bytes) const;
  std::string FromUtf8(std::string_view utf8) const;
  // The first character of `utf8` that the code page has no place for (a
  // byte that starts no UTF-8 character comes alone); empty when FromUtf8
  // would convert every one. For readers that refuse a text rather than
  // keep a "?" in it.
  std::string FirstUnconvertible(std::string_view utf8) const;

 private:
  // With `unconvertible`, stops at the first sequence that does not convert
  // and puts it there.
  std::string Convert(void* handle, std::string_view in, bool input_is_utf8,
                      std::string* unconvertible = nullptr) const;

  std::string name_;
  void* to_utf8_ = nullptr;
  void* from_utf8_ = nullptr;
  mutable std::mutex mutex_;
};

// The characters of `utf8` one by one, each the view of its bytes; a byte
// that starts no UTF-8 character comes alone.
std::vector<std::string_view> Utf8Characters(std::string_view utf8);

}  // namespace rivo
