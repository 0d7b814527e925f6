#include "app/replay_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

namespace rivo {
namespace {

// Far enough outside any window to test what lies beyond its edges, near
// enough that a drag's steps never overflow.
constexpr int kCoordinateLimit = 100000;
constexpr int kMostDragMoves = 1000;
constexpr int kMostTicks = 72000;  // an hour
constexpr int kDefaultDragMoves = 12;
// A token of a script may be as long as the file: an error message quotes
// this much of it.
constexpr size_t kMostQuoted = 40;
// What an editor may put before the first line of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct MouseForm {
  std::string_view word;
  std::vector<EventType> events;  // all at the line's X Y
};

// The mouse lines of one position, and what the window receives for each.
const std::array<MouseForm, 8>& MouseForms() {
  using enum EventType;
  static const std::array<MouseForm, 8> forms = {{
      {"move", {kMouseMove}},
      {"down", {kLeftDown}},
      {"up", {kLeftUp}},
      {"click", {kLeftDown, kLeftUp}},
      // The second press arrives as the double-click itself.
      {"dclick", {kLeftDown, kLeftUp, kLeftDoubleClick, kLeftUp}},
      {"rdown", {kRightDown}},
      {"rup", {kRightUp}},
      {"rclick", {kRightDown, kRightUp}},
  }};
  return forms;
}

struct KeyName {
  std::string_view name;  // lower case
  Key key;
};

constexpr KeyName kKeyNames[] = {
    {"enter", Key::kEnter},
    {"esc", Key::kEscape},
    {"tab", Key::kTab},
    {"delete", Key::kDelete},
    {"backspace", Key::kBackspace},
    {"left", Key::kLeft},
    {"right", Key::kRight},
    {"up", Key::kUp},
    {"down", Key::kDown},
    {"home", Key::kHome},
    {"end", Key::kEnd},
    {"pageup", Key::kPageUp},
    {"pagedown", Key::kPageDown},
};

// The keys held to change others; keydown and keyup take them alone.
constexpr KeyName kModifierNames[] = {{"ctrl", Key::kControl}, {"shift", Key::kShift}};

// `text` in quotes as an error message shows it: its first kMostQuoted
// bytes and "..." when it is longer, never cutting a UTF-8 character.
std::string Quoted(std::string_view text) {
  if (text.size() <= kMostQuoted) return "'" + std::string(text) + "'";
  size_t cut = kMostQuoted;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;
  return "'" + std::string(text.substr(0, cut)) + "...'";
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at]))
      ++at;
    size_t end = at;
    while (end < line.size() && !IsBlank(line[end]))
      ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// What follows the line's first word and the blank after it; the line
// starts with that word.
std::string_view AfterFirstWord(std::string_view line) {
  size_t at = 0;
  while (at < line.size() && !IsBlank(line[at]))
    ++at;
  return at < line.size() ? line.substr(at + 1) : std::string_view();
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

bool IsWholeNumber(std::string_view word) {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

// What may follow a name at the end of a line: nothing, the drag's count
// (after its second position), or X Y and the count (after its first).
enum class After { kNothing, kCount, kPositionAndCount };

struct Modifiers {
  bool ctrl = false;
  bool shift = false;
  bool& Of(Key key) { return key == Key::kControl ? ctrl : shift; }
};

// Reads the lines one after another; the modifiers held carry over.
class ScriptReader {
 public:
  // Reads one line that is not blank or a comment; false with error() set.
  bool Read(std::string_view line, ReplayStep& step);
  const std::string& error() const { return error_; }

 private:
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }
  bool Usage(std::string_view word, std::string_view operands) {
    return Fail("usage: " + std::string(word) + " " + std::string(operands));
  }
  bool Number(std::string_view text, int low, int high, int& value);
  bool Position(std::string_view x, std::string_view y, Point& at);
  // The position starting at `words[at]`: X Y, or a name running to the
  // next word that starts with "@", or else to the end of the line less
  // what `after` leaves there: the last whole number for the count; the
  // last three words when they are numbers (X Y N), else the last two (X
  // Y). `at` moves past it.
  bool TakePosition(const std::vector<std::string_view>& words, size_t& at, After after,
                    ReplayStep::Position& position);
  // The key a name gives (a letter, digit or named key), or with
  // `modifiers_alone` also Ctrl and Shift.
  bool ReadKey(std::string_view name, bool modifiers_alone, InputEvent& key);
  InputEvent Held(InputEvent event) const {
    event.ctrl = held_.ctrl;
    event.shift = held_.shift;
    return event;
  }
  bool Drag(const std::vector<std::string_view>& words, ReplayStep& step);
  bool PressKey(std::string_view name, ReplayStep& step);
  bool KeyChange(EventType type, std::string_view name, ReplayStep& step);

  Modifiers held_;
  std::string error_;
};

bool ScriptReader::Number(std::string_view text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, value);
  if (fault == std::errc() && stop == end && value >= low && value <= high) return true;
  return Fail(Quoted(text) + " is no whole number from " + std::to_string(low) + " to " +
              std::to_string(high));
}

bool ScriptReader::Position(std::string_view x, std::string_view y, Point& at) {
  return Number(x, -kCoordinateLimit, kCoordinateLimit, at.x) &&
         Number(y, -kCoordinateLimit, kCoordinateLimit, at.y);
}

bool ScriptReader::TakePosition(const std::vector<std::string_view>& words, size_t& at,
                                After after, ReplayStep::Position& position) {
  if (at >= words.size()) return false;
  if (!words[at].starts_with('@')) {
    if (at + 1 >= words.size()) return false;
    at += 2;
    return Position(words[at - 2], words[at - 1], position.at);
  }
  size_t end = at + 1;
  while (end < words.size() && !words[end].starts_with('@'))
    ++end;
  if (end == words.size() && after == After::kCount && end - at > 1 && IsWholeNumber(words.back()))
    --end;
  if (end == words.size() && after == After::kPositionAndCount) {
    const auto number = [](std::string_view word) {
      return IsWholeNumber(word.starts_with('-') ? word.substr(1) : word);
    };
    size_t numbers = 0;
    while (numbers < 3 && end - numbers - 1 > at && number(words[end - numbers - 1]))
      ++numbers;
    if (numbers >= 2) end -= numbers;
  }
  const char* first = words[at].data() + 1;
  const char* last = words[end - 1].data() + words[end - 1].size();
  position.name.assign(first, last);
  at = end;
  return !position.name.empty() || Fail("a name follows '@'");
}

bool ScriptReader::ReadKey(std::string_view name, bool modifiers_alone, InputEvent& key) {
  const std::string lower = Lower(name);
  key.character = 0;
  if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) {
    key.key = Key::kCharacter;
    key.character = static_cast<char>(std::toupper(static_cast<unsigned char>(lower[0])));
    return true;
  }
  for (const KeyName& named : kKeyNames) {
    if (named.name == lower) {
      key.key = named.key;
      return true;
    }
  }
  int function = 0;
  const std::string_view digits = std::string_view(lower).substr(std::min<size_t>(1, lower.size()));
  if (lower.size() > 1 && lower[0] == 'f' &&
      std::from_chars(digits.data(), digits.data() + digits.size(), function).ptr ==
          digits.data() + digits.size() &&
      function >= 1 && function <= 12) {
    key.key = static_cast<Key>(static_cast<int>(Key::kF1) + function - 1);
    return true;
  }
  for (const KeyName& modifier : kModifierNames) {
    if (modifier.name != lower) continue;
    if (!modifiers_alone) return Fail("hold " + std::string(name) + " with keydown and keyup");
    key.key = modifier.key;
    return true;
  }
  return Fail("unknown key " + Quoted(name));
}

bool ScriptReader::Drag(const std::vector<std::string_view>& words, ReplayStep& step) {
  size_t at = 1;
  int moves = kDefaultDragMoves;
  const bool read = TakePosition(words, at, After::kPositionAndCount, step.from) &&
                    TakePosition(words, at, After::kCount, step.to) &&
                    (at == words.size() ||
                     (at + 1 == words.size() && Number(words[at], 1, kMostDragMoves, moves)));
  if (!read) return error_.empty() ? Usage(words[0], "X1 Y1 X2 Y2 [N]") : false;
  step.moves = moves;
  step.events.push_back(Held(MouseEvent(EventType::kLeftDown, {})));
  for (int i = 1; i <= moves; ++i)
    step.events.push_back(Held(MouseEvent(EventType::kMouseMove, {})));
  step.events.push_back(Held(MouseEvent(EventType::kLeftUp, {})));
  if (!HasNames(step)) PlaceMouseEvents(step, step.from.at, step.to.at);
  return true;
}

bool ScriptReader::PressKey(std::string_view name, ReplayStep& step) {
  // "ctrl+shift+Left": the modifiers go down first and up last, as the
  // fingers do; one held already by keydown stays held.
  std::vector<Key> pressed;
  for (size_t plus = name.find('+'); plus != std::string_view::npos && plus + 1 < name.size();
       plus = name.find('+')) {
    const std::string prefix = Lower(name.substr(0, plus));
    const auto modifier = std::ranges::find(kModifierNames, prefix, &KeyName::name);
    if (modifier == std::end(kModifierNames)) break;
    name.remove_prefix(plus + 1);
    if (held_.Of(modifier->key) || std::ranges::find(pressed, modifier->key) != pressed.end())
      continue;
    held_.Of(modifier->key) = true;
    pressed.push_back(modifier->key);
    InputEvent down = Held(InputEvent{});
    down.type = EventType::kKeyDown;
    down.key = modifier->key;
    step.events.push_back(down);
  }
  InputEvent key;
  const bool read = ReadKey(name, false, key);
  if (read) {
    key = Held(key);
    key.type = EventType::kKeyDown;
    step.events.push_back(key);
    key.type = EventType::kKeyUp;
    step.events.push_back(key);
  }
  for (auto modifier = pressed.rbegin(); modifier != pressed.rend(); ++modifier) {
    held_.Of(*modifier) = false;
    InputEvent up = Held(InputEvent{});
    up.type = EventType::kKeyUp;
    up.key = *modifier;
    step.events.push_back(up);
  }
  return read;
}

bool ScriptReader::KeyChange(EventType type, std::string_view name, ReplayStep& step) {
  InputEvent key;
  if (!ReadKey(name, true, key)) return false;
  // A modifier's own event already shows it held when it goes down, and
  // no longer when it comes up.
  if (key.key == Key::kControl || key.key == Key::kShift)
    held_.Of(key.key) = type == EventType::kKeyDown;
  key = Held(key);
  key.type = type;
  step.events.push_back(key);
  return true;
}

bool ScriptReader::Read(std::string_view line, ReplayStep& step) {
  const std::vector<std::string_view> words = Words(line);
  const std::string word = Lower(words[0]);
  step.kind = ReplayStep::Kind::kEvents;
  for (const MouseForm& form : MouseForms()) {
    if (form.word != word) continue;
    size_t at = 1;
    if (!TakePosition(words, at, After::kNothing, step.from) || at != words.size())
      return error_.empty() ? Usage(word, "X Y") : false;
    for (EventType type : form.events)
      step.events.push_back(Held(MouseEvent(type, step.from.at)));
    return true;
  }
  if (word == "drag") return Drag(words, step);
  if (word == "key" || word == "keydown" || word == "keyup") {
    if (words.size() != 2) return Usage(word, "NAME");
    if (word == "key") return PressKey(words[1], step);
    return KeyChange(word == "keydown" ? EventType::kKeyDown : EventType::kKeyUp, words[1], step);
  }
  if (word == "type") {
    InputEvent text;
    text.type = EventType::kText;
    text.text = std::string(AfterFirstWord(line));
    if (text.text.empty()) return Usage(word, "TEXT");
    step.events.push_back(Held(text));
    return true;
  }
  if (word == "tick") {
    step.kind = ReplayStep::Kind::kTicks;
    step.count = 1;
    if (words.size() > 2) return Usage(word, "[N]");
    return words.size() == 1 || Number(words[1], 1, kMostTicks, step.count);
  }
  if (word == "shot" || word == "save" || word == "targets") {
    step.kind = word == "shot"   ? ReplayStep::Kind::kShot
                : word == "save" ? ReplayStep::Kind::kSave
                                 : ReplayStep::Kind::kTargets;
    step.file = std::string(Trimmed(AfterFirstWord(line)));
    return !step.file.empty() || Usage(word, "FILE");
  }
  return Fail("unknown event " + Quoted(words[0]));
}

}  // namespace

bool HasNames(const ReplayStep& step) {
  return !step.from.name.empty() || !step.to.name.empty();
}

void PlaceMouseEvents(ReplayStep& step, Point from, Point to) {
  if (step.moves == 0) {
    for (InputEvent& event : step.events)
      event.position = from;
    return;
  }
  for (size_t i = 0; i < step.events.size(); ++i) {
    const int step_of = std::min(static_cast<int>(i), step.moves);
    step.events[i].position = Point{from.x + (to.x - from.x) * step_of / step.moves,
                                    from.y + (to.y - from.y) * step_of / step.moves};
  }
  step.events.back().position = to;
}

ReplayScript ParseReplayScript(const std::vector<std::string>& lines) {
  ReplayScript script;
  ScriptReader reader;
  for (size_t i = 0; i < lines.size(); ++i) {
    // What follows the event's words (typed text) keeps its blanks.
    std::string_view line = lines[i];
    if (i == 0 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    while (!line.empty() && IsBlank(line.front()))
      line.remove_prefix(1);
    if (Trimmed(line).empty() || line.front() == '#') continue;
    ReplayStep step;
    step.line = static_cast<int>(i + 1);
    if (!reader.Read(line, step)) {
      script.steps.clear();
      script.error_line = step.line;
      script.error = reader.error();
      return script;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace rivo
