/*
 * Draws a dialog push button as a top-to-bottom gradient with a frame in the given colour, its
 * caption centred across and centred vertically by the font's height.
 */
#include "ui/dialog_button.h"

#include "ui/theme.h"

namespace rivo {

void PaintDialogButton(Painter& painter, const Rect& rect, std::string_view caption, Colour frame,
                       const FontStyle& font) {
  painter.FillGradient(rect, theme::kButtonGradientTop, theme::kButtonGradientBottom,
                       GradientDirection::kTopToBottom);
  painter.FrameRect(rect, frame);
  painter.Text(caption,
               Point{(rect.left + rect.right) / 2, rect.top + (rect.Height() - font.height) / 2},
               TextAnchor::kCentreTop, font, theme::kText);
}

}  // namespace rivo
