/*
 * Tests the design comparison, which reports the differences between two designs as one text line
 * per changed key, record or picture. A fixture builds a small design, then saves and reloads it
 * through the project writer and reader to get a baseline. Each test edits a copy of that baseline
 * and checks the lines CompareDesigns gives, or the per-kind counts DiffSummary makes of them.
 * Picture files are compared by their bytes only when both picture folders are passed in.
 */
#include "project/design_diff.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/draw_list.h"
#include "model/page_order.h"
#include "model/wall_grid.h"
#include "project/block_tree.h"
#include "project_fixture.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// A design with something of every kind a comparison names: two pages with
// items, a panel item, an input and a camera, a signal group, a user with a
// password and a KVM seat.
class DesignDiffTest : public ::testing::Test {
 protected:
  // Page 1 gets a text, a button and a panel, and page 2 gets one text. So page 2 reports "(1
  // item)" when removed, and the top of page 1 is draw position 2. The second input is a copy of
  // the first with only its address and name changed.
  DesignDiffTest() {
    DesignModel& model = fixture_.model;
    InsertPage(model, 1);
    InsertPage(model, 2);
    model.pages[1].name = "Main";
    model.pages[2].name = "Other";
    model.texts[static_cast<size_t>(AddItem(model, 1, ItemKind::kText))].text = "Hello";
    AddItem(model, 1, ItemKind::kButton);
    AddItem(model, 1, ItemKind::kPanel);
    AddItem(model, 2, ItemKind::kText);
    InputNode input = model.templates.input;
    input.address = Ipv4::FromOctets(10, 0, 0, 1);
    input.name = "cam";
    input.main_stream = "udp://224.168.0.1:30004";
    model.inputs.push_back(input);
    input.address = Ipv4::FromOctets(10, 0, 0, 2);
    input.name = "dome";
    model.inputs.push_back(input);
    SignalGroup group = model.templates.signal_group;
    group.name = "lobby";
    // The group's one member is the second input on channel 0; the camera relay case depends on
    // this membership.
    group.members.push_back({input.address, 0});
    model.signal_groups.push_back(group);
    UserDef user = model.templates.user;
    user.name = "op";
    user.password = "secret1";
    model.users.push_back(user);
    KvmDef seat = model.templates.kvm;
    seat.name = "desk";
    model.kvms.push_back(seat);
    // The baseline is the design after a save and load, so every edit is compared against the form
    // a design file gives back.
    base_ = Copy(model);
  }

  // `design` saved and loaded again, as a command reads a design file.
  DesignModel Copy(const DesignModel& design) {
    DesignModel saved = design;
    DesignModel copy;
    // The copy is reset first, so it starts from the fixture's templates before the saved text is
    // loaded into it.
    fixture_.Reset(copy);
    fixture_.LoadInto(copy, fixture_.SaveText(saved));
    return copy;
  }

  // Keeps only the text of each line, in the order CompareDesigns gives them.
  std::vector<std::string> Lines(const DesignModel& a, const DesignModel& b) {
    std::vector<std::string> lines;
    for (const DiffLine& line : CompareDesigns(a, b, fixture_.env).lines)
      lines.push_back(line.text);
    return lines;
  }

  testing::ProjectFixture fixture_;
  DesignModel base_;
};

// Moves the item in draw position `position` of page `from` to the top of
// page `to`, as cutting and pasting keeps its UUID.
void MoveItem(DesignModel& model, int32_t from, size_t position, int32_t to) {
  Page& source = model.pages[static_cast<size_t>(from)];
  // The entry is copied out before erase removes it from the source's draw list. Ownership moves
  // with it, and pushing it to the end of the target's list puts it on top. When from equals to,
  // only its layer changes.
  const DrawEntry entry = source.draw[position];
  source.draw.erase(position);
  source.owned.Set(entry.kind, entry.slot, false);
  Page& target = model.pages[static_cast<size_t>(to)];
  target.owned.Set(entry.kind, entry.slot, true);
  target.draw.push_back(entry);
}

// Both directions must give no lines, so a save and load round trip changes nothing the comparison
// sees.
TEST_F(DesignDiffTest, ADesignAndItsSavedCopyAreTheSame) {
  const DesignModel copy = Copy(base_);
  EXPECT_TRUE(Lines(base_, copy).empty());
  EXPECT_TRUE(Lines(copy, base_).empty());
}

// Each case edits a fresh copy of the baseline and lists every expected line in order. Some edits
// give several lines because derived values change too, such as the admin user's page list when a
// page is added or removed.
TEST_F(DesignDiffTest, EachKindOfChangeIsOneLine) {
  struct Case {
    const char* what;
    std::function<void(DesignModel&)> edit;
    std::vector<std::string> lines;
  };
  // In the wall case, a 2x2 grid of 1920x1080 screens measures 3840x2160, and as 1x3 it measures
  // 5760x1080. Node 2 moves to row 0, column 2 at x 3840, and node 3 has no place, so its two keys
  // go to (none). Bringing the text to the top of its own page moves it from position 0 to the end
  // of three entries, giving layer 2.
  const Case cases[] = {
      {"a setting",
       [](DesignModel& m) { m.ui.design_width = 1280; },
       {"settings UISize: \"1920x1080\" -> \"1280x1080\""}},
      {"a page renamed",
       [](DesignModel& m) { m.pages[1].name = "Welcome"; },
       {"page 1 \"Welcome\" renamed from \"Main\""}},
      {"a page added",
       [](DesignModel& m) {
         // The new page has no items, hence "(0 items)".
         InsertPage(m, 3);
         m.pages[3].name = "Extra";
       },
       {"page 3 \"Extra\" added (0 items)", "user \"admin\" PageList: \"1|2\" -> \"1|2|3\""}},
      {"a page removed",
       [](DesignModel& m) { RemovePage(m, 2); },
       {"page 2 \"Other\" removed (1 item)", "user \"admin\" PageList: \"1|2\" -> \"1\""}},
      {"pages moved",
       [](DesignModel& m) { SwapPages(m, 1, 2); },
       {"page 1 \"Other\" moved from page 2", "page 2 \"Main\" moved from page 1"}},
      {"a key of an item",
       [](DesignModel& m) { m.texts[0].text = "Welcome"; },
       {"page 1 \"Main\": Text 200001 Text: \"Hello\" -> \"Welcome\""}},
      {"an item added",
       [](DesignModel& m) { AddItem(m, 2, ItemKind::kButton); },
       {"page 2 \"Other\": Button 300002 added"}},
      {"an item removed",
       [](DesignModel& m) { DeleteDrawEntry(m, 2, 0); },
       {"page 2 \"Other\": Text 200002 removed"}},
      {"an item brought to the top",
       [](DesignModel& m) { MoveItem(m, 1, 0, 1); },
       {"page 1 \"Main\": Text 200001 Layer: \"0\" -> \"2\""}},
      {"an item moved to another page",
       [](DesignModel& m) { MoveItem(m, 1, 0, 2); },
       {"page 2 \"Other\": Text 200001 moved from page 1 \"Main\""}},
      {"a wall's grid",
       [](DesignModel& m) { SetWallGrid(m.panels[0], 1, 3); },
       {"wall 600001 Scale: \"2x2\" -> \"1x3\"", "wall 600001 Size: \"3840x2160\" -> \"5760x1080\"",
        "wall 600001 NodePos[2]: \"1,0,0,1080,1920x1080\" -> \"0,2,3840,0,1920x1080\"",
        "wall 600001 NodeIP[2]: \"1,0,0.0.0.0\" -> \"0,2,0.0.0.0\"",
        "wall 600001 NodePos[3]: \"1,1,1920,1080,1920x1080\" -> (none)",
        "wall 600001 NodeIP[3]: \"1,1,0.0.0.0\" -> (none)"}},
      {"an input's name",
       [](DesignModel& m) { m.inputs[0].name = "lectern"; },
       {"input 10.0.0.1-0 name: \"cam\" -> \"lectern\""}},
      {"an input removed", [](DesignModel& m) { m.inputs.erase(0); }, {"input 10.0.0.1-0 removed"}},
      {"a camera relay",
       [](DesignModel& m) { m.inputs[1].relay_address = Ipv4::FromOctets(10, 0, 0, 9); },
       // A relayed camera is a member by its relay's name for it.
       {"camera 10.0.0.2-0 relay: (none) -> \"10.0.0.9\"",
        "signal group \"lobby\" SignalID: \"10.0.0.2-0\" -> \"10.0.0.2-IPC\""}},
      {"a multi-input added",
       [](DesignModel& m) {
         // One cell holding the first input on channel 0 is enough for a valid multi-input, and
         // adding it gives a single line.
         MultiInput multi = m.templates.multi_input;
         multi.name = "quad";
         multi.columns = 1;
         multi.rows = 1;
         multi.Cell(0, 0) = {m.inputs[0].address, 0};
         m.multi_inputs.push_back(multi);
       },
       {"multi-input \"quad\" added"}},
      {"a signal group's members",
       [](DesignModel& m) { m.signal_groups[0].members.clear(); },
       {"signal group \"lobby\" SignalID: \"10.0.0.2-0\" -> (none)"}},
      {"a password",
       [](DesignModel& m) { m.users.back().password = "secret2"; },
       {"user \"op\" Password: changed"}},
      {"a user renamed",
       [](DesignModel& m) { m.users.back().name = "guest"; },
       {"user \"op\" removed", "user \"guest\" added"}},
      {"a KVM seat's grid",
       [](DesignModel& m) { m.kvms[0].columns = 3; },
       {"KVM seat \"desk\" Scale: \"1x2\" -> \"1x3\"",
        "KVM seat \"desk\" NodeIP[2]: (none) -> \"0,2,0.0.0.0\""}},
      {"a picture named",
       [](DesignModel& m) { m.texts[0].text = "x", m.login.background_picture = "logo.png"; },
       {"settings LoginDlg.BkPic: \"\" -> \"logo.png\"",
        "page 1 \"Main\": Text 200001 Text: \"Hello\" -> \"x\"", "picture \"logo.png\" added"}},
  };
  for (const Case& c : cases) {
    // Copied by value, so each case starts from the unedited baseline.
    DesignModel edited = base_;
    c.edit(edited);
    EXPECT_EQ(Lines(base_, edited), c.lines) << c.what;
  }
}

// Two keys changed on one text count as one changed item, and the removed input as one removed
// input, so the summary counts records rather than lines.
TEST_F(DesignDiffTest, StatCountsRecordsNotLines) {
  DesignModel edited = base_;
  edited.texts[0].text = "Welcome";
  edited.texts[0].colour = Rgb(1, 2, 3);
  edited.inputs.erase(0);
  const std::vector<std::string> summary = DiffSummary(CompareDesigns(base_, edited, fixture_.env));
  EXPECT_EQ(summary, (std::vector<std::string>{"items: 1 changed", "inputs: 1 removed"}));
}

// The loaded copy names the same picture, so only the files' bytes can differ.
TEST_F(DesignDiffTest, PicturesWhoseBytesDifferWhenBothFoldersAreGiven) {
  base_.login.background_picture = "logo.png";
  const DesignModel edited = Copy(base_);
  testing::TempDir a, b;
  a.Write("logo.png", "one");
  const PictureFolders folders{a.path(), b.path()};
  // Compares again on each call, so the folder contents written between calls are taken into
  // account.
  auto lines = [&] {
    std::vector<std::string> lines;
    for (const DiffLine& line : CompareDesigns(base_, edited, fixture_.env, &folders).lines)
      lines.push_back(line.text);
    return lines;
  };
  const std::vector<std::string> changed = {"picture \"logo.png\" changed"};
  // A picture present in one folder but missing from the other counts as changed.
  EXPECT_EQ(lines(), changed) << "only one folder holds it";
  b.Write("logo.png", "one");
  EXPECT_TRUE(lines().empty());
  b.Write("logo.png", "two");
  EXPECT_EQ(lines(), changed);
  // Without folders, only picture names are compared, and these match.
  EXPECT_TRUE(CompareDesigns(base_, edited, fixture_.env).Same()) << "without folders";
}

}  // namespace
}  // namespace rivo
