#pragma once

#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/painter.h"

namespace rivo {

// What a click on a piece asks of the text entry dialog around it.
struct PieceClick {
  enum class Then { kStay, kAnswerOk };
  Then then = Then::kStay;
  // New text for the dialog's field, UTF-8.
  std::optional<std::string> field_text;
};

// One piece of the text entry dialog that stands beside the right panel: the
// colour picker, a list picker or the command table. The dialog decides
// where the piece goes, routes the events to it and asks it for its result.
class EditPiece {
 public:
  virtual ~EditPiece() = default;

  // The size the piece takes when the window leaves it `usable_height`.
  virtual Size SizeWithin(int usable_height) const = 0;
  virtual void Place(const Rect& area) = 0;
  virtual void Paint(Painter& painter, const FontSpec& font) const = 0;
  // A left-button release inside the piece's area.
  virtual PieceClick Click(Point at) = 0;
  // A key or typed text; false when the piece leaves it to the dialog.
  virtual bool OnKey(const InputEvent& /*event*/) { return false; }
  // Whether the dialog's own field over the edited row stays in view and
  // gives the result.
  virtual bool KeepsField() const { return false; }
  // On OK: writes what the piece edited, and sets `text` (bytes of the code
  // page) where the piece answers for it.
  virtual void Commit(std::string& /*text*/) {}
};

}  // namespace rivo
