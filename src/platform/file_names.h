#pragma once

#include <string_view>

namespace rivo {

// True when `name` names a file directly inside a folder: not empty, not
// "." or "..", no folder separator of either platform, no NUL byte ("a..b.png"
// is a plain name). Every name that comes from a file, a node or the user and is joined
// to a folder passes this test first, so nothing resolves outside that
// folder on any platform's idea of a path.
bool IsPlainFileName(std::string_view name);

// True when `text` ends with `suffix`, byte for byte (case matters).
bool EndsWith(std::string_view text, std::string_view suffix);

// True when `text` ends with `suffix`, ASCII letters of either case alike
// ("LOGO.PNG" ends with ".png").
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);

// True when `a` and `b` are the same text, ASCII letters of either case
// alike.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace rivo
