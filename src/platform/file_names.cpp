/*
 * Checks names on their raw bytes: whether a name can be joined to a folder without leaving it,
 * and suffix or equality tests that can fold letter case through std::tolower.
 */
#include "platform/file_names.h"

#include <algorithm>
#include <cctype>

namespace rivo {

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length of 3 keeps the NUL byte in the set of characters searched for.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // With equal sizes, ending with `b` means being `b`.
  return a.size() == b.size() && EndsWithIgnoringCase(a, b);
}

}  // namespace rivo
