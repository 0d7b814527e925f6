/*
 * Joins names for a message, naming a few and counting the rest.
 */
#include "model/short_list.h"

namespace rivo {

std::string ShortList(std::span<const std::string> items, std::string_view separator,
                      const TranslationTable& translation, size_t shown) {
  // With shown 3, four items are all named. Five items name three, then add "and 2 more".
  const size_t named = items.size() <= shown + 1 ? items.size() : shown;
  std::string list;
  for (size_t i = 0; i < named; ++i) {
    if (i > 0) list += separator;
    list += items[i];
  }
  if (named == items.size()) return list;
  return translation.Format("%s and %d more", {list, std::to_string(items.size() - named)});
}

}  // namespace rivo
