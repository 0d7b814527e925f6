#include "project/csv_text.h"

namespace rivo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads a text record by record, counting its lines.
class CsvScanner {
 public:
  explicit CsvScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }

  // The next record, or an empty one for a blank line.
  CsvRecord Next() {
    CsvRecord record{line_, {}, {}};
    const size_t start = at_;
    do {
      record.fields.emplace_back();
    } while (Field(record.fields.back(), record.error));
    const std::string_view taken = text_.substr(start, at_ - start);
    if (taken.find_first_not_of(" \t\r\n") == std::string_view::npos) record.fields.clear();
    return record;
  }

 private:
  // Reads one field; true when a "," ends it, false at the end of its line
  // or of the text, or when its quote is left open (`error` says so).
  bool Field(std::string& field, std::string& error) {
    if (!AtEnd() && text_[at_] == '"') {
      ++at_;
      if (!QuotedPart(field)) {
        error = "a quote is left open";
        return false;
      }
    }
    while (!AtEnd()) {
      const char c = text_[at_++];
      if (c == ',') return true;
      if (c == '\n') {
        ++line_;
        return false;
      }
      // The CR of a CR LF; a CR alone stays in the field.
      if (c == '\r' && !AtEnd() && text_[at_] == '\n') continue;
      field += c;
    }
    return false;
  }

  // The text up to the closing quote; false when there is none.
  bool QuotedPart(std::string& field) {
    while (!AtEnd()) {
      const char c = text_[at_++];
      if (c == '"') {
        if (AtEnd() || text_[at_] != '"') return true;
        ++at_;
      } else if (c == '\n') {
        ++line_;
      }
      field += c;
    }
    return false;
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> SplitCsvText(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<CsvRecord> records;
  CsvScanner scanner(text);
  while (!scanner.AtEnd()) {
    CsvRecord record = scanner.Next();
    if (!record.fields.empty()) records.push_back(std::move(record));
  }
  return records;
}

std::string JoinCsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t f = 0; f < fields.size(); ++f) {
    if (f > 0) line += ',';
    const std::string& field = fields[f];
    const bool quote = field.find_first_of(",\"\r\n") != std::string::npos ||
                       (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quote) {
      line += field;
      continue;
    }
    line += '"';
    for (char c : field) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line;
}

}  // namespace rivo
