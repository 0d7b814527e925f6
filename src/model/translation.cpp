/*
 * Loads key and translation pairs from a translation file, indexes the first entry of each key,
 * and turns program texts and file errors into shown text. Shown recurses through a wording's
 * values before filling the marks of its translated format. ShownFileError builds on Format and
 * Shown.
 */
#include "model/translation.h"

#include <algorithm>

namespace rivo {

void TranslationTable::Clear() {
  first_of_key_.clear();
  entries_.clear();
}

void TranslationTable::Load(const std::vector<std::string>& lines) {
  Clear();
  // Reserving no more than the capacity keeps a long file from allocating beyond what the table
  // can hold.
  entries_.reserve(std::min(lines.size(), kCapacity));
  for (const std::string& line : lines) {
    if (entries_.size() >= kCapacity) break;
    size_t equals = line.find('=');
    if (equals == std::string::npos) {
      // Every line without "=" gets the same empty key, so only the first of them can be found by
      // Translate("").
      entries_.emplace_back(std::string(), line);
    } else {
      entries_.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
  }
  // Index after filling: the vector no longer moves its strings. The first
  // entry of a key wins.
  for (size_t i = 0; i < entries_.size(); ++i)
    first_of_key_.try_emplace(entries_[i].first, i);
}

std::string TranslationTable::Translate(std::string_view text) const {
  auto found = first_of_key_.find(text);
  // An unknown text comes back unchanged.
  return found == first_of_key_.end() ? std::string(text) : entries_[found->second].second;
}

std::string TranslationTable::Format(std::string_view format,
                                     std::initializer_list<std::string> values) const {
  return FillMarks(Translate(format), std::span(values.begin(), values.size()));
}

std::string Shown(const Wording& wording, const TranslationTable& translation,
                  const CodePage& code_page) {
  // A literal wording is only converted from UTF-8 to the code page, never looked up in the table.
  if (wording.literal) return code_page.FromUtf8(wording.format);
  std::vector<std::string> values;
  for (const Wording& value : wording.values)
    values.push_back(Shown(value, translation, code_page));
  return FillMarks(translation.Translate(wording.format), values);
}

std::string ShownFileError(const FileError& error, const TranslationTable& translation,
                           const CodePage& code_page) {
  std::string text = code_page.FromUtf8(error.path) + ": ";
  // A line of 0 or below means no line is known, and the "line N: " part is left out.
  if (error.line > 0) text += translation.Format("line %d: ", {std::to_string(error.line)});
  return text + Shown(error.reason, translation, code_page);
}

}  // namespace rivo
