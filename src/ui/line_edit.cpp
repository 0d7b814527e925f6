/*
 * Keeps UTF-8 text and a byte caret that always sits on a character boundary, found by skipping
 * continuation bytes. Type is the one way text comes in, both for typed events and for SetText, so
 * character filtering and the length limit apply there. OnEvent handles Ctrl+A first, then keys
 * that act on a whole selection, then ordinary editing keys. Paint draws either the selection
 * inverted or the text with a caret line.
 */
#include "ui/line_edit.h"

#include <algorithm>

namespace rivo {
namespace {

bool IsContinuation(char c) {
  // Continuation bytes of a multi-byte UTF-8 sequence have the top bits 10.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CountCharacters(const std::string& text) {
  // Only lead bytes are counted, so "é" (two bytes) counts as one character.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

}  // namespace

void LineEdit::SetText(const std::string& utf8) {
  text_.clear();
  caret_ = 0;
  all_selected_ = false;
  // Typing the text keeps the limits of the mode.
  const bool digits = digits_only;
  // digits_only is lifted for this call alone, so stored text with other characters still loads
  // into a digit field; control characters and max_characters still apply.
  digits_only = false;
  Type(utf8);
  digits_only = digits;
}

size_t LineEdit::Characters() const {
  return CountCharacters(text_);
}

bool LineEdit::OnEvent(const InputEvent& event) {
  if (event.type == EventType::kText) {
    Type(event.text);
    return true;
  }
  if (event.type != EventType::kKeyDown) return false;
  if (event.key == Key::kCharacter && event.character == 'A' && event.ctrl) {
    // On empty text Ctrl+A selects nothing, but the caret still moves to the end.
    all_selected_ = !text_.empty();
    caret_ = text_.size();
    return true;
  }
  if (all_selected_ && OnKeyWithAllSelected(event)) return true;
  return OnKey(event);
}

void LineEdit::Type(const std::string& utf8) {
  size_t at = 0;
  while (at < utf8.size()) {
    size_t end = at + 1;
    // One character is a lead byte and the continuation bytes after it.
    while (end < utf8.size() && IsContinuation(utf8[end]))
      ++end;
    const std::string character = utf8.substr(at, end - at);
    at = end;
    // In digit mode only single ASCII digits pass; every other character is skipped.
    if (digits_only && !(character.size() == 1 && character[0] >= '0' && character[0] <= '9')) {
      continue;
    }
    // Control characters below 0x20, such as tab or newline, are dropped.
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20) continue;
    // The first character taken replaces a selected text.
    if (all_selected_) {
      text_.clear();
      caret_ = 0;
      all_selected_ = false;
    }
    // At the limit the rest of the input is discarded.
    if (Characters() >= max_characters) break;
    text_.insert(caret_, character);
    caret_ += character.size();
  }
}

bool LineEdit::OnKeyWithAllSelected(const InputEvent& event) {
  switch (event.key) {
    case Key::kBackspace:
    case Key::kDelete:
      text_.clear();
      caret_ = 0;
      break;
    case Key::kLeft:
    case Key::kHome:
      caret_ = 0;
      break;
    case Key::kRight:
    case Key::kEnd:
      caret_ = text_.size();
      break;
    default:
      return false;
  }
  // Any key handled here ends the selection; other keys fall through to OnKey and leave the
  // selection set.
  all_selected_ = false;
  return true;
}

bool LineEdit::OnKey(const InputEvent& event) {
  switch (event.key) {
    case Key::kBackspace:
      if (caret_ > 0) {
        size_t start = caret_ - 1;
        // Steps back over continuation bytes to the lead byte, so Backspace removes a whole
        // character.
        while (start > 0 && IsContinuation(text_[start]))
          --start;
        text_.erase(start, caret_ - start);
        caret_ = start;
      }
      return true;
    case Key::kDelete:
      if (caret_ < text_.size()) {
        size_t end = caret_ + 1;
        while (end < text_.size() && IsContinuation(text_[end]))
          ++end;
        text_.erase(caret_, end - caret_);
      }
      return true;
    case Key::kLeft:
      // The pre-decrement moves left until the caret lands on a lead byte.
      while (caret_ > 0 && IsContinuation(text_[--caret_])) {
      }
      return true;
    case Key::kRight:
      if (caret_ < text_.size()) {
        ++caret_;
        while (caret_ < text_.size() && IsContinuation(text_[caret_]))
          ++caret_;
      }
      return true;
    case Key::kHome:
      caret_ = 0;
      return true;
    case Key::kEnd:
      caret_ = text_.size();
      return true;
    default:
      return false;
  }
}

std::string LineEdit::Shown() const {
  // Masking shows one star per character, not per byte.
  return masked ? std::string(Characters(), '*') : text_;
}

void LineEdit::Paint(Painter& painter, const Rect& rect, const FontStyle& font, Colour colour,
                     Colour background) const {
  painter.FillRect(rect, background);
  PainterStateSaver saved(painter);
  painter.ClipTo(rect);
  const std::string shown = Shown();
  const int top = rect.top + (rect.Height() - font.height) / 2;
  if (all_selected_) {
    // A selected text shows inverted, in the field's colours swapped.
    const int width = painter.MeasureText(shown, font).width;
    painter.FillRect(Rect{rect.left + 2, top, rect.left + 2 + width, top + font.height}, colour);
    painter.Text(shown, Point{rect.left + 2, top}, TextAnchor::kLeftTop, font, background);
    return;
  }
  painter.Text(shown, Point{rect.left + 2, top}, TextAnchor::kLeftTop, font, colour);
  const std::string before =
      masked ? std::string(CountCharacters(text_.substr(0, caret_)), '*') : text_.substr(0, caret_);
  const int x = rect.left + 2 + painter.MeasureText(before, font).width;
  painter.Line(Point{x, top}, Point{x, top + font.height - 1}, colour);
}

}  // namespace rivo
