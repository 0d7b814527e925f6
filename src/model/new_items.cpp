#include "model/new_items.h"

#include <algorithm>
#include <vector>

#include "model/composite.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "model/item_records.h"

namespace rivo {
namespace {

// What is made with one of `kind`: the items that come with it, in the
// order they are drawn after it, and the most draw entries its page may
// hold before.
struct Recipe {
  std::vector<ItemKind> companions;
  int32_t room = 1023;
};

Recipe RecipeOf(ItemKind kind) {
  const auto control = AsControl(kind);
  if (!control) return {};
  switch (*control) {
    case ControlKind::kSlider:
      return {{ItemKind::kText, ItemKind::kButton}, 1021};
    case ControlKind::kGetBack:
      return {{ItemKind::kText}, 1022};
    case ControlKind::kPanel:
      return {{ItemKind::kRectangle, ItemKind::kText}, 1020};
    case ControlKind::kMatrix:
      return {{ItemKind::kRectangle, ItemKind::kButton}, 1019};
  }
  return {};
}

// The centre of a new w x h item of `kind`, kept within its kind's limits;
// where both limits cannot be met the upper one wins.
Point LimitedCentre(ItemKind kind, Point c, int32_t w, int32_t h, int32_t width, int32_t height) {
  int32_t x_low = w / 2, x_high = width - w / 2;
  int32_t y_low = h / 2, y_high = height - h / 2;
  if (const auto control = AsControl(kind)) {
    switch (*control) {
      case ControlKind::kSlider:
      case ControlKind::kMatrix:
        return c;
      case ControlKind::kGetBack:
        x_low = 31;
        x_high = width - 31;
        y_low += 16;
        y_high -= 16;
        break;
      case ControlKind::kPanel:
        y_low += 56;
        y_high -= 66;
        break;
    }
  }
  return Point{std::min(std::max(c.x, x_low), x_high), std::min(std::max(c.y, y_low), y_high)};
}

// A w x h rectangle whose top-middle is (x, top).
Rect Hanging(int32_t x, int32_t top, int32_t w, int32_t h) {
  return Rect{x - w / 2, top, x - w / 2 + w, top + h};
}

// The font of a text from the Text tool: the project's while the tool holds
// the design's own template; a copy put into the tool keeps its own.
const std::string& TextToolFont(const ItemTemplates& tools, const DesignModel& model) {
  return tools.text == model.templates.text ? model.ui.font : tools.text.font;
}

// A caption from the Text tool: not free-standing, its text as high as its
// box so that the box stays as it is when the design is read back.
void MakeCaption(TextItem& text, const ItemTemplates& tools, const std::string& content,
                 const Rect& box, const DesignModel& model) {
  text = tools.text;
  text.font = TextToolFont(tools, model);
  text.text = content;
  text.rect = box;
  text.text_height = box.Height();
  text.free_standing = false;
}

// The parts that make a composite of the item just made.
class Companions {
 public:
  Companions(DesignModel& model, int32_t page, int32_t group, const ItemTemplates& tools)
      : model_(model), page_(page), group_(group), tools_(tools) {}

  void Caption(int32_t slot, const std::string& content, const Rect& control) {
    MakeCaption(model_.texts[Index(slot)], tools_, content,
                Hanging((control.left + control.right) / 2, control.bottom + 10, 40, 16), model_);
    Add(ItemKind::kText, slot, true);
  }

  void Knob(int32_t slot, const Rect& slider) {
    ButtonItem& knob = model_.buttons[Index(slot)];
    knob = tools_.button;
    const Point c{(slider.left + slider.right) / 2, (slider.top + slider.bottom) / 2};
    knob.rect = Rect{c.x - 15, c.y - 15, c.x + 15, c.y + 15};
    knob.mode = kButtonClick;
    knob.text_enabled = false;
    knob.states[0].fill.mode = kFillSolid;
    knob.states[0].fill.edge_width = 0;
    knob.states[1] = knob.states[0];
    knob.states[1].fill.colour = Rgb(255, 255, 255);
    Add(ItemKind::kButton, slot, false);
  }

  void ToolBar(int32_t slot, const Rect& owner) {
    RectItem& bar = model_.rects[Index(slot)];
    bar = tools_.rect;
    bar.rect = Rect{owner.left, owner.bottom, owner.right, owner.bottom + 50};
    Add(ItemKind::kRectangle, slot, false);
  }

  void Title(int32_t slot, const PanelItem& panel) {
    const Rect& r = panel.rect;
    MakeCaption(model_.texts[Index(slot)], tools_, panel.name,
                Hanging((r.left + r.right) / 2, r.top - 40, 150, 35), model_);
    Add(ItemKind::kText, slot, false);
  }

  void MatrixButton(int32_t slot, const MatrixItem& matrix) {
    ButtonItem& button = model_.buttons[Index(slot)];
    button = tools_.button;
    button.rect = MatrixButtonCell(matrix);
    button.mode = kButtonClick;
    button.default_state = 1;
    button.text_enabled = false;
    BkRect& normal = button.states[0].fill;
    normal.mode = kFillSolid;
    normal.colour = Rgb(82, 169, 226);
    normal.edge_width = 0;
    normal.transparency = 30;
    BkRect& pushed = button.states[1].fill;
    pushed.mode = kFillSolid;
    pushed.colour = Rgb(224, 128, 0);
    pushed.edge_width = 0;
    Add(ItemKind::kButton, slot, false);
  }

 private:
  static size_t Index(int32_t slot) { return static_cast<size_t>(slot); }
  // Every companion lies within the design area too, moved into it rather
  // than cut: a caption keeps the height of its text, as a file keeps it.
  void Add(ItemKind kind, int32_t slot, bool hidden) {
    Rect& r = *FieldsOf(model_, kind, slot).rect;
    r = MovedInside(r, Rect{0, 0, model_.ui.design_width, model_.ui.design_height});
    AppendItem(model_, page_, kind, slot, group_, hidden);
  }

  DesignModel& model_;
  int32_t page_;
  int32_t group_;
  const ItemTemplates& tools_;
};

// A new panel's wall: rows x columns screens of 1920 x 1080, no node yet.
void LayOutWall(PanelItem& panel) {
  const int rows = std::clamp(panel.rows, 0, PanelItem::kMaxRows);
  const int columns = std::clamp(panel.columns, 0, PanelItem::kMaxColumns);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      PanelCell& cell = panel.cells[static_cast<size_t>(PanelItem::CellIndex(i, j))];
      cell.rect = Rect{1920 * j, 1080 * i, 1920 * j + 1920, 1080 * i + 1080};
      cell.address = Ipv4();
    }
  }
  panel.wall_width = 1920 * columns;
  panel.wall_height = 1080 * rows;
}

}  // namespace

void AppendItem(DesignModel& model, int32_t page, ItemKind kind, int32_t slot, int32_t group,
                bool hidden) {
  Page& p = model.pages[static_cast<size_t>(page)];
  ItemFields fields = FieldsOf(model, kind, slot);
  *fields.uuid = NewItemUuid(model, kind, slot);
  *fields.layer = static_cast<int32_t>(p.draw.size());
  *fields.group = group;
  if (fields.page) *fields.page = page;
  p.owned.Set(kind, slot, true);
  p.draw.push_back(DrawEntry{kind, slot});
  if (hidden) ShowEntry(model, page, static_cast<int32_t>(p.draw.size()) - 1, false);
}

int32_t DrawRoomBefore(ItemKind kind) {
  return RecipeOf(kind).room;
}

bool PlaceNewItem(DesignModel& model, int32_t page, ItemKind kind, Point centre,
                  ItemTemplates& tools, const std::string& panel_name, Selection& selection) {
  if (page < 0 || page >= model.page_count || !IsItemKind(KindNumber(kind))) return false;
  Page& p = model.pages[static_cast<size_t>(page)];
  const std::vector<ItemKind> companions = RecipeOf(kind).companions;
  if (static_cast<int32_t>(p.draw.size()) > DrawRoomBefore(kind)) return false;
  if (!companions.empty() && p.groups.full()) return false;
  const int32_t slot = FindFreeSlot(model, kind);
  std::vector<int32_t> slots;
  for (ItemKind companion : companions)
    slots.push_back(FindFreeSlot(model, companion));
  if (slot < 0 || std::find(slots.begin(), slots.end(), -1) != slots.end()) return false;

  CopyTemplateToSlot(model, kind, slot, tools);
  if (kind != ItemKind::kText) CopyTemplate(tools, model.templates, kind);
  const int32_t width = model.ui.design_width;
  const int32_t height = model.ui.design_height;
  Rect& r = *FieldsOf(model, kind, slot).rect;
  const int32_t w = r.Width();
  const int32_t h = r.Height();
  const Point c = LimitedCentre(kind, centre, w, h, width, height);
  r = Intersection(Rect{c.x - w / 2, c.y - h / 2, c.x - w / 2 + w, c.y - h / 2 + h},
                   Rect{0, 0, width, height});
  const auto first = p.draw.size();
  const int32_t group = companions.empty() ? -1 : static_cast<int32_t>(p.groups.size());
  AppendItem(model, page, kind, slot, group, false);

  Companions parts(model, page, group, tools);
  const auto s = static_cast<size_t>(slot);
  switch (kind) {
    case ItemKind::kText:
      // A Text copied from a caption into the tool stands on its own.
      model.texts[s].free_standing = true;
      model.texts[s].font = TextToolFont(tools, model);
      break;
    case ItemKind::kSlider:
      model.sliders[s].command.tag = slot;
      parts.Caption(slots[0], "0,100%", r);
      parts.Knob(slots[1], r);
      break;
    case ItemKind::kGetBack:
      parts.Caption(slots[0], "0,100", r);
      break;
    case ItemKind::kPanel:
      model.panels[s].name = panel_name;
      LayOutWall(model.panels[s]);
      parts.ToolBar(slots[0], r);
      parts.Title(slots[1], model.panels[s]);
      break;
    case ItemKind::kMatrix:
      parts.ToolBar(slots[0], r);
      parts.MatrixButton(slots[1], model.matrices[s]);
      break;
    case ItemKind::kNone:
    case ItemKind::kRectangle:
    case ItemKind::kButton:
    case ItemKind::kSignal:
    case ItemKind::kList:
      break;
  }

  selection.Clear();
  selection.last_kind = kind;
  if (group < 0) {
    selection.Of(kind) = slot;
    selection.entries.set(first);
  } else {
    ItemGroup made;
    for (size_t position = first; position < p.draw.size(); ++position)
      made.members.set(position);
    made.member_count = static_cast<int32_t>(p.draw.size() - first);
    p.groups.push_back(made);
    p.groups.back().bounds = GroupBounds(model, page, group);
    selection.group = group;
    selection.groups.set(static_cast<size_t>(group));
  }
  UpdateSelectionBounds(model, page, selection);
  return true;
}

}  // namespace rivo
