#pragma once

#include <ctime>
#include <memory>

#include "editor/canvas_backdrop.h"
#include "editor/canvas_gestures.h"
#include "editor/edit_damage.h"
#include "editor/edit_recorder.h"
#include "editor/editor_view.h"
#include "editor/left_lists.h"
#include "editor/property_panel.h"
#include "editor/test_run.h"
#include "model/arrange.h"
#include "ui/screen.h"

namespace rivo {

// "UI Design": the canvas with the current page, the toolbox in the tool
// row, the status captions, and the clipboard and save keys. It owns the
// editor's view of the design (selection, gesture, side bars).
class DesignScreen : public Screen {
 public:
  explicit DesignScreen(ScreenContext& context);

  std::string_view TabCaption() const override { return "UI Design"; }
  bool WideTitleBox() const override {
    return !view_.property_panel_shown && !view_.link_panel_shown;
  }
  // The tool row ends before the side tabs and the status captions.
  int ToolRowEnd(const ScreenFrame& frame) const override;
  void Layout(const ScreenFrame& frame) override;
  Rect WorkArea() const override { return view_.canvas.rect; }
  void Paint(Painter& painter) const override;
  // The canvas's black ground.
  Rect OpaqueArea() const override { return test_run_ ? Rect{} : view_.canvas.rect; }

  // The toolbox: a new page and a tool for each kind; the kind being
  // placed shows highlighted.
  std::vector<Tool> Tools() override;
  // The side tabs, the open lists and panel, the arrange bar and the
  // canvas (design_screen_targets.cpp).
  void ListTargets(TargetList& list) const override;

  bool OffersTestRun() const override { return true; }
  void OnRunTest() override;
  bool CoversWindow() const override { return test_run_ != nullptr; }
  bool OnRenderTick() override { return test_run_ && test_run_->Tick(); }
  bool ConfirmClear() override;
  void Clear() override;
  void OnEnter(ScreenEntry how) override;
  void OnDesignReplaced() override;

  void OnMouseMove(Point at) override;
  void MoveDamage(DamageList& damage) const override;
  void EditDamage(DamageList& damage) const override;
  void ForgetPainted() override { backdrop_.Forget(); }
  void OnLeftDown(Point at) override;
  void OnLeftUp(Point at) override;
  void OnRightUp(Point at) override;
  void OnDoubleClick(Point at) override;
  // The step is taken as the recorder takes it, the canvas fitted to the
  // design size it leaves.
  void StepHistory(bool redo) override;
  bool OnKeyDown(const InputEvent& event) override;
  void OnKeyUp(const InputEvent& event) override;
  // Where a user action that changed the design becomes one undo step.
  void EventDone() override;
  bool ShowsClock() const override;

  const EditorView& view() const { return view_; }
  EditorView& view() { return view_; }
  const Selection& selection() const { return view_.selection; }
  const LeftLists& left_lists() const { return left_lists_; }
  // The test run under way, or null.
  const TestRun* test_run() const { return test_run_.get(); }
  // The page list's rectangle, left of the canvas while it is open.
  const Rect& page_list() const { return page_list_; }
  // The right column: side tabs, property panel and link panel.
  const PropertyPanel& properties() const { return properties_; }
  // What a drag leaves as it is on the canvas, kept painted.
  CanvasBackdrop& backdrop() const { return backdrop_; }
  // The time clocks show; 0 means now (reference pictures fix it).
  void set_clock_time(std::time_t time) { clock_time_ = time; }

 private:
  // The right edge of the status captions in the title band.
  int CaptionsRight(const ScreenFrame& frame) const;
  void FitCanvas();
  void CopySelection();
  void PasteClipboard();
  void SaveAndForgetClipboard();
  // The arrange bar and the context menu (design_screen_arrange.cpp).
  bool PressArrangeBar(Point at);
  void RunArrange(ArrangeCommand command);
  void ExportSelection();
  // Esc in a test run: the design is shown as it was, with nothing selected.
  void EndTestRun();
  // Before a press, release or key: what it may change is taken, and what
  // the drag kept painted goes.
  void BeforeEdit();
  // What follows an edit or a drag step beside the canvas: the status
  // captions, the property or link panel, and left of the canvas the page
  // or layer list, and the arrange bar when `selection` may have changed.
  void AddSideDamage(DamageList& damage, bool selection) const;

  ScreenContext& context_;
  ScreenFrame frame_;
  Rect page_list_;
  Rect right_panel_;
  EditorView view_;
  EditRecorder recorder_;
  Modifiers& keys_;  // the context's
  CanvasGestures gestures_;
  LeftLists left_lists_;
  PropertyPanel properties_;
  std::unique_ptr<TestRun> test_run_;
  std::time_t clock_time_ = 0;
  // What the last pointer move changed.
  DamageList move_damage_;
  // What the canvas showed before the press, release or key under way.
  EditBefore edit_before_;
  // What a drag leaves as it is on the canvas, painted at its first frame.
  mutable CanvasBackdrop backdrop_;
};

}  // namespace rivo
