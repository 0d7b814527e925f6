#pragma once

#include <string>

#include "platform/host.h"
#include "platform/painter.h"

namespace rivo {

// A one-line text field: UTF-8 text with a caret, limited in characters,
// optionally digits only or masked. Ctrl+A selects the whole text, which
// what is typed next replaces and Backspace or Delete clears.
class LineEdit {
 public:
  size_t max_characters = 1000;
  bool digits_only = false;
  bool masked = false;

  void SetText(const std::string& utf8);
  const std::string& text() const { return text_; }
  size_t caret() const { return caret_; }
  bool all_selected() const { return all_selected_; }

  // Handles typed text and editing keys; true when the event was taken.
  bool OnEvent(const InputEvent& event);

  // Paints the field in `rect`: text in `colour` on `background`, caret shown.
  void Paint(Painter& painter, const Rect& rect, const FontStyle& font, Colour colour,
             Colour background) const;

 private:
  std::string Shown() const;
  size_t Characters() const;
  void Type(const std::string& utf8);
  bool OnKey(const InputEvent& event);
  // A key while the whole text is selected; false when the key does not
  // act on the selection.
  bool OnKeyWithAllSelected(const InputEvent& event);

  std::string text_;
  size_t caret_ = 0;  // byte offset, on a character boundary
  bool all_selected_ = false;
};

}  // namespace rivo
