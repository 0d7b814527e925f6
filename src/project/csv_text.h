#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivo {

// A record of a comma-separated text: the line it starts on (from 1), its
// fields and, when they could not all be read, why.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
  std::string error;
};

// The records of a comma-separated text as spreadsheets write it: a
// byte-order mark at the start is passed over, a record ends at LF or CR LF,
// fields are split at ",". A field that starts with a double quote runs to
// the next lone quote and may hold ",", line breaks and "" for one quote;
// what follows its closing quote up to the next "," is taken as it is.
// Blank lines are no records. A quote left open takes the rest of the text
// into a last record that says so.
std::vector<CsvRecord> SplitCsvText(std::string_view text);

// Fields joined as one line; a field holding ",", a quote, a line break or
// blanks at its ends is quoted.
std::string JoinCsvLine(const std::vector<std::string>& fields);

}  // namespace rivo
