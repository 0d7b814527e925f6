#pragma once

#include <optional>

#include "ui/edit_piece.h"

namespace rivo {

// The colour picker: hues across, from full colour at the top to black at
// the bottom, with a grey strip at the right. A click takes the colour
// painted under the mouse, shows it as a swatch left of the edited row and
// puts it into the dialog's field as "red,green,blue".
class ColourPicker : public EditPiece {
 public:
  static constexpr Size kSize{300, 255};

  explicit ColourPicker(const Rect& row) : row_(row) {}

  // The colour painted at a point of the picker, relative to its top left.
  static Colour ColourAt(int x, int y);

  Size SizeWithin(int /*usable_height*/) const override { return kSize; }
  void Place(const Rect& area) override { area_ = area; }
  void Paint(Painter& painter, const FontStyle& font) const override;
  std::optional<std::string> Click(Point at) override;
  bool KeepsField() const override { return true; }

  // The colour taken by the last click, if any.
  std::optional<Colour> picked() const { return picked_; }
  Rect Swatch() const;

 private:
  Rect row_;
  Rect area_;
  std::optional<Colour> picked_;
};

}  // namespace rivo
