/*
 * Checks the record patches behind undo and redo. At compile time, each record type's field count
 * must equal the number of recorded plus unrecorded fields listed for it. RoundTrip writes the
 * patch from one value to another, then applies it forward and backward and checks both results.
 * The runtime tests cover diffs of ordered tables, the fact that a patch's size follows the change
 * rather than the record, and input tables keyed by address and channel. They also apply a patch
 * onto a table that a scan has changed in the meantime.
 */
#include "model/record_patch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace rivo {
namespace {

// How many fields an aggregate has: the most initialisers it takes, each
// converting to whatever its field is.
struct AnyField {
  // This is only declared. It is used inside the unevaluated requires expression below, where
  // converting to any field type just has to be possible.
  template <class T>
  operator T() const;  // never called
};

// The pack expands to one AnyField for each index. The result is true when T can be
// brace-initialised from that many values.
template <class T, size_t... I>
constexpr bool TakesInitialisers(std::index_sequence<I...>) {
  return requires {
    T{(void(I), AnyField{})...};
  };
}

// Counts upward from 0 and stops at the first N for which N + 1 initialisers fail. For a
// three-field struct, 1 to 3 initialisers succeed and 4 fail, so it returns 3. Past 64, it returns
// N without testing further.
template <class T, size_t N = 0>
constexpr size_t AggregateFieldCount() {
  if constexpr (N > 64 || !TakesInitialisers<T>(std::make_index_sequence<N + 1>{})) {
    return N;
  } else {
    return AggregateFieldCount<T, N + 1>();
  }
}

template <class T>
constexpr bool EveryFieldListed() {
  // The counting trick only means something for aggregates, so any other type fails to compile
  // here.
  static_assert(std::is_aggregate_v<T>);
  return AggregateFieldCount<T>() == kRecordedFields<T> + kUnrecordedFields<T>;
}

// A field added to a record without being listed would be lost by undo.
static_assert(EveryFieldListed<BkRect>());
static_assert(EveryFieldListed<CmdSpec>());
static_assert(EveryFieldListed<RectItem>());
static_assert(EveryFieldListed<TextItem>());
static_assert(EveryFieldListed<ButtonState>());
static_assert(EveryFieldListed<ButtonItem>());
static_assert(EveryFieldListed<ControlItem>());
static_assert(EveryFieldListed<SliderItem>());
static_assert(EveryFieldListed<ListenItem>());
static_assert(EveryFieldListed<ListEntry>());
static_assert(EveryFieldListed<LabelSpec>());
static_assert(EveryFieldListed<PreviewItem>());
static_assert(EveryFieldListed<PanelCell>());
static_assert(EveryFieldListed<DockPosition>());
static_assert(EveryFieldListed<DockDef>());
static_assert(EveryFieldListed<OsdSpec>());
static_assert(EveryFieldListed<ToolBarSpec>());
static_assert(EveryFieldListed<PanelItem>());
static_assert(EveryFieldListed<ListItem>());
static_assert(EveryFieldListed<MatrixLine>());
static_assert(EveryFieldListed<MatrixItem>());
static_assert(EveryFieldListed<DrawEntry>());
static_assert(EveryFieldListed<ItemGroup>());
static_assert(EveryFieldListed<Page>());
static_assert(EveryFieldListed<InputNode>());
static_assert(EveryFieldListed<MultiInput>());
static_assert(EveryFieldListed<SignalGroup>());
static_assert(EveryFieldListed<UserDef>());
static_assert(EveryFieldListed<KvmDef>());
static_assert(EveryFieldListed<ProjectUiSettings>());
static_assert(EveryFieldListed<LoginDlgSettings>());

// Writes the patch from `was` to `now`, checks that it turns each into the
// other, and returns its size.
template <class T>
size_t RoundTrip(const T& was, const T& now) {
  // Every reader starts again at the beginning of the same patch. ChangeFits goes first, on a
  // const target, so it checks the forward direction without changing anything. PutChange then
  // applies the patch forward, and afterwards backward again.
  PatchBytes patch;
  PatchWriter out(patch);
  WriteChange(out, was, now);
  // The patch is applied to a copy of was, so after both directions the copy should equal was
  // again.
  T target = was;
  PatchReader forth(patch);
  EXPECT_TRUE(ChangeFits(forth, std::as_const(target), ChangeSide::kAfter));
  PatchReader in(patch);
  EXPECT_TRUE(PutChange(in, target, ChangeSide::kAfter));
  EXPECT_TRUE(SameRecorded(target, now));
  PatchReader back(patch);
  EXPECT_TRUE(PutChange(back, target, ChangeSide::kBefore));
  EXPECT_TRUE(SameRecorded(target, was));
  return patch.bytes.size();
}

// Builds an input on 10.0.0.<last_octet>. The address and channel together are what the tables
// below use to identify it.
InputNode Input(uint32_t last_octet, int32_t channel, std::string name) {
  InputNode input;
  input.address = Ipv4::FromOctets(10, 0, 0, last_octet);
  input.channel = channel;
  input.name = std::move(name);
  return input;
}

using Inputs = CappedVector<InputNode, kMaxInputs>;

Inputs Table(std::initializer_list<InputNode> records) {
  Inputs table;
  for (const InputNode& record : records)
    table.push_back(record);
  return table;
}

TEST(RecordPatch, TurnsEachTableIntoTheOtherWhateverChanged) {
  struct Case {
    std::string what;
    CappedVector<DrawEntry, kMaxDrawEntries> was;
    CappedVector<DrawEntry, kMaxDrawEntries> now;
  };
  // Builds a draw list of text entries with the given slots. Only the slots differ between cases.
  auto draw = [](std::initializer_list<int32_t> slots) {
    CappedVector<DrawEntry, kMaxDrawEntries> list;
    for (int32_t slot : slots)
      list.push_back(DrawEntry{ItemKind::kText, slot, false});
    return list;
  };
  // The cases cover changes anywhere in the list: middle, head, tail, the whole list, and
  // duplicates ({1,1,1} to {1,1,1,1}).
  const Case cases[] = {
      {"one changed", draw({1, 2, 3, 4}), draw({1, 9, 3, 4})},
      {"reordered", draw({1, 2, 3, 4}), draw({2, 3, 4, 1})},
      {"inserted", draw({1, 2, 3, 4}), draw({1, 2, 7, 3, 4})},
      {"removed", draw({1, 2, 3, 4}), draw({1, 3, 4})},
      {"emptied", draw({1, 2, 3}), draw({})},
      {"filled", draw({}), draw({4, 5})},
      {"appended to equals", draw({1, 1, 1}), draw({1, 1, 1, 1})},
      {"head replaced", draw({1, 2, 3, 4}), draw({9, 3, 4})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoundTrip(c.was, c.now);
  }
}

// Every input line carries a name, so the matrix is large. Moving it to a new layer must still
// cost at most 10 bytes, and renaming one line at most 40 in total.
TEST(RecordPatch, AStepCostsWhatChangedNotWhatTheRecordWeighs) {
  MatrixItem matrix;
  for (size_t i = 0; i < matrix.inputs.size(); ++i)
    matrix.inputs[i].texts[0] = "Input line " + std::to_string(i);
  MatrixItem moved = matrix;
  moved.layer = 700;
  EXPECT_LE(RoundTrip(matrix, moved), 10u) << "a new layer number";
  moved.inputs[40].texts[0] = "Lobby";
  EXPECT_LE(RoundTrip(matrix, moved), 40u) << "and one line's name";

  ButtonItem button;
  button.states[1].commands.Slot(3).data = "{\"cmd\":\"on\"}";
  ButtonItem edited = button;
  edited.states[1].commands.Slot(3).port = 5000;
  // The port change and one more linked layer together stay within 30 bytes.
  edited.linked_layers.set(700);
  EXPECT_LE(RoundTrip(button, edited), 30u);
  // As the SparseSlots test below shows, Slot(15) raises that state's stored count from 0 to 16.
  // The patch then carries the slots whole and grows past 30 bytes.
  edited.states[0].commands.Slot(15).data = "added";
  EXPECT_GT(RoundTrip(button, edited), 30u) << "a slot added keeps the slots whole";
}

TEST(RecordPatch, InputsAreFoundByAddressAndChannel) {
  const Inputs was = Table({Input(1, 0, "Gate"), Input(2, 0, "Hall"), Input(3, 0, "Yard")});
  struct Case {
    std::string what;
    Inputs now;
  };
  const Case cases[] = {
      {"renamed", Table({Input(1, 0, "Gate"), Input(2, 0, "Lobby"), Input(3, 0, "Yard")})},
      {"removed", Table({Input(1, 0, "Gate"), Input(3, 0, "Yard")})},
      {"added", Table({Input(1, 0, "Gate"), Input(2, 0, "Hall"), Input(2, 1, "Hall 2"),
                       Input(3, 0, "Yard")})},
      {"readdressed", Table({Input(1, 0, "Gate"), Input(9, 0, "Hall"), Input(3, 0, "Yard")})},
      {"reordered", Table({Input(3, 0, "Yard"), Input(1, 0, "Gate"), Input(2, 0, "Hall")})},
      {"emptied", Table({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoundTrip(was, c.now);
  }
}

TEST(RecordPatch, InputsAScanBroughtOrTookMeanwhileStayPut) {
  const Inputs was = Table({Input(1, 0, "Gate"), Input(2, 0, "Hall"), Input(3, 0, "Yard")});
  const Inputs now = Table({Input(1, 0, "Gate"), Input(3, 0, "Lobby")});
  PatchBytes patch;
  PatchWriter out(patch);
  WriteChange(out, was, now);

  // A scan found 10.0.0.0 and 10.0.0.2 (back, with its own name) and lost
  // nothing; undoing puts the user's records back around them.
  Inputs scanned =
      Table({Input(0, 0, "New"), Input(1, 0, "Gate"), Input(2, 0, "Found"), Input(3, 0, "Lobby")});
  // Marked present so the test can show that undo keeps what the scan set on that record.
  scanned[2].present = true;
  PatchReader back(patch);
  ASSERT_TRUE(PutChange(back, scanned, ChangeSide::kBefore));
  ASSERT_EQ(scanned.size(), 4u);
  EXPECT_EQ(scanned[0].name, "New");
  EXPECT_EQ(scanned[2].name, "Hall") << "the design's record, where the scan put it";
  EXPECT_TRUE(scanned[2].present) << "what the scan found stays";
  EXPECT_EQ(scanned[3].name, "Yard");

  // Redoing takes the removed one out again and renames; a scan that lost
  // 10.0.0.3 meanwhile leaves nothing to rename.
  Inputs lost = Table({Input(1, 0, "Gate"), Input(2, 0, "Hall")});
  PatchReader forth(patch);
  ASSERT_TRUE(PutChange(forth, lost, ChangeSide::kAfter));
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].name, "Gate");
}

}  // namespace
}  // namespace rivo
