#pragma once

#include <string>
#include <string_view>

#include "app/command_line.h"

namespace rivo {

// Reads the values of a command's options. An absent option leaves its
// default; a malformed or out-of-range value is kept as the usage error,
// which names the option and what it takes (the first one only).
class OptionReader {
 public:
  explicit OptionReader(const ParsedArguments& parsed) : parsed_(parsed) {}

  const std::string& error() const { return error_; }

  void WholeNumber(std::string_view name, int low, int high, int& value);
  // "WxH", each side from 200 to 8192.
  void WindowSize(std::string_view name, int& width, int& height);
  // Above 0 and at most 4.
  void Scale(std::string_view name, double& value);
  // "english" or "chinese": the translation file that language needs.
  void Language(std::string_view name, std::string& translation_file);
  // A dotted IPv4 address; the text stays as given.
  void Address(std::string_view name);
  // The same, and one of this machine's: a socket can bind to it.
  void BindAddress(std::string_view name);
  // A file name whose ending picks a picture format the program writes.
  void PictureFile(std::string_view name);

 private:
  void Fail(std::string_view name, std::string_view needs);

  const ParsedArguments& parsed_;
  std::string error_;
};

}  // namespace rivo
