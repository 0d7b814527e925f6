#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rivo {

// A text of the program for a person to read: an English format whose "%s"
// and "%d" marks take the values in order. A value is a literal (a name, a
// path, a number, a character: UTF-8, shown as it is) or itself a text of
// the program ("a line break"), which goes through the translation with the
// format. The command line shows a wording in English (`English`), the
// window translated (model/translation.h `Shown`).
struct Wording {
  Wording() = default;
  Wording(std::string text) : format(std::move(text)) {}
  Wording(const char* text) : format(text) {}
  Wording(std::string text, std::vector<Wording> marks)
      : format(std::move(text)), values(std::move(marks)) {}
  static Wording Literal(std::string text);

  std::string format;
  std::vector<Wording> values;
  bool literal = false;
};

// The wording in English, its marks filled.
std::string English(const Wording& wording);

// Puts `values` in place of the "%d" and "%s" marks of `text` in order, as
// text; marks without a value stay as they are.
std::string FillMarks(std::string_view text, std::span<const std::string> values);

}  // namespace rivo
