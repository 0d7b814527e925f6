/*
 * Builds new installation records and appends each to its capped table, returning the new index or
 * -1 when the table refuses it. Seats and multi-inputs take a clamped shape and a name built by
 * ShapeName from that shape, while cameras start from the design's input template. A camera takes
 * the first address after the last input's that no input holds, and its name and stream fields are
 * all derived from that address.
 */
#include "model/new_records.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/stream_port.h"

namespace rivo {
namespace {

std::string ShapeName(int32_t rows, int32_t columns, const std::string& word) {
  char shape[32];
  // With rows 2 and columns 4 the buffer holds "2x4 ", and with word "KVM" the result is "2x4
  // KVM"; snprintf truncates rather than overrunning the 32 bytes.
  std::snprintf(shape, sizeof(shape), "%dx%d ", rows, columns);
  return shape + word;
}

template <class Table, class Record>
int32_t Append(Table& table, Record record) {
  // The table's push_back reports failure when it is full; on success the record is last, so
  // size() - 1 is its index.
  if (!table.push_back(std::move(record))) return -1;
  return static_cast<int32_t>(table.size() - 1);
}

}  // namespace

int32_t AddKvmSeat(DesignModel& model, int32_t rows, int32_t columns,
                   const TranslationTable& translation) {
  KvmDef seat = model.templates.kvm;
  // Clamped to 1..max before naming, so a request of 0 or 9 rows still yields a seat whose name
  // matches its stored shape.
  seat.rows = std::clamp(rows, 1, KvmDef::kMaxRows);
  seat.columns = std::clamp(columns, 1, KvmDef::kMaxColumns);
  seat.name = ShapeName(seat.rows, seat.columns, translation.Translate("KVM"));
  // All user bits are cleared and only bit 0 is set, so exactly one user may use the new seat
  // whatever the template allowed.
  seat.users.reset();
  seat.users.set(0);
  return Append(model.kvms, std::move(seat));
}

int32_t AddSignalGroup(DesignModel& model) {
  return Append(model.signal_groups, model.templates.signal_group);
}

int32_t AddMultiInput(DesignModel& model, int32_t rows, int32_t columns,
                      const TranslationTable& translation) {
  MultiInput grid;
  grid.rows = std::clamp(rows, 1, MultiInput::kMaxRows);
  grid.columns = std::clamp(columns, 1, MultiInput::kMaxColumns);
  grid.name = ShapeName(grid.rows, grid.columns, translation.Translate("Group"));
  // Every cell of the grid is reset, not only the rows x columns in use.
  grid.cells.fill(InputRef{});
  return Append(model.multi_inputs, std::move(grid));
}

int32_t AddCamera(DesignModel& model, Ipv4 first_after) {
  InputNode camera = model.templates.input;
  // After the last input's address, the next that no input has.
  Ipv4 next = model.inputs.empty() ? first_after : model.inputs.back().address;
  // The do-while always steps at least once, so the result is never the last input's own address;
  // it keeps stepping past any address already taken, e.g. last input .10 with .11 used elsewhere
  // gives .12.
  do {
    next = Ipv4(next.value() + 1);
  } while (std::any_of(model.inputs.begin(), model.inputs.end(),
                       [next](const InputNode& input) { return input.address == next; }));
  camera.address = next;
  camera.channel = 0;
  const std::string address = camera.address.ToText();
  camera.name = address;
  camera.main_stream = "rtsp://admin:wexol@" + address;
  camera.sub_stream = "rtsp://admin:wexol@" + address + "/h264/ch1/sub/av_stream";
  // These are computed after address and channel are set on `camera`, so the planned addresses see
  // the new values.
  camera.stream_pair =
      PlannedStreamAddress(camera, kMainStream) + "," + PlannedStreamAddress(camera, kSubStream);
  camera.snapshot_stream = PlannedStreamAddress(camera, kSnapshotStream);
  return Append(model.inputs, std::move(camera));
}

}  // namespace rivo
