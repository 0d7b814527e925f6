// "Input Setting" driven by event scripts: groups and their members,
// cameras added and edited, a multi-input filled cell by cell, removals
// that every reference follows, and the texts a field refuses.

#include <gtest/gtest.h>

#include "model/new_records.h"
#include "model/stream_port.h"
#include "model/users.h"
#include "settings/input_screen.h"
#include "settings_replay_fixture.h"

namespace rivo {
namespace {

constexpr Ipv4 Address(int d) {
  return Ipv4::FromOctets(10, 0, 0, static_cast<uint32_t>(d));
}

class InputReplay : public SettingsReplay {
 protected:
  // Encoder channels 10.0.0.1 to 10.0.0.4 named In1 to In4, an empty 2 x 2
  // multi-input "Quad", and `groups` signal groups G0, G1, ...
  std::string Inputs(int groups = 0, const std::function<void(DesignModel&)>& more = {}) {
    return Design([groups, more](DesignModel& model) {
      TranslationTable translation;
      for (int i = 1; i <= 4; ++i) {
        InputNode input;
        input.address = Address(i);
        input.type = "S";
        input.name = "In" + std::to_string(i);
        model.inputs.push_back(input);
      }
      AddMultiInput(model, 2, 2, translation);
      model.multi_inputs[0].name = "Quad";
      for (int g = 0; g < groups; ++g) {
        AddSignalGroup(model);
        model.signal_groups.back().name = "G" + std::to_string(g);
      }
      if (more) more(model);
    });
  }
  static std::string AddButton() { return "click @listbutton:Add\n"; }
  static std::string RemoveButton() { return "click @listbutton:Remove\n"; }
  static std::string Hotkey(const std::string& part) {
    return "click @row:Switch Hot Key/" + part + "\n";
  }
};

TEST_F(InputReplay, GroupsCamerasAndAMultiInputFilledCellByCell) {
  const std::string project = Inputs();
  const std::string fill = "click @cell:1,1\nclick @cell:1,2\nclick @cell:2,1\nclick @cell:2,2\n";

  const std::string script =
      Tab(kScreenInput) +
      // A group, renamed: the "," it cannot hold is refused as it is typed.
      "click @tool:New Group\ndclick @list:Signal Group\n" + Typing("Lobby") +
      "type ,\ntype Hall\nkey Enter\n" +
      // Members: inputs 1 and 3, 1 again taken out, 2; the multi-input too.
      Check("In1") + Check("In3") + Check("In1") + Check("In2") + Check("Quad") +
      // The multi-input filled from the first input on.
      "click @list:In1\n" + fill +
      // A multi-input of 1 x 2 from the tool row.
      "click @tool:1x2 Group\n" +
      // A camera after the last input: named, given a hot key (a text that
      // names no key is not taken), a stream.
      AddButton() + Row("Input Name") + Type("Gate") + Hotkey("Key") + Type("F1") + Hotkey("Ctrl") +
      Hotkey("Key") + Type("ab") + Row("Main-stream") + Typing("rtsp://gate/main") +
      "type {\nkey Enter\nshot " + File("inputs.png") + "\n";
  const DesignModel& model = RunAndLoad(script, project);

  ASSERT_EQ(model.signal_groups.size(), 1u);
  const SignalGroup& group = model.signal_groups[0];
  EXPECT_EQ(group.name, "LobbyHall");
  ASSERT_EQ(group.members.size(), 2u);
  EXPECT_EQ(group.members[0].address, Address(2));
  EXPECT_EQ(group.members[1].address, Address(3));
  EXPECT_TRUE(group.multi_inputs[0]);
  const MultiInput& quad = model.multi_inputs[0];
  for (int cell = 0; cell < 4; ++cell) {
    EXPECT_EQ(quad.Cell(cell / 2, cell % 2).address, Address(cell + 1)) << "row-major";
  }
  ASSERT_EQ(model.multi_inputs.size(), 2u);
  EXPECT_EQ(model.multi_inputs[1].name, "1x2 Group");
  ASSERT_EQ(model.inputs.size(), 5u);
  const InputNode& camera = model.inputs[4];
  EXPECT_EQ(camera.address, Address(5));
  EXPECT_EQ(camera.name, "Gate");
  EXPECT_EQ(camera.hotkey, "ctrl+F1") << "the key typed, then Ctrl ticked; \"ab\" is no key";
  EXPECT_EQ(camera.main_stream, "rtsp://gate/main") << "the brace was refused";
}

TEST_F(InputReplay, RemovalsTakeEveryReferenceAlong) {
  const std::string project = Inputs(5, [](DesignModel& model) {
    NormaliseAdministrator(model);
    AddUser(model, "user");
    for (int g : {1, 3, 4})
      model.users[1].signal_groups.set(static_cast<size_t>(g));
    const int32_t signal = testing::AddItem(model, 0, ItemKind::kSignal);
    model.signals[static_cast<size_t>(signal)].signal_groups.set(3);
    model.signal_groups[4].members.push_back({Address(4), 0});
    model.signal_groups[4].multi_inputs.set(0);
  });
  // Group 2 (its remove mark, then OK); inputs 2 and 3 (a Shift range).
  const std::string script = Tab(kScreenInput) +
                             "click @list:G2\nclick @remove:G2\nclick @dialog:OK\n"
                             "click @list:In2\nkeydown Shift\nclick @list:In3\nkeyup Shift\n" +
                             RemoveButton();
  const DesignModel& model = RunAndLoad(script, project);

  ASSERT_EQ(model.signal_groups.size(), 4u);
  EXPECT_EQ(model.signal_groups[2].name, "G3");
  EXPECT_EQ(model.users[1].signal_groups.to_ulong(), 0b1110u) << "groups 1, 3, 4 are 1, 2, 3";
  const PreviewItem& signal = model.signals[0];
  EXPECT_TRUE(signal.signal_groups[2]);
  ASSERT_FALSE(signal.label.entries.empty());
  EXPECT_EQ(signal.label.entries[0].text, "G3");
  ASSERT_EQ(model.inputs.size(), 2u);
  EXPECT_EQ(model.inputs[0].address, Address(1));
  EXPECT_EQ(model.inputs[1].address, Address(4));
  EXPECT_EQ(model.signal_groups[3].members.size(), 1u);
}

TEST_F(InputReplay, InputsWhoseStreamsCollideAreMarkedAsTheyAreEntered) {
  // An encoder at 192.168.1.20 and a camera added after it (192.168.1.21,
  // named by its address); the camera's address typed as 10.0.1.20 gives
  // it the encoder's groups and ports.
  const std::string project = Design([](DesignModel& model) {
    InputNode encoder;
    encoder.address = Ipv4::FromOctets(192, 168, 1, 20);
    encoder.type = "S";
    encoder.main_stream = PlannedStreamAddress(encoder, kMainStream);
    encoder.sub_stream = PlannedStreamAddress(encoder, kSubStream);
    encoder.snapshot_stream = PlannedStreamAddress(encoder, kSnapshotStream);
    model.inputs.push_back(encoder);
    AddCamera(model, Address(4));
  });
  const Point marker{1910, 354};
  const std::string script = Tab(kScreenInput) + "shot " + File("before.png") + "\n" +
                             "click @list:192.168.1.21\n" + Row("IP") + Type("10.0.1.20") +
                             "shot " + File("after.png") + "\n";
  const DesignModel& model = RunAndLoad(script, project);
  EXPECT_EQ(model.inputs[1].address, Ipv4::FromOctets(10, 0, 1, 20));
  const uint32_t mark = Opaque(Rgb(255, 77, 115));
  EXPECT_NE(ShotPixel(File("before.png"), marker), mark);
  EXPECT_EQ(ShotPixel(File("after.png"), marker), mark) << "the encoder's row";
  EXPECT_EQ(ShotPixel(File("after.png"), Point{marker.x, marker.y + 22}), mark) << "the camera's";
}

TEST_F(InputReplay, TheTableComesInFromAFileAndGoesOutToOne) {
  // As a spreadsheet saves "CSV UTF-8": a byte-order mark, CR LF, the
  // columns it was given in its own order.
  const std::string good = scratch.Write("good.csv",
                                         "\xEF\xBB\xBFHot Key,Name,Address,Channel\r\n"
                                         "alt+2,Renamed,10.0.0.2,0\r\n,Added,10.0.0.8,1\r\n");
  const std::string bad = scratch.Write("bad.csv", "10.0.0.9,0,Fine,,,,\n10.0.0.10,5,Bad,,,,\n");
  // "Import CSV" answers with a message either way; "Export CSV" asks for
  // a name.
  const std::string import = "click @tool:Import CSV\n";
  const std::string script = Tab(kScreenInput) + import + Type(good) + "key Esc\n" + import +
                             Type(bad) + "key Esc\nclick @tool:Export CSV\n" + Type(File("out")) +
                             "shot " + File("after.png") + "\n";
  const DesignModel& model = RunAndLoad(script, Inputs());
  ASSERT_EQ(model.inputs.size(), 5u) << "the bad file changed nothing";
  EXPECT_EQ(model.inputs[1].name, "Renamed");
  EXPECT_EQ(model.inputs[1].hotkey, "alt+2");
  EXPECT_EQ(model.inputs[4].address, Address(8));
  EXPECT_EQ(model.inputs[4].channel, 1);
  const std::string exported = scratch.Read("out.csv");
  EXPECT_NE(exported.find("\r\n10.0.0.2,0,Renamed,"), std::string::npos) << exported;
}

// "Export CSV" onto a file that exists asks first: Cancel brings the chooser
// back and leaves the file as it was, OK replaces it.
TEST_F(InputReplay, ExportCsvReplacesAFileOnlyWhenTheUserSaysSo) {
  scratch.Write("out.csv", "old");
  const std::string choose = Tab(kScreenInput) + "click @tool:Export CSV\n" + Type(File("out"));
  ASSERT_EQ(Run(choose + "click @dialog:Cancel\n" + Type(File("other")), Inputs()), 0) << err.str();
  EXPECT_EQ(scratch.Read("out.csv"), "old");
  EXPECT_NE(scratch.Read("other.csv").find("\r\n10.0.0.2,0,In2,"), std::string::npos)
      << "written under the name chosen next";
  ASSERT_EQ(Run(choose + "click @dialog:OK\n", Inputs()), 0) << err.str();
  EXPECT_EQ(scratch.Read("out.csv"), scratch.Read("other.csv"));
  EXPECT_FALSE(scratch.Exists("out.csv.bak")) << "only a project keeps what it replaced";
}

}  // namespace
}  // namespace rivo
