#include "editor/design_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/arrange_bar.h"
#include "editor/clocks.h"
#include "editor/editor_keys.h"
#include "editor/item_creation.h"
#include "editor/move_damage.h"
#include "editor/page_list_parts.h"
#include "editor/page_painter.h"
#include "editor/paint_context.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "platform/text_file.h"
#include "project/page_files.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// The status captions (what Ctrl+Z takes back, the selected group, layer
// row and item) stand right-aligned in this width of the title band.
constexpr int kCaptionWidth = 170;

// The UUID the caption shows: of the item picked last, else of the layer
// list's row (whose group may be what is selected).
int32_t ShownUuid(const DesignModel& model, int32_t current, const Selection& selection) {
  if (const int32_t slot = selection.LastSlot(); slot >= 0) {
    return FieldsOf(model, selection.last_kind, slot).uuid;
  }
  const Page& page = model.pages[static_cast<size_t>(current)];
  if (selection.layer_row < 0 || selection.layer_row >= static_cast<int32_t>(page.draw.size())) {
    return -1;
  }
  const DrawEntry& entry = page.draw[static_cast<size_t>(selection.layer_row)];
  return FieldsOf(model, entry.kind, entry.slot).uuid;
}

}  // namespace

DesignScreen::DesignScreen(ScreenContext& context)
    : context_(context),
      recorder_(context.history, context.design_view),
      keys_(context.keys),
      gestures_(context, view_, keys_),
      left_lists_(context, view_, page_list_),
      properties_(context, view_) {
  view_.tools = context.model.templates;
}

void DesignScreen::Layout(const ScreenFrame& frame) {
  frame_ = frame;
  const Rect& w = frame.window;
  move_damage_.SetBounds(w);
  right_panel_ = frame.right_column;
  // The page list may be dragged wider, but never past what leaves room for
  // the canvas, nor narrower than 150 pixels.
  const int widest = std::max(150, w.Width() - 400 - 100);
  int& width = context_.settings.page_list_width;
  width = std::clamp(width, 150, widest);
  const Rect& body = frame.body;
  page_list_ = Rect{body.left, body.top, body.left + width, body.bottom};
  properties_.Layout(right_panel_, Rect{right_panel_.left, frame.right_list_top, right_panel_.right,
                                        right_panel_.bottom});
  FitCanvas();
}

void DesignScreen::FitCanvas() {
  const Rect& w = frame_.window;
  Rect area;
  area.left = (view_.page_list_shown || view_.layer_list_shown ? page_list_.right : w.left) + 30;
  area.top = frame_.body.top;
  area.right = view_.property_panel_shown || view_.link_panel_shown ? right_panel_.left - 5
                                                                    : frame_.body.right;
  area.bottom = frame_.body.bottom;
  const DesignModel& model = context_.model;
  view_.canvas = rivo::FitCanvas(area, model.ui.design_width, model.ui.design_height);
  // The arrange bar stands left of the canvas from its bottom up. Where it
  // would reach up to the left tabs (a low window), the canvas moves right
  // so that the bar stands beside them.
  const bool open = view_.page_list_shown || view_.layer_list_shown;
  const Rect tabs = LeftTabRect(page_list_, open, LeftTab::kLayer);
  const Rect bar_top = ArrangeBarButtons(view_.canvas).back();
  if (bar_top.top < tabs.bottom + 5 && bar_top.left < tabs.right) {
    area.left += tabs.right - bar_top.left;
    view_.canvas = rivo::FitCanvas(area, model.ui.design_width, model.ui.design_height);
  }
}

void DesignScreen::Paint(Painter& painter) const {
  const DesignModel& model = context_.model;
  PaintContext paint{painter,
                     view_.canvas,
                     context_.code_page,
                     context_.translation,
                     context_.settings,
                     context_.system_icons,
                     nullptr,
                     clock_time_};
  if (test_run_) {
    test_run_->Paint(painter, paint, view_);
    return;
  }
  const double scale = context_.host.Scale();
  const Size window = context_.host.ClientSize();
  backdrop_.Follow(model, context_.design_view.current_page, view_, paint,
                   Size{static_cast<int>(std::lround(window.width * scale)),
                        static_cast<int>(std::lround(window.height * scale))},
                   scale);
  paint.backdrop = &backdrop_;
  // The status captions: what Ctrl+Z would take back, the selected group,
  // layer row and item.
  const Selection& selection = view_.selection;
  const int32_t uuid = ShownUuid(model, context_.design_view.current_page, selection);
  const int x = CaptionsRight(frame_);
  const int bottom = frame_.title_box.bottom;
  const FontStyle font{context_.Face(), 15, 0, false};
  const TranslationTable& tr = context_.translation;
  const CodePage& cp = context_.code_page;
  const std::string captions[4] = {
      cp.ToUtf8(recorder_.Caption(tr)),
      cp.ToUtf8(tr.Format("Group: %d", {std::to_string(selection.group)})),
      cp.ToUtf8(tr.Format("Layer: %d", {std::to_string(selection.layer_row)})),
      cp.ToUtf8(tr.Format("UUID: %d", {std::to_string(uuid)}))};
  for (int line = 0; line < 4; ++line) {
    painter.Text(painter.FitText(captions[line], font, kCaptionWidth),
                 Point{x, bottom - 80 + 20 * line}, TextAnchor::kRightTop, font, theme::kText);
  }
  PaintCanvas(paint, model, view_, context_.design_view.current_page);
  if (view_.arrange_bar_shown)
    PaintArrangeBar(paint, model, context_.design_view.current_page, view_);
  left_lists_.Paint(paint);
  properties_.Paint(painter);
}

int DesignScreen::CaptionsRight(const ScreenFrame& frame) const {
  // Beyond the side tabs while the title band reaches the window's edge,
  // else left of them.
  return WideTitleBox() ? frame.title_box.right - 40
                        : SideTabRect(frame.right_column, SideTab::kLink).left - 10;
}

int DesignScreen::ToolRowEnd(const ScreenFrame& frame) const {
  const int tabs = SideTabRect(frame.right_column, SideTab::kLink).left - 5;
  return WideTitleBox() ? tabs : CaptionsRight(frame) - kCaptionWidth - 5;
}

std::vector<Tool> DesignScreen::Tools() {
  const auto* place = std::get_if<PlaceGesture>(&view_.gesture);
  std::vector<Tool> tools;
  // "New Page", then one tool a kind, at its icon.
  for (int k = 0; k <= static_cast<int>(kKindCount); ++k) {
    const ItemKind kind = KindOfTool(k);
    const char* name = k == 0 ? "New Page" : KindName(kind);
    tools.push_back(Tool{k, context_.Tr(name), "", place && kind == place->kind,
                         [this, k] { ToolboxPress(context_, view_, k); }, name});
  }
  return tools;
}

bool DesignScreen::ConfirmClear() {
  return context_.window.Ask("All designs will be deleted!");
}

void DesignScreen::Clear() {
  DesignModel& model = context_.model;
  ClearDesign(model);
  model.pages[0].name = context_.translation.Translate("Global Page");
  context_.window.DesignReplaced();
}

void DesignScreen::OnEnter(ScreenEntry how) {
  backdrop_.Forget();
  if (how == ScreenEntry::kBack) {
    view_.page_list_shown = view_.layer_list_shown = false;
  } else {
    view_.selection.Clear();
  }
  left_lists_.DesignChanged();
}

void DesignScreen::OnDesignReplaced() {
  backdrop_.Forget();
  view_.selection.Clear();
  view_.gesture = IdleGesture{};
  left_lists_.DesignChanged();
  view_.folds.Clear();
  view_.matrix_column = view_.matrix_row = -1;
  // The design size may have changed.
  FitCanvas();
}

void DesignScreen::OnMouseMove(Point at) {
  move_damage_.Clear();
  const CanvasShot before =
      ShotOf(context_.model, context_.design_view.current_page, view_, page_list_);
  view_.mouse = at;
  bool placed = false;
  if (test_run_) {
    test_run_->Move(at);
  } else if (!properties_.Drag(at) && !left_lists_.Move(at)) {
    const bool idle = std::holds_alternative<IdleGesture>(view_.gesture);
    const bool traced =
        idle || view_.RubberBand() || view_.Moving() || view_.DragHandle() != kNoHandle;
    // A drag keeps the canvas it leaves as it is from where it begins.
    if (!idle && !backdrop_.Started()) backdrop_.Start(before.items);
    gestures_.Move(at);
    placed = traced && AddCanvasDamage(before,
                                       ShotOf(context_.model, context_.design_view.current_page,
                                              view_, page_list_),
                                       view_, move_damage_);
    // What follows a drag step: the status captions, the values in the
    // property panel and the page's thumbnail.
    if (placed && !idle && !move_damage_.Empty()) AddSideDamage(move_damage_, false);
  }
  if (!placed) move_damage_.AddWhole();
}

void DesignScreen::AddSideDamage(DamageList& damage, bool selection) const {
  const int right = CaptionsRight(frame_);
  damage.Add(
      Rect{right - kCaptionWidth, frame_.title_box.bottom - 80, right, frame_.title_box.bottom});
  if (view_.property_panel_shown || view_.link_panel_shown) damage.Add(right_panel_);
  // The arrange bar shows which of its commands the selection allows.
  if ((selection && view_.arrange_bar_shown) || view_.page_list_shown || view_.layer_list_shown)
    damage.Add(Rect{frame_.window.left, frame_.title_box.bottom, view_.canvas.rect.left,
                    frame_.window.bottom});
}

void DesignScreen::BeforeEdit() {
  backdrop_.Forget();
  edit_before_ = EditBeforeOf(context_.model, context_.design_view.current_page, view_, page_list_);
}

void DesignScreen::EditDamage(DamageList& damage) const {
  if (test_run_ || !AddEditDamage(edit_before_,
                                  EditShotOf(context_.model, context_.design_view.current_page,
                                             view_, page_list_),
                                  context_.model, view_, damage)) {
    damage.AddWhole();
    return;
  }
  AddSideDamage(damage, true);
}

void DesignScreen::MoveDamage(DamageList& damage) const {
  for (const Rect& r : move_damage_.rects())
    damage.Add(r);
}

void DesignScreen::OnLeftDown(Point at) {
  BeforeEdit();
  if (test_run_) return test_run_->Press(at);
  if (properties_.Press(at)) return;
  if (left_lists_.PressTab(at) || PressArrangeBar(at) || left_lists_.Press(at)) return;
  gestures_.Press(at);
}

void DesignScreen::OnLeftUp(Point at) {
  BeforeEdit();
  if (test_run_) return test_run_->Release(at);
  if (properties_.Release()) return;
  if (left_lists_.Release()) return;
  gestures_.Release(at);
}

void DesignScreen::OnDoubleClick(Point at) {
  BeforeEdit();
  // A run takes a quick second press as a press.
  if (test_run_) return test_run_->Press(at);
  if (left_lists_.DoubleClick(at)) return;
  gestures_.DoubleClick(at);
}

void DesignScreen::OnRunTest() {
  test_run_ = StartTestRun(context_, view_, frame_.window);
}

void DesignScreen::EndTestRun() {
  test_run_->KeepListRows(context_.model);
  test_run_.reset();
  view_.selection.Clear();
}

bool DesignScreen::OnKeyDown(const InputEvent& event) {
  BeforeEdit();
  if (test_run_) {
    if (!test_run_->OnKey(event)) EndTestRun();
    return true;
  }
  if (event.key == Key::kCharacter && (keys_.ctrl || event.ctrl)) {
    switch (event.character) {
      case 'S':
        SaveAndForgetClipboard();
        return true;
      case 'C':
        CopySelection();
        return true;
      case 'V':
        PasteClipboard();
        return true;
      default:
        break;
    }
  }
  if (OnEditorKey(context_, view_, keys_, event)) return true;
  ForgetHeldKeys(view_, keys_);
  return false;
}

void DesignScreen::OnKeyUp(const InputEvent& /*event*/) {
  BeforeEdit();
  ForgetHeldKeys(view_, keys_);
}

void DesignScreen::EventDone() {
  left_lists_.EventDone();
  recorder_.EventDone(view_);
}

bool DesignScreen::ShowsClock() const {
  return CanvasShowsClock(context_.model, context_.design_view.current_page);
}

void DesignScreen::CopySelection() {
  const DesignModel& model = context_.model;
  // With nothing selected nothing is copied, and the clipboard keeps what
  // it held. A program folder whose design was never saved may not have
  // its data folder yet; the clipboard file makes it, as saving does.
  if (!SelectionExports(model, context_.design_view.current_page, view_.selection)) return;
  MakeDirectories(context_.data_folder);
  // A copy that could not be written says so: a paste would otherwise
  // bring back what the clipboard held before.
  if (const FileResult copied =
          ExportItems(context_.data_folder + kClipboardItemFile, model, context_.Project(),
                      context_.design_view.current_page, view_.selection);
      !copied) {
    context_.window.Report("Copy failed!", false, context_.Shown(copied.error()));
  }
}

void DesignScreen::PasteClipboard() {
  DesignModel& model = context_.model;
  ReadReport report;
  const std::string clipboard = context_.data_folder + kClipboardItemFile;
  const FileResult pasted = ImportItems(clipboard, model, context_.Project(),
                                        context_.design_view.current_page, true, report);
  view_.Changed("Paste");
  // Without a clipboard file there is nothing to paste.
  if (!pasted && FileExists(clipboard)) {
    context_.window.Report("Import failed!", false, context_.Shown(pasted.error()));
  }
}

void DesignScreen::SaveAndForgetClipboard() {
  context_.window.SaveWorkingProject();
  RemoveFile(context_.data_folder + kClipboardItemFile);
}

void DesignScreen::StepHistory(bool redo) {
  BeforeEdit();
  DesignModel& model = context_.model;
  const bool taken = redo ? recorder_.Redo(model, view_) : recorder_.Undo(model, view_);
  // The step may have changed the design size.
  if (taken) FitCanvas();
  left_lists_.DesignChanged();
}

}  // namespace rivo
