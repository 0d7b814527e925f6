#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/value_limits.h"
#include "platform/file_result.h"
#include "platform/geometry.h"

namespace rivo {

// The block notation of design files: lines of "Name{" opening a block, "}"
// closing the innermost one and "Key=value" lines in between. Readers take
// every line with its tabs removed; writers end every line with CR LF.

// A line of a file that its reader passed over, or could not take as it
// stands, and why: `check` lists them, so that a misspelt key or a block
// the file leaves open does not go unseen.
struct LineNote {
  size_t line = 0;  // from 1
  std::string text;
};

// The lines of a file, handed out one by one with their tabs removed.
class LineSource {
 public:
  // `notes`, when given, receives what the readers pass over.
  explicit LineSource(std::vector<std::string> lines, std::vector<LineNote>* notes = nullptr);

  // The next line, or false at the end of the file.
  bool Next(std::string_view& line);
  // The number of the line handed out last, from 1.
  size_t position() const { return next_; }
  const std::vector<std::string>& lines() const { return lines_; }
  void Rewind() { next_ = 0; }

  void Note(size_t line, std::string text);
  // Notes the line handed out last as one that `block` (empty: the top
  // level of the file) does not know, saying how it was taken.
  void PassOver(std::string_view block);

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  std::vector<LineNote>* notes_ = nullptr;
};

// The lines of one block, from the line after its opening line (the line
// the source handed out last) to its closing line. The end of the file
// inside the block is noted: the file left the block open.
class BlockLines {
 public:
  explicit BlockLines(LineSource& source);

  // The next line of the block; false at its closing line or the file's end.
  bool Next(std::string_view& line);
  // The next "Key=value" line of the block, the lines between passed over.
  bool NextKey(std::string_view& key, std::string_view& value);
  // `line` of the block split as a key line; nothing, and the line passed
  // over, when it is none.
  std::optional<std::pair<std::string_view, std::string_view>> KeyLine(std::string_view line);
  // Notes the line handed out last as one this block does not know: an
  // unknown key, or a block it does not hold, whose lines are then taken as
  // this block's and whose "}" closes this block.
  void PassOver() { source_.PassOver(name_); }
  // The number of the block's opening line.
  size_t opening_line() const { return opening_line_; }

 private:
  LineSource& source_;
  std::string name_;
  size_t opening_line_ = 0;
};

// Fails, naming the first line of `path` that holds a NUL byte: no text a
// user or a node typed holds one, so such a line comes from a damaged file
// or a file that is no text at all, and reading on would take half a design
// for the whole.
FileResult CheckNoNulBytes(const std::string& path, const std::vector<std::string>& lines);

// True when the line closes a block (its first character is "}").
inline bool IsBlockEnd(std::string_view line) {
  return !line.empty() && line[0] == '}';
}

// True when the line is exactly `name` followed by "{".
inline bool IsBlockStart(std::string_view line, std::string_view name) {
  return line.size() == name.size() + 1 && line.back() == '{' &&
         line.substr(0, name.size()) == name;
}

// Splits "Key=value" at the first "="; nothing for a line without "=" or
// with an empty key.
std::optional<std::pair<std::string_view, std::string_view>> SplitKeyLine(std::string_view line);

// Cuts `text` at the first `separator`: returns the part before it and keeps
// the rest in `text`; without the separator returns "" and keeps all of
// `text`. Colours, positions and sizes are read part by part this way.
std::string_view CutAt(std::string_view& text, char separator);

// Value forms.
int32_t ReadInt(std::string_view value);
// An integer held within `range`, the range of its value in the property
// panel.
int32_t ReadInt(std::string_view value, ValueRange range);
bool ReadFlag(std::string_view value);
// The largest magnitude of a real in a file: larger ones are held there, so
// later arithmetic stays finite.
inline constexpr double kRealLimit = 1e9;
// C-library conversion of a real, kept as StoredReal keeps it.
float ReadReal(std::string_view value);
// A real as a file keeps it: "nan" as 0, held within +-kRealLimit, and then
// the value whose written text (RealText) reads back as itself, so that
// save, load, save gives the same bytes.
float StoredReal(double value);
// A real as it is written: "%.2f".
std::string RealText(float value);
Colour ReadColour(std::string_view value);
// "x,y,wxh" into left, top, right = x + width, bottom = y + height, each
// number held within kCoordinate first.
Rect ReadPosition(std::string_view value);
// The rectangle of a position's four numbers, as ReadPosition makes it.
Rect PositionRect(int32_t x, int32_t y, int32_t width, int32_t height);
// "WxH".
std::pair<int32_t, int32_t> ReadSize(std::string_view value);
Ipv4 ReadAddress(std::string_view value);
// The parts of a list joined by `separator` ("" gives no parts).
std::vector<std::string_view> SplitParts(std::string_view value, char separator);

// Numbers joined by `separator`; each part read as an integer.
std::vector<int32_t> ReadIndexList(std::string_view value, char separator = ',');

// A text as one field of a line that its reader cuts at `separators`: each
// separator becomes a space, so the field reads back as one field, the same
// text. Line breaks and tabs go too, as in every written value.
std::string FieldText(std::string_view text, std::string_view separators);

// Builds the text of a design file. Whatever a user or a node typed into a
// value, the file keeps its blocks: no written value holds a line break or a
// tab (a reader would never give them back), and a row never starts with
// the "}" that would close its block.
class BlockWriter {
 public:
  void Open(std::string_view name);
  void Close();
  // A row of a block whose reader takes its lines whole ("InNodes", ...).
  void Line(std::string_view text);
  void Text(std::string_view key, std::string_view value);
  void Int(std::string_view key, int64_t value);
  void Real(std::string_view key, float value);  // "%.2f"
  void Colour(std::string_view key, rivo::Colour value);
  void Position(std::string_view key, const Rect& rect);  // "x,y,wxh"
  void Size(std::string_view key, int32_t width, int32_t height);
  void Address(std::string_view key, Ipv4 address);

  // Pieces for hand-built lines.
  static void AppendInt(std::string& out, int64_t value);
  static void AppendAddress(std::string& out, Ipv4 address);

  const std::string& text() const { return text_; }
  std::string Take() { return std::move(text_); }
  // The text without the CR LF of its last line (the project file's last line).
  void DropLastLineEnd();

 private:
  void Begin(std::string_view key);
  void AppendValue(std::string_view value);
  void End() { text_ += "\r\n"; }
  std::string text_;
};

}  // namespace rivo
