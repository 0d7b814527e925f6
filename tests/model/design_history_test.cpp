/*
 * Exercises the undo history of a design. The history watches one model, and Commit records a step
 * only when the model differs from the history's own copy. Undo and Redo move the model between
 * recorded states and report whether a step was taken and where the user stood. Changes brought in
 * through TakeNews, such as a scan's findings, become part of every state without being a step.
 * Steps are forgotten when the memory bound is passed or when the model no longer fits them.
 */
#include "model/design_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/draw_list.h"
#include "model/groups.h"
#include "model/page_order.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// A design with something in every table a change below touches: two
// pages, items in a nested group and outside it, a button linked to a layer,
// inputs, a user and a seat.
DesignModel SmallDesign() {
  DesignModel model;
  model.page_count = 2;
  testing::EnsureGroups(model, 1, 2);
  for (int i = 0; i < 3; ++i) {
    // The first two rectangles go in group 0 and the third in group 1, which NestGroup then puts
    // inside 0.
    const int32_t slot = AddItem(model, 1, ItemKind::kRectangle, i < 2 ? 0 : 1);
    model.rects[static_cast<size_t>(slot)].rect = Rect{10 * i, 10, 10 * i + 50, 60};
  }
  const int32_t button = AddItem(model, 1, ItemKind::kButton);
  model.buttons[static_cast<size_t>(button)].linked_layers.set(1);
  model.buttons[static_cast<size_t>(button)].linked_layer_count = 1;
  AddItem(model, 1, ItemKind::kText);
  NestGroup(model.pages[1], 0, 1);
  RebuildPageGroups(model, 1);
  for (int i = 0; i < 4; ++i) {
    InputNode input;
    input.address = Ipv4::FromOctets(10, 0, 0, static_cast<uint32_t>(10 + i));
    input.name = "Camera " + std::to_string(i);
    model.inputs.push_back(input);
  }
  model.users.push_back(UserDef{});
  model.kvms.push_back(KvmDef{});
  return model;
}

// Each case changes a fresh copy of the small design once. The loop checks that a commit, an undo,
// a redo and a second undo give back exactly the states before and after the change.
TEST(DesignHistory, EveryKindOfChangeIsUndoneAndRedoneExactly) {
  struct Case {
    std::string label;
    std::function<void(DesignModel&)> change;
  };
  const Case cases[] = {
      {"Move",
       [](DesignModel& m) {
         m.rects[0].rect = Rect{300, 300, 350, 350};
         m.pages[1].groups[0].bounds = Rect{300, 300, 360, 350};
       }},
      {"Delete", [](DesignModel& m) { DeleteDrawEntry(m, 1, 1); }},
      {"Delete button", [](DesignModel& m) { DeleteDrawEntry(m, 1, 3); }},
      {"Cancel Group", [](DesignModel& m) { RemoveGroup(m, 1, 0); }},
      {"Add Input",
       [](DesignModel& m) {
         InputNode input;
         input.address = Ipv4::FromOctets(10, 0, 0, 11);
         input.channel = 2;
         m.inputs.insert(2, input);
       }},
      {"Delete Input", [](DesignModel& m) { WithdrawInput(m, 0); }},
      {"New Page",
       [](DesignModel& m) {
         ASSERT_TRUE(InsertPage(m, 1));
         m.pages[1].name = "Inserted";
       }},
      {"Project Settings",
       [](DesignModel& m) {
         m.ui.design_width = 1280;
         m.ui.system_buttons = kSysExitButton | kSysLoginButton;
         m.login.background_picture = "login.png";
       }},
      {"Users and seats",
       [](DesignModel& m) {
         m.users[0].name = "operator";
         m.kvms.clear();
       }},
      {"Page name", [](DesignModel& m) { m.pages[0].name = "Global"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DesignModel model = SmallDesign();
    DesignHistory history(model);
    // Copies of the whole model are taken around the change, so every table can be compared after
    // each move.
    const DesignModel before = model;
    c.change(model);
    const DesignModel after = model;
    ASSERT_TRUE(history.Commit(c.label));
    EXPECT_EQ(history.UndoLabel(), c.label);

    EXPECT_TRUE(history.Undo().taken);
    EXPECT_TRUE(model == before);
    EXPECT_EQ(history.UndoLabel(), "");
    EXPECT_EQ(history.RedoLabel(), c.label);
    // After Undo the history's own copy matches the restored model, so committing the unchanged
    // model records nothing.
    EXPECT_FALSE(history.Commit("Nothing")) << "the shadow went back with the design";

    EXPECT_TRUE(history.Redo().taken);
    EXPECT_TRUE(model == after);
    EXPECT_FALSE(history.Commit("Nothing"));
    EXPECT_TRUE(history.Undo().taken);
    EXPECT_TRUE(model == before) << "a step goes back and forth as often as asked";
  }
}

// Three steps are recorded and the state after each is kept. Undoing them in turn must pass
// through each kept state, newest first, and redoing them must walk the same states forward.
TEST(DesignHistory, StepsUndoneInTurnLeadBackThroughEveryState) {
  DesignModel model = SmallDesign();
  DesignHistory history(model);
  std::vector<DesignModel> states{model};
  DeleteDrawEntry(model, 1, 0);
  history.Commit("Delete");
  states.push_back(model);
  model.rects[1].rect.left += 5;
  history.Commit("Nudge");
  states.push_back(model);
  RemoveGroup(model, 1, 1);
  history.Commit("Cancel Group");
  states.push_back(model);

  // The loop runs from the last state down to index 1 and compares with states[i - 1], so three
  // undos end on the starting state.
  for (size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(history.Undo().taken);
    EXPECT_TRUE(model == states[i - 1]) << i;
  }
  EXPECT_FALSE(history.Undo().taken) << "nothing older";
  for (size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(history.Redo().taken);
    EXPECT_TRUE(model == states[i]) << i;
  }
  EXPECT_FALSE(history.Redo().taken);
}

TEST(DesignHistory, ACommitWithoutChangeMakesNoStepAndANewStepForgetsTheUndone) {
  DesignModel model = SmallDesign();
  DesignHistory history(model);
  // Nothing has changed since the history was made, so no step exists and no memory is counted.
  EXPECT_FALSE(history.Commit("Click"));
  EXPECT_EQ(history.undo_count(), 0u);
  EXPECT_EQ(history.Bytes(), 0u);

  model.texts[0].text = "first";
  history.Commit("Edit");
  model.texts[0].text = "second";
  history.Commit("Edit");
  history.Undo();
  EXPECT_EQ(history.redo_count(), 1u);
  model.texts[0].text = "third";
  // Committing "third" after the undo discards the step that set "second", so the next undo lands
  // on "first".
  EXPECT_TRUE(history.Commit("Edit"));
  EXPECT_EQ(history.redo_count(), 0u);
  EXPECT_FALSE(history.Redo().taken);
  history.Undo();
  EXPECT_EQ(model.texts[0].text, "first");
}

TEST(DesignHistory, ResetForgetsEveryStepAndStartsFromTheDesignAsItStands) {
  DesignModel model = SmallDesign();
  DesignHistory history(model);
  model.rects[0].rect.top = 0;
  history.Commit("Move");
  history.Undo();
  ClearDesign(model);
  // Reset is called after ClearDesign, so the cleared design becomes the new starting point and
  // both step lists are emptied.
  history.Reset();
  EXPECT_EQ(history.undo_count() + history.redo_count(), 0u);
  EXPECT_EQ(history.Bytes(), 0u);
  EXPECT_FALSE(history.Redo().taken);
  EXPECT_FALSE(history.Commit("Nothing")) << "the cleared design is the start";
}

TEST(DesignHistory, UndoAndRedoGiveBackWhereTheUserStood) {
  DesignModel model = SmallDesign();
  DesignHistory history(model);
  const EditorMoment before{1, testing::ItemOf(ItemKind::kRectangle, 0)};
  const EditorMoment after{1, testing::GroupOf(0)};
  model.rects[0].rect.left = 1;
  history.Commit("Move", StepMoments{before, after});
  model.rects[0].rect.left = 2;
  history.Commit("Edit");

  // The "Edit" step was committed without moments, so its undo moves the model back but gives no
  // moment. The "Move" step's undo gives its before moment, and its redo gives its after moment.
  const HistoryMove unknown = history.Undo();
  EXPECT_TRUE(unknown.taken);
  EXPECT_FALSE(unknown.moment) << "a step made without moments leaves the view alone";
  const HistoryMove undone = history.Undo();
  ASSERT_TRUE(undone.moment);
  EXPECT_EQ(undone.moment->page, 1);
  EXPECT_EQ(undone.moment->selection.Of(ItemKind::kRectangle), 0);
  const HistoryMove redone = history.Redo();
  ASSERT_TRUE(redone.moment);
  EXPECT_EQ(redone.moment->selection.group, 0);
  EXPECT_EQ(redone.moment->selection.Of(ItemKind::kRectangle), -1);
}

TEST(DesignHistory, KeepsTwoHundredStepsAndDropsTheOldestBeyondItsMemoryBound) {
  DesignModel model = SmallDesign();
  DesignHistory history(model);
  for (int i = 1; i <= 250; ++i) {
    model.rects[0].rect.left = i;
    ASSERT_TRUE(history.Commit("Nudge"));
  }
  // With the default bound all 250 one-field steps are kept, and undoing them all returns the
  // rectangle's left edge to 0.
  EXPECT_EQ(history.undo_count(), 250u);
  while (history.Undo().taken) {
  }
  EXPECT_EQ(model.rects[0].rect.left, 0) << "all the way back";

  // A bound of about ten such steps keeps the newest ten.
  DesignModel small = SmallDesign();
  DesignHistory probe(small);
  small.rects[0].rect.left = 1;
  probe.Commit("Nudge");
  // The memory of one such step, measured on a probe history, sets the bound of the next history
  // at ten steps.
  const size_t step = probe.Bytes();
  DesignHistory bounded(small, nullptr, step * 10);
  for (int i = 2; i <= 40; ++i) {
    small.rects[0].rect.left = i;
    bounded.Commit("Nudge");
    EXPECT_LE(bounded.Bytes(), step * 10);
  }
  // The 39 commits set left to 2 through 40. Only the newest ten, setting 31 to 40, remain, so
  // undoing them all stops at 30.
  EXPECT_EQ(bounded.undo_count(), 10u);
  while (bounded.Undo().taken) {
  }
  EXPECT_EQ(small.rects[0].rect.left, 30) << "the oldest steps are gone";

  // A single step larger than the bound is still kept.
  DesignHistory tiny(small, nullptr, 1);
  small.rects[0].rect.left = 99;
  tiny.Commit("Nudge");
  EXPECT_EQ(tiny.undo_count(), 1u);
}

// Present, in_use and skipped are flags set by the network or by publishing. Commit does not
// compare them, so changing only them records no step.
TEST(DesignHistory, FoundInputsAndNetworkFlagsAreNoEditsToUndo) {
  DesignModel model = SmallDesign();
  DesignHistory history(model);
  model.inputs[0].present = true;
  model.inputs[1].in_use = true;
  model.kvms[0].skipped = true;
  EXPECT_FALSE(history.Commit("Scan")) << "flags of the network and of publishing";

  model.rects[0].rect.left = 40;
  history.Commit("Move");
  // A scan finds an input while the user goes on editing.
  InputNode found;
  found.address = Ipv4::FromOctets(10, 0, 0, 1);
  // TakeNews applies the scan's change to the history's copy as well. The later Move is therefore
  // recorded without the new input, and the two undos leave all five inputs in place.
  history.TakeNews([&]() { model.inputs.insert(0, found); });
  model.rects[0].rect.left = 80;
  history.Commit("Move");
  history.Undo();
  history.Undo();
  EXPECT_EQ(model.rects[0].rect.left, 0);
  EXPECT_EQ(model.inputs.size(), 5u) << "the found input stays";
}

TEST(DesignHistory, StepsOnTheInputTableOutliveAScanThatChangesIt) {
  DesignModel model = SmallDesign();
  model.signal_groups.push_back(SignalGroup{});
  // The signal group refers to input 2 by its address; after the withdrawal is redone, the group's
  // member list is empty.
  model.signal_groups[0].members.push_back(InputRef{model.inputs[2].address, 0});
  DesignHistory history(model);
  const DesignModel start = model;
  model.signal_groups[0].name = "Lobby";
  history.Commit("Rename Group");
  const DesignModel renamed = model;
  WithdrawInput(model, 2);
  history.Commit("Remove Input");

  // The scan finds the removed encoder again (appended as a new input with
  // the encoder's name) and one more before the others.
  history.TakeNews([&]() {
    InputNode back = start.inputs[2];
    back.name = "Encoder";
    back.present = true;
    model.inputs.insert(2, back);
    InputNode fresh;
    fresh.address = Ipv4::FromOctets(10, 0, 0, 1);
    fresh.present = true;
    model.inputs.insert(0, fresh);
  });
  // The scan added two inputs, yet Commit finds no change, because TakeNews updated the history's
  // copy along with the model.
  EXPECT_FALSE(history.Commit("Nothing")) << "a scan is no step";
  ASSERT_TRUE(history.Undo().taken);
  ASSERT_TRUE(history.Undo().taken);
  EXPECT_EQ(history.undo_count(), 0u);
  EXPECT_EQ(model.signal_groups[0].name, start.signal_groups[0].name);
  EXPECT_TRUE(model.signal_groups[0].members == start.signal_groups[0].members);
  // The undone removal lands on the entry the scan put back, now at index 3 because the fresh
  // input went first. That entry regains the design's name but keeps the present flag the scan
  // set, and no sixth input appears.
  ASSERT_EQ(model.inputs.size(), 5u) << "what the scan found stays";
  EXPECT_EQ(model.inputs[0].address, Ipv4::FromOctets(10, 0, 0, 1));
  EXPECT_EQ(model.inputs[3].name, start.inputs[2].name) << "the design's own record comes back";
  EXPECT_TRUE(model.inputs[3].present);

  ASSERT_TRUE(history.Redo().taken);
  EXPECT_EQ(model.signal_groups[0].name, renamed.signal_groups[0].name);
  ASSERT_TRUE(history.Redo().taken);
  // Redoing the removal takes out that same entry and clears the signal group's members again.
  EXPECT_EQ(model.inputs.size(), 4u);
  EXPECT_TRUE(model.signal_groups[0].members.empty());
}

TEST(DesignHistory, KeepsTheCameraSlotsOfTheDiscoveredNodes) {
  DesignModel model = SmallDesign();
  NodeTable nodes;
  NodeInfo relay;
  relay.ip = Ipv4::FromOctets(10, 0, 1, 5);
  nodes.Insert(relay);
  // The node table is given to the history, so the camera slots of nodes are recorded in steps
  // just like the model.
  DesignHistory history(model, &nodes);
  nodes[0].camera_slots = 9;
  ASSERT_TRUE(history.Commit("Relay"));
  nodes[0].camera_slots = 0;
  model.inputs[0].relay_address = Ipv4();
  ASSERT_TRUE(history.Commit("Link Node"));

  // A scan finds another node, which is no step.
  NodeInfo other;
  other.ip = Ipv4::FromOctets(10, 0, 1, 2);
  history.TakeNews([&]() { nodes.Insert(other); });
  ASSERT_TRUE(history.Undo().taken);
  // The found node took index 0 and pushed the relay to index 1. The undone step restores the
  // relay's slots there, while the found node stays.
  EXPECT_EQ(nodes[1].camera_slots, 9) << "the relay's slots come back with the step";
  ASSERT_TRUE(history.Undo().taken);
  EXPECT_EQ(nodes[1].camera_slots, 0);
  EXPECT_EQ(nodes.size(), 2u);
  ASSERT_TRUE(history.Redo().taken);
  EXPECT_EQ(nodes[1].camera_slots, 9);
}

TEST(DesignHistory, AStepThatNoLongerFitsIsForgottenRatherThanMisplaced) {
  DesignModel model = SmallDesign();
  DesignHistory history(model);
  DeleteDrawEntry(model, 1, 4);
  history.Commit("Delete");
  // The draw list changes length behind the history's back.
  DeleteDrawEntry(model, 1, 0);
  const DesignModel now = model;
  // The draw list was shortened outside the history after the Delete step was recorded. Undo
  // therefore refuses, leaves the model untouched and drops the step.
  EXPECT_FALSE(history.Undo().taken);
  EXPECT_TRUE(model == now) << "nothing put anywhere";
  EXPECT_EQ(history.undo_count(), 0u);
}

}  // namespace
}  // namespace rivo
