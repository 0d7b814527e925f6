// The rows of a Signal (live preview windows) and a List.

#include <algorithm>

#include "editor/property_rules.h"
#include "editor/property_sections.h"
#include "editor/write_back.h"
#include "model/control_items.h"
#include "model/value_text.h"

namespace rivo {
namespace {


// "Scroll Bar" of a Signal or List with its bar shown.
template <class Item>
void ScrollBarRows(RowBuilder& b, Item& item) {
  // A hidden bar adds no rows at all, so this heading and its three rows appear only while the
  // "Enable Scroll Bar" check is on.
  if (!item.scroll_bar_enabled) return;
  // The callbacks run after this call returns, so they hold a pointer to the item and each edit
  // writes to the item itself.
  Item* i = &item;
  b.Heading("Scroll Bar");
  b.Integer("Width", item.scroll_width, kLength, [i](int32_t w) { i->scroll_width = w; });
  b.ColourRow("Color", item.scroll_colour, [i](Colour c) { i->scroll_colour = c; });
  b.Percent("Transparency", item.scroll_transparency,
            [i](int32_t t) { i->scroll_transparency = t; });
}

// 0 switches dragging off; the count itself stays at least the one window
// a file keeps, so save, load, save gives the same bytes.
void SetWindowsPerPage(PreviewItem& signal, int32_t windows) {
  // Example: typing 0 clears drag_enabled and stores 1. A negative entry also stores 1, and
  // anything above kWindowsPerPage.high stores that bound.
  if (windows == 0) signal.drag_enabled = false;
  signal.windows_per_page = std::clamp(windows, 1, kWindowsPerPage.high);
}

void SignalBasicRows(RowBuilder& b, PreviewItem& signal) {
  DesignModel* m = &b.env.model();
  const int32_t page = b.env.page();
  PreviewItem* s = &signal;
  // Each option gets its own callback. It turns the rectangle from the current mode to the chosen
  // one before the mode is stored, because TurnedControl needs both. It then refreshes the page's
  // group bounds so they follow the moved rectangle.
  auto direction = [m, page, s](int32_t mode) {
    return [m, page, s, mode] {
      s->rect = TurnedControl(s->rect, s->mode, mode, m->ui.design_width, m->ui.design_height);
      s->mode = mode;
      RefreshGroupBounds(*m, page);
    };
  };
  b.Options("Direction",
            {{"Horizontal", signal.mode == kControlHorizontal, direction(kControlHorizontal)},
             {"Vertical", signal.mode == kControlVertical, direction(kControlVertical)}});
  // Check rows flip the stored flag rather than set it, so each click inverts the current value.
  b.Check("Preview", "Enable Drag", signal.drag_enabled,
          [s] { s->drag_enabled = !s->drag_enabled; });
  b.Check("Scroll Bar", "Enable Scroll Bar", signal.scroll_bar_enabled,
          [s] { s->scroll_bar_enabled = !s->scroll_bar_enabled; });
  b.Integer("Window per Page", signal.windows_per_page, kWindowsPerPage,
            [s](int32_t n) { SetWindowsPerPage(*s, n); });
  b.Integer("Space Width", signal.window_spacing, kLength,
            [s](int32_t w) { s->window_spacing = w; });
  b.Integer("Text Height", signal.text_height, kLength, [s](int32_t h) { s->text_height = h; });
  // An offset is a position within a window: held within the design's
  // extent either way.
  b.SignedNumber("Text Offset", signal.text_offset_x, kOffset, [s, m](int32_t x) {
     // Example: with a design width of 1920, typing 5000 stores 1920 and typing -5000 stores
     // -1920.
     s->text_offset_x = std::clamp(x, -m->ui.design_width, m->ui.design_width);
   }).label += " X";
  // Both rows are given the label "Text Offset" and then have " X" or " Y" appended to the
  // returned row.
  b.SignedNumber("Text Offset", signal.text_offset, kOffset, [s, m](int32_t y) {
     s->text_offset = std::clamp(y, -m->ui.design_height, m->ui.design_height);
   }).label += " Y";
  b.ColourRow("Text Color", signal.text_colour, [s](Colour c) { s->text_colour = c; });
  // The labels follow the order of signal.padding: left, top, right, bottom. Each callback
  // captures its side by value, so it writes only its own entry.
  static constexpr const char* kPadding[4] = {"Padding-Left", "Padding-Top", "Padding-Right",
                                              "Padding-Bottom"};
  for (size_t side = 0; side < 4; ++side) {
    b.Integer(kPadding[side], signal.padding[side], kLength,
              [s, side](int32_t p) { s->padding[side] = p; });
  }
  ScrollBarRows(b, signal);
}

// Several rows go through the list rules rather than storing a field, so they can change other
// list fields in the same step.
void ListBasicRows(RowBuilder& b, int32_t slot, ListItem& list) {
  DesignModel* m = &b.env.model();
  ListItem* l = &list;
  // The toggle goes through SetListPageSwitch. With fewer than three pages that call ignores it.
  // When it turns the switch on, it clears the signal group and refits the rows.
  b.Check("Page Switch", "Page Switch", list.page_switch, [m, l, slot] {
     SetListPageSwitch(*m, slot, !l->page_switch);
   }).background = kLinkedRow;
  // The group name is shown only for an index inside signal_groups. A -1 or an index past the end
  // shows empty text.
  const bool has_group =
      list.signal_group >= 0 && list.signal_group < static_cast<int32_t>(m->signal_groups.size());
  PropertyRow& group = b.Text(
      "Signal Group", has_group ? m->signal_groups[static_cast<size_t>(list.signal_group)].name : "",
      [m, slot](const std::string& typed) {
        // The leading number of the typed text is taken as the index. SetListSignalGroup leaves
        // the list unchanged for anything outside -1 to size - 1.
        SetListSignalGroup(*m, slot, ParseLeadingInt(typed));
      });
  group.background = kLinkedRow;
  group.picker = CEditDlg::Picker::kGroup;
  // The shown text is the group name, while value carries the index itself, for example "-1" when
  // there is no group.
  group.value = std::to_string(list.signal_group);
  group.on_label = [m, slot] { SetListSignalGroup(*m, slot, -1); };
  // Without signal groups there is nothing to choose.
  if (m->signal_groups.empty()) {
    group.on_text = nullptr;
    group.on_label = nullptr;
  }
  b.Integer("Item Height", list.item_height, kLength, [l](int32_t h) { l->item_height = h; });
  b.Integer("Space Height", list.item_offset, kLength, [l](int32_t h) { l->item_offset = h; });
  b.Integer("Text Height", list.text_height, kLength, [l](int32_t h) { l->text_height = h; });
  // Align values are 0 for left, 1 for centre and 2 for right, and exactly one option shows as
  // chosen.
  auto align = [l](int32_t a) { return [l, a] { l->align = a; }; };
  b.Options("Align", {{"Left Align", list.align == 0, align(0)},
                      {"Center Align", list.align == 1, align(1)},
                      {"Right Align", list.align == 2, align(2)}});
  b.Integer("Edge Width", list.edge_width, kLength, [l](int32_t w) { l->edge_width = w; });
  b.ColourRow("Edge Color", list.edge_colour, [l](Colour c) { l->edge_colour = c; });
  // Unlike Align, these three options are independent flags, and each one toggles on its own.
  b.Options("Other", {{"Check Box", list.check_box_enabled,
                       [l] { l->check_box_enabled = !l->check_box_enabled; }},
                      {"Button", list.button_enabled, [l] { l->button_enabled = !l->button_enabled; }},
                      {"Scroll Bar", list.scroll_bar_enabled,
                       [l] { l->scroll_bar_enabled = !l->scroll_bar_enabled; }}});
  b.Heading("Selected Item");
  b.ColourRow("Sel Color", list.selection_colour, [l](Colour c) { l->selection_colour = c; });
  b.ColourRow("Sel Text Color", list.selected_text_colour,
              [l](Colour c) { l->selected_text_colour = c; });
  b.Percent("Sel Transparency", list.selection_transparency,
            [l](int32_t t) { l->selection_transparency = t; });
  b.Heading("Unselected Item");
  b.ColourRow("Fill Color", list.colour, [l](Colour c) { l->colour = c; });
  b.ColourRow("Text Color", list.text_colour, [l](Colour c) { l->text_colour = c; });
  b.Percent("Transparency", list.transparency, [l](int32_t t) { l->transparency = t; });
  ScrollBarRows(b, list);
}

}  // namespace

// Only the basic rows depend on the section returned here. The label and fill sections decide for
// themselves whether to open, and the fill edited is the label's fill.
void SignalRows(RowBuilder& b, int32_t slot) {
  PreviewItem& signal = b.env.model().signals[static_cast<size_t>(slot)];
  if (b.Section("Basic Attribute", SectionKey{ItemKind::kSignal, slot, Section::kBasic})) {
    SignalBasicRows(b, signal);
  }
  LabelSection(b, SectionKey{ItemKind::kSignal, slot, Section::kLabel}, signal.label);
  FillSection(b, SectionKey{ItemKind::kSignal, slot, Section::kFill}, signal.label.fill);
}

void ListRows(RowBuilder& b, int32_t slot) {
  ListItem& list = b.env.model().lists[static_cast<size_t>(slot)];
  // first marks where this list's rows begin. It is passed to ThenAfter with a callback that holds
  // the rectangle's right edge out to the minimum size of the list.
  const size_t first = b.rows.size();
  if (b.Section("Basic Attribute", SectionKey{ItemKind::kList, slot, Section::kBasic})) {
    ListBasicRows(b, slot, list);
  }
  // A list with buttons keeps room for them.
  ListItem* l = &list;
  DesignModel* m = &b.env.model();
  const int32_t page = b.env.page();
  b.ThenAfter(first, [l, m, page, slot] {
    KeepMinimum(l->rect, kHandleRight, MinimumSize(*m, page, ItemKind::kList, slot));
  });
  // The fill section is added after the ThenAfter call, so first covers the basic rows only.
  FillSection(b, SectionKey{ItemKind::kList, slot, Section::kFill}, list.fill);
}

}  // namespace rivo
