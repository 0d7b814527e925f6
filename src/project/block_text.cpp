/*
 * Reads and writes the block notation of design files. LineSource keeps the file's lines with
 * their tabs removed and hands them out through one cursor. A BlockLines reads one block from that
 * same source, from the line after its opening line up to its "}", and records lines it cannot use
 * as notes on the source. The free functions split key lines and parse value forms. BlockWriter
 * appends CR LF–ended lines to one string and strips line breaks and tabs from values, so that
 * what it writes reads back as the same blocks.
 */
#include "project/block_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "model/value_text.h"

namespace rivo {

// Tabs are removed once here, so no reader ever sees one. Lines without a tab are left untouched.
LineSource::LineSource(std::vector<std::string> lines, std::vector<LineNote>* notes)
    : lines_(std::move(lines)), notes_(notes) {
  for (std::string& line : lines_) {
    if (line.find('\t') != std::string::npos) {
      line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
    }
  }
}

// next_ counts the lines handed out, so after this call position() is the 1-based number of this
// line. The view points into lines_.
bool LineSource::Next(std::string_view& line) {
  if (next_ >= lines_.size()) return false;
  line = lines_[next_++];
  return true;
}

namespace {

// The longest part of a line a note quotes.
constexpr size_t kMostQuoted = 40;

// A text over kMostQuoted characters shows only its start: a 50-character key shows its first 40
// characters, then "...".
std::string Quoted(std::string_view text) {
  if (text.size() <= kMostQuoted) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kMostQuoted)) + "...\"";
}

// What becomes of a line that `block` does not know.
std::string PassedOverText(std::string_view line, std::string_view block) {
  // A key line is named first, even when it appears at the top level. The checks that follow call
  // line.back(), which relies on PassOver never passing an empty line. For example, "Foo{" inside
  // Button gives "unknown block "Foo{" in Button: its lines are read as the Button's, and its "}"
  // closes the Button".
  const std::string where = block.empty() ? " at the top level" : " in " + std::string(block);
  if (auto kv = SplitKeyLine(line)) return "unknown key " + Quoted(kv->first) + where;
  if (block.empty() && IsBlockEnd(line)) return "\"}\" closes no block";
  if (line.back() != '{') return "no \"Key=value\" line" + where;
  const std::string unknown = "unknown block " + Quoted(line) + where;
  if (block.empty()) return unknown + ": its lines are read as top-level lines";
  const std::string owner = "the " + std::string(block);
  return unknown + ": its lines are read as " + owner + "'s, and its \"}\" closes " + owner;
}

}  // namespace

// Without a notes vector, notes are dropped, so readers can call this whether or not anyone
// collects them.
void LineSource::Note(size_t line, std::string text) {
  if (notes_) notes_->push_back(LineNote{line, std::move(text)});
}

// next_ is both the 1-based number of the line handed out last and, minus one, its index. A next_
// of 0 means nothing has been read yet.
void LineSource::PassOver(std::string_view block) {
  // A blank line carries nothing to miss.
  if (next_ == 0 || lines_[next_ - 1].empty()) return;
  Note(next_, PassedOverText(lines_[next_ - 1], block));
}

// The opening line is the source's position at construction, so a BlockLines must be built right
// after the source has handed out the "Name{" line. The name is that line without its "{", and it
// is used in notes.
BlockLines::BlockLines(LineSource& source) : source_(source), opening_line_(source.position()) {
  if (opening_line_ > 0) {
    const std::string& opening = source.lines()[opening_line_ - 1];
    name_ = opening.ends_with('{') ? opening.substr(0, opening.size() - 1) : opening;
  }
}

// A line starting with "}" is consumed and ends the block, so the enclosing reader carries on
// after it. The end of the file is noted against the opening line.
bool BlockLines::Next(std::string_view& line) {
  if (!source_.Next(line)) {
    source_.Note(opening_line_, name_ + "{ is not closed: the file ends inside it");
    return false;
  }
  return !IsBlockEnd(line);
}

// Lines between key lines, including the openings of nested blocks, are passed over through
// KeyLine. The lines of such nested blocks are then taken as this block's.
bool BlockLines::NextKey(std::string_view& key, std::string_view& value) {
  std::string_view line;
  while (Next(line)) {
    if (auto kv = KeyLine(line)) {
      std::tie(key, value) = *kv;
      return true;
    }
  }
  return false;
}

// The line must be the one the source handed out last, because PassOver notes that line and not
// `line`.
std::optional<std::pair<std::string_view, std::string_view>> BlockLines::KeyLine(
    std::string_view line) {
  auto kv = SplitKeyLine(line);
  if (!kv) PassOver();
  return kv;
}

FileResult CheckNoNulBytes(const std::string& path, const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find('\0') != std::string::npos) {
      return FileError{path, static_cast<int>(i + 1), "holds a NUL byte: the file is damaged"};
    }
  }
  return {};
}

// The split is at the first "=", so "A=b=c" gives "A" and "b=c", and "A=" gives an empty value.
// "=x" gives nothing.
std::optional<std::pair<std::string_view, std::string_view>> SplitKeyLine(std::string_view line) {
  size_t equals = line.find('=');
  if (equals == std::string_view::npos || equals == 0) return std::nullopt;
  return std::pair{line.substr(0, equals), line.substr(equals + 1)};
}

// For example, cutting "10,20" at ',' returns "10" and leaves "20" in text.
std::string_view CutAt(std::string_view& text, char separator) {
  size_t at = text.find(separator);
  if (at == std::string_view::npos) return {};
  std::string_view before = text.substr(0, at);
  text.remove_prefix(at + 1);
  return before;
}

int32_t ReadInt(std::string_view value) {
  return ParseLeadingInt(value);
}

int32_t ReadInt(std::string_view value, ValueRange range) {
  return range.Hold(ParseLeadingInt(value));
}

// Any nonzero leading number counts as set, so "2" reads as true.
bool ReadFlag(std::string_view value) {
  return ParseLeadingInt(value) != 0;
}

// At most 64 characters are copied to get the null-terminated string that strtod needs. strtod
// stops at the first character that is not part of a number.
float ReadReal(std::string_view value) {
  std::string text(value.substr(0, 64));
  return StoredReal(std::strtod(text.c_str(), nullptr));
}

// Even the largest float needs only 39 digits before the point, so "%.2f" always fits in 64
// characters.
std::string RealText(float value) {
  char number[64];
  std::snprintf(number, sizeof(number), "%.2f", static_cast<double>(value));
  return number;
}

// NaN becomes 0 before the clamp, and 5e12 is held at 1e9. 3.14159 is written as "3.14" and stored
// as the float nearest 3.14.
float StoredReal(double value) {
  if (std::isnan(value)) return 0.0f;
  const auto real = static_cast<float>(std::clamp(value, -kRealLimit, kRealLimit));
  // Its text read back gives the float nearest those two decimals, which
  // shows the same two decimals again: what is stored reads back as itself.
  return static_cast<float>(std::strtod(RealText(real).c_str(), nullptr));
}

Colour ReadColour(std::string_view value) {
  return ParseColour(value);
}

Rect PositionRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  x = kCoordinate.Hold(x);
  y = kCoordinate.Hold(y);
  // Each number is held before it is added. For example, x 10 with width 30 gives right 40.
  return Rect{x, y, x + kCoordinate.Hold(width), y + kCoordinate.Hold(height)};
}

// Each CutAt consumes its part, so the order matters: "10,20,30x40" gives x 10, y 20, width 30 and
// height 40, that is Rect{10, 20, 40, 60}.
Rect ReadPosition(std::string_view value) {
  const int32_t x = ReadInt(CutAt(value, ','));
  const int32_t y = ReadInt(CutAt(value, ','));
  const int32_t width = ReadInt(CutAt(value, 'x'));
  return PositionRect(x, y, width, ReadInt(value));
}

// "640x480" gives {640, 480}.
std::pair<int32_t, int32_t> ReadSize(std::string_view value) {
  int32_t width = ReadInt(CutAt(value, 'x'));
  return {width, ReadInt(value)};
}

Ipv4 ReadAddress(std::string_view value) {
  return ParseAddressText(value);
}

// "a,,b" gives "a", "" and "b". A trailing separator adds no empty part: "a," gives only "a",
// because the loop stops once the rest is empty.
std::vector<std::string_view> SplitParts(std::string_view value, char separator) {
  std::vector<std::string_view> parts;
  while (!value.empty()) {
    size_t at = value.find(separator);
    parts.push_back(value.substr(0, at));
    if (at == std::string_view::npos) break;
    value.remove_prefix(at + 1);
  }
  return parts;
}

std::vector<int32_t> ReadIndexList(std::string_view value, char separator) {
  std::vector<int32_t> numbers;
  for (std::string_view part : SplitParts(value, separator))
    numbers.push_back(ReadInt(part));
  return numbers;
}

namespace {

// Characters that no reader gives back inside a value.
constexpr std::string_view kLineBreaksAndTabs = "\r\n\t";

}  // namespace

// For example, "a,b\tc" with separators "," becomes "a bc".
std::string FieldText(std::string_view text, std::string_view separators) {
  std::string field;
  field.reserve(text.size());
  for (char c : text) {
    if (kLineBreaksAndTabs.find(c) != std::string_view::npos) continue;
    field += separators.find(c) == std::string_view::npos ? c : ' ';
  }
  return field;
}

// 24 characters hold any int64 (at most 20 with its sign), so to_chars cannot run out of room.
void BlockWriter::AppendInt(std::string& out, int64_t value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof(digits), value);
  out.append(digits, result.ptr);
}

void BlockWriter::AppendAddress(std::string& out, Ipv4 address) {
  for (int i = 0; i < 4; ++i) {
    if (i > 0) out += '.';
    AppendInt(out, address.Octet(i));
  }
}

void BlockWriter::Begin(std::string_view key) {
  text_ += key;
  text_ += '=';
}

void BlockWriter::Open(std::string_view name) {
  text_ += name;
  text_ += "{\r\n";
}

void BlockWriter::Close() {
  text_ += "}\r\n";
}

// Text without breaks or tabs is appended as it stands, without a copy.
void BlockWriter::AppendValue(std::string_view value) {
  if (value.find_first_of(kLineBreaksAndTabs) == std::string_view::npos) {
    text_ += value;
  } else {
    text_ += FieldText(value, "");
  }
}

void BlockWriter::Line(std::string_view text) {
  const size_t start = text_.size();
  AppendValue(text);
  // The check looks at the appended text, after breaks were dropped: "\n}x" becomes "}x", then "
  // x", so the row cannot close its block.
  if (text_.size() > start && text_[start] == '}') text_[start] = ' ';
  End();
}

void BlockWriter::Text(std::string_view key, std::string_view value) {
  Begin(key);
  AppendValue(value);
  End();
}

void BlockWriter::Int(std::string_view key, int64_t value) {
  Begin(key);
  AppendInt(text_, value);
  End();
}

void BlockWriter::Real(std::string_view key, float value) {
  Text(key, RealText(value));
}

void BlockWriter::Colour(std::string_view key, rivo::Colour value) {
  Begin(key);
  AppendInt(text_, RedOf(value));
  text_ += ',';
  AppendInt(text_, GreenOf(value));
  text_ += ',';
  AppendInt(text_, BlueOf(value));
  End();
}

void BlockWriter::Position(std::string_view key, const Rect& rect) {
  Begin(key);
  AppendInt(text_, rect.left);
  text_ += ',';
  AppendInt(text_, rect.top);
  text_ += ',';
  // The width and height are taken in int64 so that right minus left cannot overflow int32. This
  // reverses ReadPosition's right = x + width.
  AppendInt(text_, int64_t{rect.right} - rect.left);
  text_ += 'x';
  AppendInt(text_, int64_t{rect.bottom} - rect.top);
  End();
}

void BlockWriter::Size(std::string_view key, int32_t width, int32_t height) {
  Begin(key);
  AppendInt(text_, width);
  text_ += 'x';
  AppendInt(text_, height);
  End();
}

void BlockWriter::Address(std::string_view key, Ipv4 address) {
  Begin(key);
  AppendAddress(text_, address);
  End();
}

void BlockWriter::DropLastLineEnd() {
  // The text changes only when it ends in CR LF.
  if (text_.size() >= 2 && text_.compare(text_.size() - 2, 2, "\r\n") == 0) {
    text_.resize(text_.size() - 2);
  }
}

}  // namespace rivo
