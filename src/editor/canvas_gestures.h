#pragma once

#include "editor/editor_view.h"
#include "ui/screen.h"

namespace rivo {

// The left button on the canvas: a press starts a gesture (a drag of the
// selection, a link, a rubber band), moves carry it on and the release ends
// it, selecting, placing or linking. The gesture lives in the view.
class CanvasGestures {
 public:
  CanvasGestures(ScreenContext& context, EditorView& view, const Modifiers& keys)
      : context_(context), view_(view), keys_(keys) {}

  void Press(Point at);
  void Move(Point at);
  void Release(Point at);
  // A double-click tries the action of the topmost Button under it.
  void DoubleClick(Point at);

 private:
  int32_t Page() const { return context_.design_view.current_page; }
  // A press counts as on the canvas up to a handle's reach outside it.
  bool NearCanvas(Point at) const;
  void Drag(Point at);
  // A release that ends no drag: the click of the selection rules, or,
  // right after another click, the pick of a matrix line's title.
  void Click(Point design, bool after_click);
  bool PickLineTitle(Point design);

  ScreenContext& context_;
  EditorView& view_;
  const Modifiers& keys_;
};

}  // namespace rivo
