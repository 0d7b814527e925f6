#pragma once

#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/painter.h"
#include "platform/targets.h"

namespace rivo {

// One piece of the text entry dialog that stands beside the right panel: the
// colour picker, a list picker or the command table. The dialog decides
// where the piece goes, routes the events to it and asks it for its result.
class EditPiece {
 public:
  virtual ~EditPiece() = default;

  // The size the piece takes when the window leaves it `usable_height`.
  virtual Size SizeWithin(int usable_height) const = 0;
  virtual void Place(const Rect& area) = 0;
  virtual void Paint(Painter& painter, const FontStyle& font) const = 0;
  // A left-button release inside the piece's area; new text for the
  // dialog's field (UTF-8) when the click gives one. A click only chooses:
  // OK or Enter takes the choice, Esc or Cancel leaves the value as it was.
  virtual std::optional<std::string> Click(Point at) = 0;
  // A key or typed text; false when the piece leaves it to the dialog.
  virtual bool OnKey(const InputEvent& /*event*/) { return false; }
  // Whether the dialog's own field over the edited row stays in view and
  // gives the result.
  virtual bool KeepsField() const { return false; }
  // Whether the dialog puts its OK and Cancel buttons under the piece: a
  // list has no field to type Enter in, and a mouse alone must confirm it.
  virtual bool WantsButtons() const { return false; }
  // On OK: writes what the piece edited, and sets `text` (bytes of the code
  // page) where the piece answers for it.
  virtual void Commit(std::string& /*text*/) {}
  // Its rows in view as event scripts name them ("list:").
  virtual void ListTargets(TargetList& /*list*/) const {}
};

}  // namespace rivo
