#pragma once

#include "editor/paint_context.h"

namespace rivo {

// One painter per item kind. Each maps the item's design rectangle onto the
// canvas; none of them changes the design.

// A fill box given in screen pixels: picture, gradient or colour at its
// transparency, then its edge. An empty rectangle draws nothing.
void PaintBox(PaintContext& context, const BkRect& box, const Rect& screen);
// A box given in design units (its own rectangle mapped).
void PaintBoxAt(PaintContext& context, const BkRect& box, const Rect& design);

// A text in its design rectangle; a clock shows the date, time or weekday.
// `offset` moves the rectangle (a button's text is relative to the button).
void PaintText(PaintContext& context, const TextItem& text, Point offset = {});

void PaintRect(PaintContext& context, const RectItem& rect);
// `state` is the state shown (0 normal, 1 pushed).
void PaintButton(PaintContext& context, const ButtonItem& button, int state);
// A slider or get back; `value` is the current value of a test run.
void PaintSlider(PaintContext& context, const ControlItem& control, float value);
void PaintSignal(PaintContext& context, const PreviewItem& signal);
// The tool-bar rectangle of a panel or matrix, when it has one: where the
// press chevron goes depends on whether the tool bar is shown.
struct ToolBarPlace {
  bool exists = false;
  Rect design;
  bool shown = false;
};

void PaintPanel(PaintContext& context, const PanelItem& panel, const ToolBarPlace& tool_bar);
void PaintList(PaintContext& context, const ListItem& list);
// In a test run a matrix shows a cell button in every cell: its button's
// normal box, or its pushed box in the row chosen in that column.
struct MatrixCells {
  const ButtonItem* button = nullptr;
  const RunValues::MatrixRows* rows = nullptr;
};
void PaintMatrix(PaintContext& context, const MatrixItem& matrix, const ToolBarPlace& tool_bar,
                 const MatrixCells& cells = {});
// The 16 x 16 box outside side `side` (1 left, 2 right, 3 top, 4 bottom) of
// a screen rectangle where a tool-bar chevron is drawn and pressed.
Rect ToolBarChevronBox(const Rect& screen, int side);

// The tool-bar preview over a panel's or matrix's tool-bar rectangle.
void PaintPanelToolBar(PaintContext& context, const PanelItem& panel, const RectItem& tool_bar);
void PaintMatrixToolBar(PaintContext& context, const MatrixItem& matrix, const RectItem& tool_bar);

}  // namespace rivo
