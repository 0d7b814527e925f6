/*
 * Renders a Wording in English by filling its format's marks with its values, each value itself
 * rendered the same way first, so nested wordings resolve from the innermost out.
 */
#include "platform/wording.h"

namespace rivo {

Wording Wording::Literal(std::string text) {
  Wording wording(std::move(text));
  wording.literal = true;
  return wording;
}

std::string English(const Wording& wording) {
  // A literal is returned as it stands, so a "%s" inside a name or path is never filled.
  if (wording.literal) return wording.format;
  std::vector<std::string> values;
  for (const Wording& value : wording.values)
    values.push_back(English(value));
  return FillMarks(wording.format, values);
}

std::string FillMarks(std::string_view text, std::span<const std::string> values) {
  std::string result;
  auto value = values.begin();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'd' || text[i + 1] == 's') &&
        value != values.end()) {
      result += *value++;
      // Skips the mark's letter so it is not copied as well; e.g. "%d items" with {"3"} gives "3
      // items".
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace rivo
