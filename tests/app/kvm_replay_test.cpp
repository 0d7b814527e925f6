// "KVM Setting" driven by event scripts: seats added from the tool row, a
// range removed with the push rights following, the information panel's
// rows, the background picture, and nodes linked to a seat's screens.

#include <gtest/gtest.h>

#include "model/new_records.h"
#include "model/users.h"
#include "node_simulator/node_simulator.h"
#include "settings/kvm_screen.h"
#include "settings_replay_fixture.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

constexpr Ipv4 Node(int d) {
  return Ipv4::FromOctets(127, 0, 0, static_cast<uint32_t>(d));
}

class KvmReplay : public SettingsReplay {
 protected:
  // Six seats K0 to K5; user 1 may push to seats 1, 3 and 5.
  std::string SixSeats() {
    return Design([](DesignModel& model) {
      NormaliseAdministrator(model);
      AddUser(model, "user");
      TranslationTable translation;
      for (int k = 0; k < 6; ++k) {
        AddKvmSeat(model, 1, 2, translation);
        model.kvms.back().name = "K" + std::to_string(k);
      }
      for (int k : {1, 3, 5})
        model.users[1].kvms.set(static_cast<size_t>(k));
    });
  }
  static std::string RemoveButton() { return "click @listbutton:Remove\n"; }
};

TEST_F(KvmReplay, SeatsAreAddedRemovedAsARangeAndEdited) {
  const std::string project = SixSeats();
  testing::WriteSolidPicture(home.File("data/seat.png"), 8, 8, PictureFormat::kPng, 0x112233);
  testing::WriteSolidPicture(scratch.File("seat.png"), 4, 4, PictureFormat::kPng, 0x445566);
  const std::string script =
      Tab(kScreenKvm) + "click @tool:1x3 KVM\n" +
      // Seats 2 to 4, with Shift, and the remove button.
      "click @list:K2\nkeydown Shift\nclick @list:K4\nkeyup Shift\n" + RemoveButton() +
      // The added seat, now row 3: renamed, reshaped, coloured, its picture.
      "click @list:1x3 KVM\ndclick @list:1x3 KVM\n" + Type("Desk") + "click @row:Rows\n" +
      Type("5") + "click @row:Columes\n" + Type("0") + "click @row:Full\nclick @row:Color\n" +
      Type("10,20,30") + "click @row:Picture\n" + Type(scratch.File("seat.png")) + "shot " +
      File("seats.png") + "\n";
  const DesignModel& model = RunAndLoad(script, project);

  ASSERT_EQ(model.kvms.size(), 4u);
  EXPECT_EQ(model.kvms[0].name, "K0");
  EXPECT_EQ(model.kvms[1].name, "K1");
  EXPECT_EQ(model.kvms[2].name, "K5");
  const KvmDef& desk = model.kvms[3];
  EXPECT_EQ(desk.name, "Desk");
  EXPECT_EQ(desk.rows, 2) << "5 rows are held at 2";
  EXPECT_EQ(desk.columns, 1) << "0 columns are held at 1";
  EXPECT_EQ(desk.background_mode, 1);
  EXPECT_EQ(desk.background_colour, Rgb(10, 20, 30));
  EXPECT_EQ(desk.picture, "seat_2.png") << "the data folder's seat.png stays";
  EXPECT_TRUE(home.Exists("data/seat_2.png"));
  // User 1 pushed to seats 1, 3 and 5: now seats 1 and 2.
  EXPECT_TRUE(model.users[1].kvms[1]);
  EXPECT_TRUE(model.users[1].kvms[2]);
  EXPECT_FALSE(model.users[1].kvms[3]);
  EXPECT_TRUE(desk.users[0]) << "the administrator may log in at a new seat";
  // The frame: the seat selected and its remove button lit.
  EXPECT_EQ(ShotPixel(File("seats.png"), Point{380, 148 + 3 * 22}), Opaque(UiSettings().selection));
}

TEST_F(KvmReplay, NodesLinkToScreensAndAnE700SeatStaysOffFourK) {
  sim::SimulatedNode wall, e700;
  wall.ip = Node(41);
  e700.ip = Node(42);
  e700.model = "DEV_E700_V1";
  sim::NodeSimulator simulator(sim::SimulatorOptions{{wall, e700}, "", ""});
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;

  const std::string project = Design([](DesignModel& model) {
    TranslationTable translation;
    AddKvmSeat(model, 1, 2, translation);
    model.kvms[0].uhd = true;
  });
  const std::string script = "key Enter\ntick 10\n" + Tab(kScreenKvm) +
                             "click @list:1x2 KVM\nclick @list:127.0.0.41\n"
                             "click @cell:1,1\nclick @cell:1,2\n" +
                             Row("4K KVM") + "shot " + File("linked.png") + "\n";
  const DesignModel& model = RunAndLoad(script, project, Node(1));
  EXPECT_EQ(model.kvms[0].Screen(0, 0), Node(41));
  EXPECT_EQ(model.kvms[0].Screen(0, 1), Node(42));
  EXPECT_FALSE(model.kvms[0].uhd) << "linking the E700 cleared 4K, and ticking it keeps it off";
}

TEST_F(KvmReplay, EveryEditIsOneStepToTakeBack) {
  const std::string project = SixSeats();
  // Two seats added, the second taken back, brought again and taken back;
  // then the first seat renamed and taken back.
  const DesignModel& model =
      RunAndLoad(Tab(kScreenKvm) + Tool("1x1 KVM") + Tool("1x2 KVM") + "key ctrl+z\n" +
                     "key ctrl+y\nkey ctrl+z\n" + "click @list:K0\ndclick @list:K0\n" +
                     Type("Renamed") + "key ctrl+z\n",
                 project);
  ASSERT_EQ(model.kvms.size(), 7u);
  EXPECT_EQ(model.kvms[6].name, "1x1 KVM");
  EXPECT_EQ(model.kvms[0].name, "K0");
}

}  // namespace
}  // namespace rivo
