#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/translation.h"

namespace rivo {

// How many items a question names before it says how many more there are.
inline constexpr size_t kShortListItems = 3;

// `items` joined by `separator` for a question or message, short enough for
// the confirmation dialog: at most `shown` of them, then "and N more" (in
// the translation's words). One item left over is named rather than counted.
std::string ShortList(std::span<const std::string> items, std::string_view separator,
                      const TranslationTable& translation, size_t shown = kShortListItems);

}  // namespace rivo
