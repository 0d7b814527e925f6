#include "editor/test_run.h"

#include <array>
#include <cmath>
#include <utility>

#include "editor/item_painters.h"
#include "editor/page_painter.h"
#include "editor/run_start.h"
#include "editor/test_run_controls.h"
#include "editor/test_run_parts.h"
#include "model/composite.h"
#include "model/draw_list.h"
#include "model/item_fields.h"
#include "model/links.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// The design fitted into the whole window and centred in it.
Canvas RunCanvas(const Rect& window, const DesignModel& design) {
  Canvas canvas = FitCanvas(window, design.ui.design_width, design.ui.design_height);
  const int dx = (window.left + window.right - canvas.rect.left - canvas.rect.right) / 2;
  const int dy = (window.top + window.bottom - canvas.rect.top - canvas.rect.bottom) / 2;
  canvas.rect = Rect{canvas.rect.left + dx, canvas.rect.top + dy, canvas.rect.right + dx,
                     canvas.rect.bottom + dy};
  return canvas;
}

// What the audience may not use lies under a shade.
constexpr int kLockShadeTransparency = 40;

// A padlock over a panel the audience may not use.
void PaintLock(Painter& painter, const Rect& panel) {
  painter.FillRect(panel, theme::kCaptionBackground, kLockShadeTransparency);
  const int cx = (panel.left + panel.right) / 2;
  const int cy = (panel.top + panel.bottom) / 2;
  painter.Arc(Rect{cx - 9, cy - 20, cx + 9, cy - 2}, 0, 180, theme::kSecondary, 3);
  painter.Line(Point{cx - 9, cy - 11}, Point{cx - 9, cy - 2}, theme::kSecondary, 3);
  painter.Line(Point{cx + 8, cy - 11}, Point{cx + 8, cy - 2}, theme::kSecondary, 3);
  painter.FillRoundRect(Rect{cx - 14, cy - 3, cx + 14, cy + 18}, 3, theme::kSecondary);
  painter.FillRect(Rect{cx - 2, cy + 4, cx + 2, cy + 11}, theme::kCaptionBackground);
}

}  // namespace

TestRun::TestRun(const DesignModel& design, int32_t shown_page, RunValues& values,
                 const Rect& window, RunAudience audience)
    : run_(design), values_(values), canvas_(RunCanvas(window, design)), audience_(audience) {
  Start(shown_page);
}

void TestRun::Start(int32_t shown_page) {
  directions_.fill(1);
  StartControls(run_, values_, radii_);
  for (int32_t page = 1; page < run_.page_count; ++page) {
    if (audience_.SeesPage(run_, page)) seen_pages_.push_back(page);
  }
  for (ListItem& list : run_.lists) {
    if (list.uuid != -1 && list.page_switch) ListSeenPages(list);
  }
  // The page shown at the start, the first ordinary one rather than the
  // global page; for a user, the first one they may see.
  int32_t start = shown_page;
  if (start == 0 && run_.page_count >= 2) start = 1;
  if (!audience_.SeesPage(run_, start)) start = seen_pages_.empty() ? 0 : seen_pages_.front();
  page_ = start;
}

// A page-switch list offers the pages the audience sees, the row of the
// page it had chosen still chosen.
void TestRun::ListSeenPages(ListItem& list) const {
  const int32_t chosen_page = list.selected_row + 1;
  list.rows.clear();
  list.selected_row = -1;
  for (const int32_t page : seen_pages_) {
    if (page == chosen_page) list.selected_row = static_cast<int32_t>(list.rows.size());
    list.rows.push_back(ListEntry{run_.pages[static_cast<size_t>(page)].name, {}});
  }
}

void TestRun::Move(Point at) {
  if (dragged_ < 0) return;
  const auto s = static_cast<size_t>(dragged_);
  const SliderItem& slider = run_.sliders[s];
  const int32_t knob = CellButtonOf(run_, dragged_page_, slider.group);
  if (knob < 0) return;
  const std::optional<float> value =
      DraggedValue(slider, values_.sliders[s], radii_[s], canvas_.MoveToDesign(at));
  if (!value) return;
  values_.sliders[s] = *value;
  Rect& rect = run_.buttons[static_cast<size_t>(knob)].rect;
  rect = PlacedKnob(slider, rect, *value, radii_[s]);
}

void TestRun::Release(Point at) {
  // The release of the click on "Run Test" that started the run is no part
  // of it.
  if (!std::exchange(held_down_, false)) return;
  dragged_ = -1;
  const ButtonPress pressed = std::exchange(pressed_, ButtonPress{});
  if (!canvas_.rect.Contains(at)) return;
  auto release = [&](int32_t page, int32_t slot) {
    ButtonItem& button = run_.buttons[static_cast<size_t>(slot)];
    if (button.mode == kButtonClick) button.default_state = 0;
    if (button.linked_layers.any()) {
      ShowLinkedLayers(run_, page, button, button.default_state == 1);
    }
  };
  // A Click button that switched pages goes back to normal too.
  if (pressed.slot >= 0) release(pressed.page, pressed.slot);
  for (const int32_t page : ShownPages(page_)) {
    ForEachOwnedItem(run_, page, [&](ItemKind kind, int32_t slot) {
      if (kind == ItemKind::kButton) release(page, slot);
    });
  }
}

bool TestRun::OnKey(const InputEvent& event) {
  if (event.key == Key::kEscape) return false;
  if (event.key == Key::kF5) held_ = !held_;
  return true;
}

bool TestRun::Tick() {
  if (held_) return false;
  bool moved = false;
  for (size_t s = 0; s < kGetBacks; ++s) {
    const ListenItem& get_back = run_.get_backs[s];
    const float range = get_back.maximum - get_back.minimum;
    if (get_back.uuid == -1 || !(range > 0)) continue;
    // Through the whole range in five seconds of ticks, back and forth.
    float& value = values_.get_backs[s];
    value += static_cast<float>(directions_[s]) * range / 100;
    if (value >= get_back.maximum) {
      value = get_back.maximum;
      directions_[s] = -1;
    } else if (value <= get_back.minimum) {
      value = get_back.minimum;
      directions_[s] = 1;
    }
    if (get_back.page == page_ || get_back.page == 0) moved = true;
  }
  return moved;
}

void TestRun::Paint(Painter& painter, const PaintContext& style, const EditorView& view) const {
  PaintContext context{painter,           canvas_,         style.code_page,
                       style.translation, style.settings,  style.system_icons,
                       &values_,          style.clock_time};
  PaintCanvas(context, run_, view, page_);
  PaintLockedPanels(context);
  PaintCaption(context);
}

// A user who may see no page sees the global page alone; the caption says
// so, rather than leave them to wonder where the pages went.
void TestRun::PaintCaption(PaintContext& context) const {
  const auto user = static_cast<size_t>(audience_.user);
  if (!seen_pages_.empty() || run_.page_count < 2 || user >= run_.users.size()) return;
  const std::string caption = context.Utf8(context.translation.Format(
      "%s may see no page: the run shows the global page alone", {run_.users[user].name}));
  const FontStyle font{context.InterfaceFace(), 18, 0, false};
  Painter& painter = context.painter;
  const Size size = painter.MeasureText(caption, font);
  const int centre = (canvas_.rect.left + canvas_.rect.right) / 2;
  const Rect back{centre - size.width / 2 - 8, canvas_.rect.top + 8, centre + size.width / 2 + 8,
                  canvas_.rect.top + 12 + size.height};
  painter.FillRect(back, theme::kCaptionBackground);
  painter.Text(caption, Point{centre, back.top + 2}, TextAnchor::kCentreTop, font, theme::kText);
}

void TestRun::PaintLockedPanels(PaintContext& context) const {
  PainterStateSaver saved(context.painter);
  context.painter.ClipTo(canvas_.rect);
  for (const int32_t page : ShownPages(page_)) {
    for (const DrawEntry& entry : run_.pages[static_cast<size_t>(page)].draw) {
      if (entry.kind != ItemKind::kPanel || entry.hidden) continue;
      if (audience_.UsesPanel(run_, entry.slot)) continue;
      const PanelItem& panel = run_.panels[static_cast<size_t>(entry.slot)];
      const Rect owner = canvas_.Map(panel.rect);
      PaintLock(context.painter, owner);
      // Its tool bar cannot be opened either: the chevron shows shaded.
      if (const auto tool_bar = MovableToolBarOf(run_, page, panel.group)) {
        context.painter.FillRect(ToolBarChevronBox(owner, tool_bar->side),
                                 theme::kCaptionBackground, kLockShadeTransparency);
      }
    }
  }
}

void TestRun::KeepListRows(DesignModel& design) const {
  for (size_t s = 0; s < design.lists.size(); ++s) {
    const ListItem& shown = run_.lists[s];
    if (design.lists[s].uuid != shown.uuid) continue;
    // A page-switch list's row in the design is its page's.
    const bool page_row = shown.page_switch && shown.selected_row >= 0;
    design.lists[s].selected_row =
        page_row ? seen_pages_[static_cast<size_t>(shown.selected_row)] - 1 : shown.selected_row;
  }
}

void TestRun::SwitchTo(int32_t page) {
  if (audience_.SeesPage(run_, page)) page_ = page;
}

void TestRun::SwitchBy(int step) {
  for (int32_t page = page_ + step; page >= 1 && page < run_.page_count; page += step) {
    if (audience_.SeesPage(run_, page)) {
      page_ = page;
      return;
    }
  }
}

std::unique_ptr<TestRun> StartTestRun(ScreenContext& context, EditorView& view,
                                      const Rect& window) {
  const std::optional<int32_t> user = ChooseRunUser(context);
  if (!user) return nullptr;
  view.selection.Clear();
  view.gesture = IdleGesture{};
  return std::make_unique<TestRun>(context.model, context.design_view.current_page, view.run_values,
                                   window, RunAudience{*user});
}

}  // namespace rivo
