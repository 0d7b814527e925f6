#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_result.h"
#include "platform/wording.h"

namespace rivo {

// The translation table: pairs of English key and translated text, in file
// order, filled once at start-up. Every user-visible literal passes through
// Translate when it is used.
class TranslationTable {
 public:
  static constexpr size_t kCapacity = 2048;

  TranslationTable() = default;
  // The index points into the entries, so the table moves but never copies.
  TranslationTable(const TranslationTable&) = delete;
  TranslationTable& operator=(const TranslationTable&) = delete;
  TranslationTable(TranslationTable&&) = default;
  TranslationTable& operator=(TranslationTable&&) = default;

  // Fills the table from the lines of a translation file: the key is the text
  // before the first "=", the translation the text after it; a line without
  // "=" gives an empty key and the whole line. Nothing is trimmed. Lines past
  // the capacity are ignored.
  void Load(const std::vector<std::string>& lines);
  void Clear();

  // The translation of `text` (first entry with that exact key), or `text`.
  std::string Translate(std::string_view text) const;

  // Translates a format such as "Group: %d" and puts `values` in place of
  // its "%d" and "%s" marks in order. The marks are replaced as text, so a
  // translation file can never make the program format memory it does not
  // have; marks without a value stay as they are.
  std::string Format(std::string_view format, std::initializer_list<std::string> values) const;

  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
  std::unordered_map<std::string_view, size_t> first_of_key_;
};

// A wording as the window shows it, in the code page: its format and the
// texts of the program among its values translated, its literal values
// (UTF-8) converted.
std::string Shown(const Wording& wording, const TranslationTable& translation,
                  const CodePage& code_page);

// A file error as the window shows it, in the code page: "PATH: line N:
// reason", the path (a UTF-8 file name) converted once, the reason
// translated (a reason the system gave stays as it is unless the table
// knows it).
std::string ShownFileError(const FileError& error, const TranslationTable& translation,
                           const CodePage& code_page);

}  // namespace rivo
