// "Transmit" on its own: output nodes relaying the cameras added by hand.

#include <gtest/gtest.h>

#include "model/camera_relays.h"
#include "model/new_records.h"
#include "screen_fixture.h"
#include "settings/transmit_screen.h"

namespace rivo {
namespace {

// Builds an installation of output nodes and hand-added cameras before the screen opens.
class TransmitScreenTest : public SettingsScreenTest {
 protected:
  // `count` output nodes that drive nothing in the design, and `cameras`
  // cameras added by hand.
  void Installation(int count, int cameras) {
    for (int n = 0; n < count; ++n) {
      NodeInfo node;
      node.ip = Ipv4::FromOctets(127, 0, 0, static_cast<uint32_t>(31 + n));
      nodes.Insert(node);
    }
    for (int c = 0; c < cameras; ++c)
      ASSERT_GE(AddCamera(*model, Ipv4::FromOctets(127, 0, 0, 1)), 0);
  }
  // Counts the cameras whose relay is the node in table slot `node`, matched by its address.
  int Relayed(size_t node) const { return CountRelayedCameras(*model, nodes[node].ip); }
};

TEST_F(TransmitScreenTest, ARelayTakesAsManyCamerasAsItHasSlotsAndNoMore) {
  Installation(1, 10);
  TransmitScreen& screen = Open<TransmitScreen>();
  // With no node chosen as a relay, clicking a camera binds nothing and adds no step.
  Click(ItemOf(screen.left_pane(), 0));
  EXPECT_EQ(history->undo_count(), 0u) << "no node chosen: nothing to bind to";
  // Checking the node makes it a relay with nine camera slots, as one "Relay" step.
  Click(CheckOf(screen.right_pane(), 0));
  ASSERT_EQ(nodes[0].camera_slots, 9);
  EXPECT_EQ(Undoable(), "Relay");
  for (int c = 0; c < 10; ++c)
    Click(ItemOf(screen.left_pane(), c));
  EXPECT_EQ(Relayed(0), 9);
  EXPECT_TRUE(model->inputs[9].relay_address.IsZero()) << "the tenth finds no slot";
  // One step for the relay plus one for each of the nine bound cameras gives 10.
  EXPECT_EQ(history->undo_count(), 10u) << "the refused camera is no step";
  Paint();
}

TEST_F(TransmitScreenTest, CancelAllReleasesEveryCameraAndUndoBindsThemAgain) {
  Installation(3, 4);
  TransmitScreen& screen = Open<TransmitScreen>();
  Click(SelectAllOf(screen.right_pane()));
  EXPECT_EQ(Undoable(), "Select All");
  for (size_t n = 0; n < 3; ++n)
    EXPECT_EQ(nodes[n].camera_slots, 9);
  ASSERT_TRUE(PressTool("Auto Assign"));
  EXPECT_EQ(Undoable(), "Auto Assign");
  // All four cameras fit in the first relay's nine slots, so the other two relays take none.
  EXPECT_EQ(Relayed(0), 4) << "the first relay takes them while it has room";
  Click(CancelAllOf(screen.right_pane()));
  EXPECT_EQ(Undoable(), "Cancel All");
  EXPECT_EQ(nodes[0].camera_slots, 0);
  EXPECT_EQ(Relayed(0), 0);
  // One undo restores both the slots and the bindings, leaving the "Select All" and "Auto Assign"
  // steps.
  UndoKey();
  EXPECT_EQ(nodes[0].camera_slots, 9);
  EXPECT_EQ(Relayed(0), 4);
  EXPECT_EQ(history->undo_count(), 2u);
}

// The nodes exist but none is checked as a relay, so nothing can be bound.
TEST_F(TransmitScreenTest, AutoAssignWithoutRelaysBindsNothingAndMakesNoStep) {
  Installation(2, 3);
  Open<TransmitScreen>();
  ASSERT_TRUE(PressTool("Auto Assign"));
  EXPECT_EQ(history->undo_count(), 0u);
  for (const InputNode& camera : model->inputs)
    EXPECT_TRUE(camera.relay_address.IsZero());
}

}  // namespace
}  // namespace rivo
