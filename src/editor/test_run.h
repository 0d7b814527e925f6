#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/editor_view.h"
#include "editor/paint_context.h"
#include "editor/run_start.h"
#include "editor/test_run_user.h"
#include "ui/screen.h"

namespace rivo {

// "Run Test": the design runs on the whole window as a panel would run it.
// Buttons change state, show and hide their linked layers and switch pages,
// sliders and knobs follow the mouse, page-switch lists and matrices take
// their choices, tool bars open and close by their chevrons, and every get
// back moves slowly through its range (F5 holds it) so its bar and caption
// can be seen to work.
//
// The run works on a copy of the design, so nothing it does reaches the
// design, its history or a file: Esc leaves the design as it was, hidden
// layers, button states and knob places included. What a run leaves behind
// is the values it shows (the view's RunValues) and the rows chosen in its
// lists (KeepListRows). Nothing in it sends to a node or writes a file,
// whatever the buttons' commands hold.
class TestRun {
 public:
  // `shown_page`: the page the editor shows, where the run starts.
  TestRun(const DesignModel& design, int32_t shown_page, RunValues& values, const Rect& window,
          RunAudience audience);

  const DesignModel& design() const { return run_; }
  const Canvas& canvas() const { return canvas_; }
  // The page shown.
  int32_t page() const { return page_; }

  // The left button: a press takes the topmost item of the page shown (then
  // of the global page) that reacts to it; while a slider's knob is held
  // the mouse turns it; the release lets go and puts Click buttons back.
  void Press(Point at);
  void Move(Point at);
  void Release(Point at);
  // A key: F5 holds or frees the get backs; false for Esc, which ends the
  // run.
  bool OnKey(const InputEvent& event);
  // The render timer ticked: the get backs move on; true when one on the
  // page shown moved.
  bool Tick();

  // The whole window: the page shown over the global page on the fitted,
  // centred canvas, the panels the audience may not use locked.
  void Paint(Painter& painter, const PaintContext& style, const EditorView& view) const;

  // What a run leaves in the design: the row chosen in each list.
  void KeepListRows(DesignModel& design) const;

 private:
  static constexpr size_t kGetBacks = static_cast<size_t>(PoolCapacity(ItemKind::kGetBack));

  void Start(int32_t shown_page);
  // test_run_press.cpp: what each kind does with a press; false when the
  // item does not take it.
  bool TakePress(int32_t page, size_t position, Point screen, Point design);
  bool PressToolBar(int32_t page, size_t position, Point screen);
  bool PressOwnerChevron(int32_t page, int32_t group, const Rect& owner, Point screen);
  void PressButton(int32_t page, int32_t slot, Point design);
  void PressPageList(ListItem& list, Point design);
  void PressMatrix(int32_t slot, Point design);
  void SwitchTo(int32_t page);
  void SwitchBy(int step);
  void ListSeenPages(ListItem& list) const;
  void PaintLockedPanels(PaintContext& context) const;
  void PaintCaption(PaintContext& context) const;

  DesignModel run_;
  int32_t page_ = 0;
  RunValues& values_;
  Canvas canvas_;
  RunAudience audience_;
  // The ordinary pages the audience may see, in order: the rows of every
  // page-switch list.
  std::vector<int32_t> seen_pages_;
  // The button the last press took, which its release puts back when it
  // is a Click button, whichever page is shown by then.
  struct ButtonPress {
    int32_t page = 0;
    int32_t slot = -1;
  };
  ButtonPress pressed_;
  // Whether the left button went down in the run and is not yet up.
  bool held_down_ = false;
  // The slider whose knob the mouse holds (-1 none) and the page it is on.
  int32_t dragged_ = -1;
  int32_t dragged_page_ = 0;
  // Each knob's radius, measured at the start.
  KnobRadii radii_{};
  // Which way each get back moves (+1 up, -1 down); still while held.
  std::array<int8_t, kGetBacks> directions_{};
  bool held_ = false;
};

// Starts a run of the design for the user chosen first (the administrator
// when the design has no other user); null when the choice was cancelled.
std::unique_ptr<TestRun> StartTestRun(ScreenContext& context, EditorView& view, const Rect& window);

}  // namespace rivo
