#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivo {

// The lines of a comma-separated table, as spreadsheets write them: fields
// split at "," outside double quotes; a quoted field may hold "," and ""
// for one quote. Nothing, with the reason, for a quote left open.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line, std::string* error);

// Fields joined as one line; a field holding ",", a quote or blanks at its
// ends is quoted.
std::string JoinCsvLine(const std::vector<std::string>& fields);

}  // namespace rivo
