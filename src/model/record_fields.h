#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "model/design_model.h"

namespace rivo {

// The fields of every record of the design, in the order they are declared,
// as references (const for a const record). The undo history walks them to
// keep only the fields a change touched. A field the user never edits (the
// network's presence flags, what publishing marks, the templates) is left
// out and counted in kUnrecordedFields, so that a test can tell that no
// field was forgotten: listed and unrecorded fields together are all the
// record's fields.

template <class R, class T>
concept RecordOf = std::is_same_v<std::remove_const_t<R>, T>;

template <class T>
inline constexpr size_t kUnrecordedFields = 0;

// A base class is one field of its derived record.
template <class Base, class R>
auto& BaseOf(R& record) {
  if constexpr (std::is_const_v<R>) {
    return static_cast<const Base&>(record);
  } else {
    return static_cast<Base&>(record);
  }
}

template <class R>
requires RecordOf<R, BkRect>
auto Fields(R& r) {
  return std::tie(r.rect, r.mode, r.picture, r.colour, r.colour2, r.edge_colour, r.edge_width,
                  r.transparency, r.layer, r.group, r.uuid, r.image);
}

template <class R>
requires RecordOf<R, CmdSpec>
auto Fields(R& r) {
  return std::tie(r.address, r.port, r.tcp, r.hex, r.interval, r.address_text, r.key, r.data,
                  r.tag);
}

template <class R>
requires RecordOf<R, RectItem>
auto Fields(R& r) {
  return std::tie(r.rect, r.link_uuid, r.picture_box_address, r.picture_box_port, r.fill);
}

template <class R>
requires RecordOf<R, TextItem>
auto Fields(R& r) {
  return std::tie(r.rect, r.font, r.align, r.angle, r.text_height, r.colour, r.text, r.clock_type,
                  r.free_standing, r.layer, r.group, r.uuid);
}

template <class R>
requires RecordOf<R, ButtonState>
auto Fields(R& r) {
  return std::tie(r.text, r.fill, r.command_count, r.loop, r.commands);
}

template <class R>
requires RecordOf<R, ButtonItem>
auto Fields(R& r) {
  return std::tie(r.rect, r.mode, r.default_state, r.states, r.group, r.page, r.text_enabled,
                  r.page_switch, r.layer, r.link, r.linked_layer_count, r.linked_layers, r.uuid);
}

template <class R>
requires RecordOf<R, ControlItem>
auto Fields(R& r) {
  return std::tie(r.rect, r.mode, r.minimum, r.maximum, r.fractional, r.start_angle, r.total_angle,
                  r.caption_enabled, r.address, r.page, r.layer, r.group, r.uuid, r.fill);
}

template <class R>
requires RecordOf<R, SliderItem>
auto Fields(R& r) {
  return std::tie(BaseOf<ControlItem>(r), r.steps, r.channel, r.command);
}

template <class R>
requires RecordOf<R, ListenItem>
auto Fields(R& r) {
  return std::tie(BaseOf<ControlItem>(r), r.commands, r.command_count);
}

template <class R>
requires RecordOf<R, ListEntry>
auto Fields(R& r) {
  return std::tie(r.text, r.values);
}

template <class R>
requires RecordOf<R, LabelSpec>
auto Fields(R& r) {
  return std::tie(r.cell_width, r.cell_height, r.selected_text_colour, r.text_colour, r.entries,
                  r.selected, r.fill);
}

template <class R>
requires RecordOf<R, PreviewItem>
auto Fields(R& r) {
  return std::tie(r.rect, r.mode, r.windows_per_page, r.window_spacing, r.text_height,
                  r.text_offset_x, r.text_offset, r.text_colour, r.drag_enabled,
                  r.scroll_bar_enabled, r.scroll_width, r.scroll_colour, r.scroll_transparency,
                  r.padding, r.label, r.signal_groups, r.page, r.layer, r.group, r.scene_panel,
                  r.scene_matrix, r.uuid);
}

template <class R>
requires RecordOf<R, PanelCell>
auto Fields(R& r) {
  return std::tie(r.address, r.rect);
}

template <class R>
requires RecordOf<R, DockPosition>
auto Fields(R& r) {
  return std::tie(r.rect, r.value);
}

template <class R>
requires RecordOf<R, DockDef>
auto Fields(R& r) {
  return std::tie(r.name, r.positions);
}

template <class R>
requires RecordOf<R, OsdSpec>
auto Fields(R& r) {
  return std::tie(r.rect, r.transparent, r.cycle, r.start_x, r.text_height, r.floating,
                  r.run_direction, r.colour, r.text_colour, r.font, r.text);
}

template <class R>
requires RecordOf<R, ToolBarSpec>
auto Fields(R& r) {
  return std::tie(r.mode, r.button_size, r.spacing, r.fixed, r.selection);
}

template <class R>
requires RecordOf<R, PanelItem>
auto Fields(R& r) {
  return std::tie(r.layer, r.name, r.columns, r.rows, r.wall_width, r.wall_height, r.cells,
                  r.tool_bar, r.features, r.stream, r.rect, r.mode, r.group, r.page, r.docks,
                  r.osd_shown, r.osd, r.uuid, r.clone, r.fill);
}

// selected_row: the row shown chosen, which no file keeps; a test run leaves
// the rows it chose there, which is no edit.
template <>
inline constexpr size_t kUnrecordedFields<ListItem> = 1;
template <class R>
requires RecordOf<R, ListItem>
auto Fields(R& r) {
  return std::tie(r.rect, r.item_height, r.text_height, r.align, r.selection_colour,
                  r.selected_text_colour, r.selection_transparency, r.colour, r.text_colour,
                  r.transparency, r.edge_colour, r.edge_width, r.item_offset, r.check_box_enabled,
                  r.scroll_bar_enabled, r.button_enabled, r.page_switch, r.scroll_width,
                  r.scroll_colour, r.scroll_transparency, r.signal_group, r.rows, r.columns,
                  r.page, r.layer, r.group, r.uuid, r.fill);
}

template <class R>
requires RecordOf<R, MatrixLine>
auto Fields(R& r) {
  return std::tie(r.address, r.channel, r.texts);
}

template <class R>
requires RecordOf<R, MatrixItem>
auto Fields(R& r) {
  return std::tie(r.rect, r.input_count, r.output_count, r.spacing_x, r.spacing_y, r.inputs,
                  r.outputs, r.tool_bar, r.full_line, r.tool_bar_enabled, r.mode, r.scene_enabled,
                  r.text_height, r.text_colour, r.edge_colour, r.edge_width, r.page, r.layer,
                  r.group, r.uuid, r.fill);
}

template <class R>
requires RecordOf<R, DrawEntry>
auto Fields(R& r) {
  return std::tie(r.kind, r.slot, r.hidden);
}

template <class R>
requires RecordOf<R, ItemGroup>
auto Fields(R& r) {
  return std::tie(r.bounds, r.members, r.nested, r.member_count);
}

template <class R>
requires RecordOf<R, Page>
auto Fields(R& r) {
  return std::tie(r.name, r.owned, r.groups, r.draw);
}

// present and in_use: what the last scan found and what publishing marked.
template <>
inline constexpr size_t kUnrecordedFields<InputNode> = 2;
template <class R>
requires RecordOf<R, InputNode>
auto Fields(R& r) {
  return std::tie(r.address, r.channel, r.name, r.main_stream, r.sub_stream, r.snapshot_stream,
                  r.hotkey, r.type, r.stream_pair, r.relay_address);
}

template <class R>
requires RecordOf<R, MultiInput>
auto Fields(R& r) {
  return std::tie(r.name, r.columns, r.rows, r.cells);
}

template <class R>
requires RecordOf<R, SignalGroup>
auto Fields(R& r) {
  return std::tie(r.name, r.members, r.multi_inputs);
}

template <class R>
requires RecordOf<R, UserDef>
auto Fields(R& r) {
  return std::tie(r.name, r.password, r.level, r.signal_groups, r.mark, r.share, r.panel_rights,
                  r.kvms, r.pages);
}

// skipped: marked while publishing.
template <>
inline constexpr size_t kUnrecordedFields<KvmDef> = 1;
template <class R>
requires RecordOf<R, KvmDef>
auto Fields(R& r) {
  return std::tie(r.name, r.columns, r.rows, r.screens, r.background_mode, r.background_colour,
                  r.picture, r.image, r.users, r.uhd);
}

template <class R>
requires RecordOf<R, ProjectUiSettings>
auto Fields(R& r) {
  return std::tie(r.design_width, r.design_height, r.font, r.system_buttons);
}

template <class R>
requires RecordOf<R, LoginDlgSettings>
auto Fields(R& r) {
  return std::tie(r.fill, r.background_picture, r.background);
}

// The templates and the picture list (worked out on every save) are no
// edits.
template <>
inline constexpr size_t kUnrecordedFields<DesignModel> = 2;
template <class R>
requires RecordOf<R, DesignModel>
auto Fields(R& r) {
  return std::tuple_cat(
      std::tie(r.pages, r.page_count), PoolsOf(r),
      std::tie(r.inputs, r.multi_inputs, r.signal_groups, r.users, r.kvms, r.ui, r.login));
}

template <class T>
concept HasFields = requires(T& record) {
  Fields(record);
};

template <class T>
inline constexpr size_t kRecordedFields = std::tuple_size_v<decltype(Fields(std::declval<T&>()))>;

// Copies the fields the history keeps from `from` into `to`; the rest of
// `to` stays.
template <class T>
void CopyRecordedFields(T& to, const T& from) {
  if constexpr (HasFields<T>) {
    Fields(to) = Fields(from);
  } else {
    to = from;
  }
}

}  // namespace rivo
