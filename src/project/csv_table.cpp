/*
 * Maps CSV records onto a fixed list of columns and checks their fields. A layout gives the field
 * index of each column: TableOrder takes the columns' own order, and HeaderLayout takes the order
 * of a header row. CsvRow reads a column's field as text, as a number or as a "|"-separated list.
 * A failed check calls Refuse, which keeps only the first reason, and a value is still returned so
 * that the rest of the row can be read.
 */
#include "project/csv_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "model/field_rules.h"
#include "platform/file_names.h"
#include "project/block_text.h"

namespace rivo {
namespace {

// Only spaces are trimmed: "  Name " gives "Name", and a field of spaces gives "".
std::string_view WithoutBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The column a header field names, or nothing.
std::optional<size_t> ColumnNamed(std::string_view field, const std::vector<CsvColumn>& columns) {
  const std::string_view name = WithoutBlanks(field);
  for (size_t c = 0; c < columns.size(); ++c) {
    // The names are compared without regard to case, and the first column that matches wins.
    if (EqualsIgnoringCase(name, columns[c].name)) return c;
  }
  return std::nullopt;
}

// Why no text of the design can hold `c`; empty when it may. A tab may: the
// writer drops it, as from every value.
Wording ControlCharacter(char c) {
  // Line breaks and NUL get their own wording. Other bytes below 0x20, and 0x7F, are named by
  // code, so 0x1B gives "the control character 0x1B". Bytes of 0x80 and above pass, since they may
  // be UTF-8.
  if (c == '\n' || c == '\r') return "a line break (the design file keeps a record to a line)";
  if (c == '\0') return "a NUL byte";
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= 0x20 && byte != 0x7F) || c == '\t') return {};
  char code[8];
  std::snprintf(code, sizeof(code), "0x%02X", byte);
  return Wording("the control character %s", {Wording::Literal(code)});
}

}  // namespace

// Column c is field c, and every row must have exactly columns.size() fields.
CsvLayout TableOrder(const std::vector<CsvColumn>& columns) {
  CsvLayout layout;
  for (size_t c = 0; c < columns.size(); ++c)
    layout.field_of.push_back(c);
  layout.fields = columns.size();
  return layout;
}

bool IsHeader(const CsvRecord& record, const std::vector<CsvColumn>& columns) {
  // One field that names a column is enough to treat the record as a header.
  return std::any_of(record.fields.begin(), record.fields.end(), [&columns](const std::string& f) {
    return ColumnNamed(f, columns).has_value();
  });
}

// The header's width becomes the width every row must have. With the header "Id,Name" and the
// columns Name, Id and an optional Note, field_of is {1, 0, none}. An unknown name, a repeated
// name or a missing required column refuses the whole header.
std::optional<CsvLayout> HeaderLayout(const CsvRecord& header,
                                      const std::vector<CsvColumn>& columns, Wording& error) {
  CsvLayout layout;
  layout.field_of.resize(columns.size());
  layout.fields = header.fields.size();
  for (size_t f = 0; f < header.fields.size(); ++f) {
    const std::optional<size_t> column = ColumnNamed(header.fields[f], columns);
    if (!column) {
      error = Wording("no column is called %s", {Quoted(header.fields[f])});
      return std::nullopt;
    }
    // field_of holds optionals, so a column already set at field 0 still counts as a repeat.
    if (layout.field_of[*column]) {
      error = Wording("the column %s comes twice", {Quoted(columns[*column].name)});
      return std::nullopt;
    }
    layout.field_of[*column] = f;
  }
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].need == ColumnNeed::kRequired && !layout.field_of[c]) {
      error = Wording("the header lacks the column %s", {Quoted(columns[c].name)});
      return std::nullopt;
    }
  }
  return layout;
}

Wording RowProblem(const CsvRecord& record, const CsvLayout& layout) {
  // The record's own parse error comes before any check of its width.
  if (!record.error.empty()) return record.error;
  if (record.fields.size() == layout.fields) return {};
  return Wording("a row has %d fields, this one %d",
                 {Wording::Literal(std::to_string(layout.fields)),
                  Wording::Literal(std::to_string(record.fields.size()))});
}

Wording Quoted(std::string_view text) {
  return Wording::Literal("\"" + std::string(text) + "\"");
}

std::optional<int64_t> WholeNumber(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12a", " 12", "+5", "" and values beyond int64 all give
  // nothing.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

CsvRow::CsvRow(const CsvRecord& record, const CsvLayout& layout,
               const std::vector<CsvColumn>& columns)
    : fields_(record.fields), layout_(layout), columns_(columns), line_(record.line) {}

void CsvRow::Refuse(Wording reason) {
  // Only the first reason is kept. Later ones are dropped.
  if (!refused()) reason_ = std::move(reason);
}

std::string_view CsvRow::Field(size_t column) const {
  // A column the row does not have reads as empty.
  return Has(column) ? std::string_view(fields_[*layout_.field_of[column]]) : std::string_view();
}

// The checks run in order, each one calling Refuse. The converted text is returned even when the
// row is refused, and nullopt only when the column is absent.
std::optional<std::string> CsvRow::Text(size_t column, const TextRule& rule,
                                        const CodePage& code_page) {
  if (!Has(column)) return std::nullopt;
  const Wording column_name = Wording::Literal(std::string(columns_[column].name));
  const std::string_view field = Field(column);
  for (char c : field) {
    if (Wording control = ControlCharacter(c); !control.format.empty()) {
      Refuse(Wording("a %s cannot hold %s", {column_name, std::move(control)}));
      break;
    }
  }
  // Tabs and line breaks are dropped before the later checks, so a tab passes and disappears.
  const std::string cleaned = FieldText(field, "");
  if (const std::string found = RefusedCharacters(cleaned, rule.refused); !found.empty()) {
    Refuse(Wording("a %s cannot hold %s (%s)",
                   {column_name, Quoted(found), std::string(rule.why)}));
  }
  const std::string unconvertible = code_page.FirstUnconvertible(cleaned);
  if (unconvertible.size() == 1) {
    // A byte alone: it starts no UTF-8 character.
    Refuse(Wording("a %s is no UTF-8 text (save the file as \"CSV UTF-8\")", {column_name}));
  } else if (!unconvertible.empty()) {
    Refuse(Wording("a %s cannot hold %s (the code page %s has no such character)",
                   {column_name, Quoted(unconvertible), Wording::Literal(code_page.name())}));
  }
  return code_page.FromUtf8(cleaned);
}

// The range is inclusive. On failure, low is returned so the caller still has a value: with low 1
// and high 8, "9" is refused and gives 1.
std::optional<int64_t> CsvRow::Number(size_t column, int64_t low, int64_t high) {
  if (!Has(column)) return std::nullopt;
  const auto value = WholeNumber(Field(column));
  if (!value || *value < low || *value > high) {
    Refuse(Wording("%s must be %d to %d", {Wording::Literal(std::string(columns_[column].name)),
                                           Wording::Literal(std::to_string(low)),
                                           Wording::Literal(std::to_string(high))}));
    return low;
  }
  return *value;
}

// Here high is exclusive, unlike in Number. With a range of 0 to 10, "1|x|3" refuses "no <what> x"
// and returns {1, 3}. An empty field gives an empty list.
std::optional<std::vector<int64_t>> CsvRow::Numbers(size_t column, int64_t low, int64_t high,
                                                    const char* what) {
  if (!Has(column)) return std::nullopt;
  std::vector<int64_t> numbers;
  for (std::string_view part : SplitParts(Field(column), '|')) {
    const auto value = WholeNumber(part);
    if (!value || *value < low || *value >= high) {
      Refuse(Wording("no %s %s", {std::string(what), Wording::Literal(std::string(part))}));
    } else {
      numbers.push_back(*value);
    }
  }
  return numbers;
}

}  // namespace rivo
