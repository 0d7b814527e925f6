#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/wording.h"
#include "project/csv_text.h"

namespace rivo {

// The rows of a table kept in a comma-separated file: which field holds
// which column, and the checks every field passes before it goes into the
// design, so that nothing a file supplies can make a save that the
// project reader refuses or reads back otherwise.

// A column as the header line names it (the export's name, in any case).
enum class ColumnNeed { kRequired, kOptional };
struct CsvColumn {
  std::string_view name;
  ColumnNeed need;
};

// Where each column of a table is in the rows of a file.
struct CsvLayout {
  std::vector<std::optional<size_t>> field_of;  // by column; nothing: the file lacks it
  size_t fields = 0;                            // in every row
};

// A file without a header line has every column, in the table's order (the
// export's).
CsvLayout TableOrder(const std::vector<CsvColumn>& columns);

// Whether a file's first record is its header line: one of its fields
// names a column (any case, blanks around it aside).
bool IsHeader(const CsvRecord& record, const std::vector<CsvColumn>& columns);

// The layout a header line gives; nothing, with `error` saying why, for a
// field that names no column or a column named before, or a header that
// lacks a required column.
std::optional<CsvLayout> HeaderLayout(const CsvRecord& header,
                                      const std::vector<CsvColumn>& columns, Wording& error);

// Why a record cannot be read as a row of `layout` (a quote left open, too
// many or too few fields); empty when it can.
Wording RowProblem(const CsvRecord& record, const CsvLayout& layout);

// What a text field cannot hold besides what no text of the design holds,
// and why.
struct TextRule {
  std::string_view refused;  // as in refused:: of model/field_rules.h
  std::string_view why;
};

// `text` in double quotes, the way refusals name what they refuse: a
// literal value of their wording.
Wording Quoted(std::string_view text);

// A row being read: its fields by column and, once one is refused, why.
// Every reading gives nothing for a column the file lacks.
class CsvRow {
 public:
  CsvRow(const CsvRecord& record, const CsvLayout& layout, const std::vector<CsvColumn>& columns);

  int line() const { return line_; }
  bool refused() const { return !reason_.format.empty(); }
  const Wording& reason() const { return reason_; }
  // Keeps the first reason.
  void Refuse(Wording reason);

  bool Has(size_t column) const { return layout_.field_of[column].has_value(); }
  // The field as the file has it; "" for a column the file lacks.
  std::string_view Field(size_t column) const;

  // The field as code page text, cleaned as the design file's writer
  // cleans every value (tabs dropped), so it matches what a saved design
  // holds. Refused when it holds a line break, another control character,
  // a character of `rule`, a character the code page has no place for, or
  // is no UTF-8.
  std::optional<std::string> Text(size_t column, const TextRule& rule, const CodePage& code_page);
  // A whole decimal number of the field within [low, high].
  std::optional<int64_t> Number(size_t column, int64_t low, int64_t high);
  // The "|"-separated numbers of the field, each within [low, high); what
  // lies beyond is named by `what`.
  std::optional<std::vector<int64_t>> Numbers(size_t column, int64_t low, int64_t high,
                                              const char* what);

 private:
  const std::vector<std::string>& fields_;
  const CsvLayout& layout_;
  const std::vector<CsvColumn>& columns_;
  int line_;
  Wording reason_;
};

// A whole decimal number, nothing else.
std::optional<int64_t> WholeNumber(std::string_view text);

}  // namespace rivo
