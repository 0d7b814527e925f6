// The whole publish sequence against simulated nodes, inside a private
// network namespace: what each node receives, in which order, and which
// files land where.

#include "net/publish.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/item_fields.h"
#include "model/stream_port.h"
#include "net/command_texts.h"
#include "net/discovery.h"
#include "net/reply_handling.h"
#include "node_simulator/node_simulator.h"
#include "platform/painter.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "platform/text_file.h"
#include "project/kvm_seat_file.h"
#include "support/model_builder.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

using namespace std::chrono_literals;

// The workstation's own address. Every simulated node sits on 127.0.0.x, so `Node(n)` builds a
// node address from its last octet alone. `constexpr` lets the address arrays below stay constant.
constexpr Ipv4 kDesigner = Ipv4::FromOctets(127, 0, 0, 1);
constexpr Ipv4 Node(uint32_t last) {
  return Ipv4::FromOctets(127, 0, 0, last);
}

// The installation: a 2 x 2 wall, a 1 x 2 wall cloning it, a KVM seat of two
// screens with a background picture, a matrix output, a control panel, a
// camera relay with one camera, and a four-channel encoder.
constexpr Ipv4 kWall[4] = {Node(11), Node(12), Node(13), Node(14)};
constexpr Ipv4 kCloneWall[2] = {Node(15), Node(16)};
constexpr Ipv4 kSeat[2] = {Node(21), Node(22)};
constexpr Ipv4 kMatrixOutput = Node(31);
constexpr Ipv4 kPanel = Node(41);
constexpr Ipv4 kRelay = Node(51);
// The camera is never simulated. It exists only as a model input whose streams pass through
// `kRelay`.
constexpr Ipv4 kCamera = Node(61);
constexpr Ipv4 kEncoder = Node(71);

sim::SimulatedNode Output(sim::NodeKind kind, Ipv4 ip, sim::AckMode ack = sim::AckMode::kOk) {
  sim::SimulatedNode sim_node;
  sim_node.kind = kind;
  sim_node.ip = ip;
  sim_node.name = "n" + std::to_string(ip.Octet(3));
  sim_node.role = kind == sim::NodeKind::kPanel ? "C" : "S";
  sim_node.model = kind == sim::NodeKind::kRelay ? "DEVKA_E700_V1" : "DEVKA_D100_V1";
  sim_node.ack = ack;
  return sim_node;
}

// Builds twelve simulated nodes. The encoder answers the input scan and lands among the model's
// inputs. The other eleven are the output nodes the publish test expects in the node table.
std::vector<sim::SimulatedNode> Installation(sim::AckMode panel_ack = sim::AckMode::kOk) {
  std::vector<sim::SimulatedNode> sim_nodes;
  for (Ipv4 ip : kWall)
    sim_nodes.push_back(Output(sim::NodeKind::kDecoder, ip));
  for (Ipv4 ip : kCloneWall)
    sim_nodes.push_back(Output(sim::NodeKind::kDecoder, ip));
  for (Ipv4 ip : kSeat)
    sim_nodes.push_back(Output(sim::NodeKind::kKvm, ip));
  sim_nodes.push_back(Output(sim::NodeKind::kDecoder, kMatrixOutput));
  sim_nodes.push_back(Output(sim::NodeKind::kPanel, kPanel, panel_ack));
  sim_nodes.push_back(Output(sim::NodeKind::kRelay, kRelay));
  // Built by hand with a `device_id` instead of a role and model. The reply-handling tests show
  // this id expanding into four channels named from the node name, Enc-0 to Enc-3.
  sim::SimulatedNode encoder;
  encoder.kind = sim::NodeKind::kEncoder;
  encoder.ip = kEncoder;
  encoder.name = "Enc";
  encoder.device_id = "DEVKD0004_D300_V1";
  sim_nodes.push_back(encoder);
  return sim_nodes;
}

// `SetUp` builds only the design. Each test then starts the simulator through `Start` or `Run` and
// publishes with the fixture's shared model, node table, acknowledgement receiver and view.
class Publishing : public ::testing::Test {
 protected:
  void SetUp() override { BuildDesign(); }

  // Can be called again on a fresh model, as the missing-picture test does. It rewrites logo.png
  // and desk.jpg in the temp folder every time, so a picture removed by one case is back for the
  // next.
  void BuildDesign() {
    DesignModel& m = *model;
    // `AddItem` returns the item's index in the panels vector. `wall_slot` keeps it so it can be
    // compared later with the assignment the wall nodes receive.
    const int32_t wall = testing::AddItem(m, 0, ItemKind::kPanel);
    wall_slot = wall;
    PanelItem& a = m.panels[static_cast<size_t>(wall)];
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        a.cells[PanelItem::CellIndex(i, j)] =
            PanelCell{kWall[i * 2 + j], Rect{j * 1920, i * 1080, 1920, 1080}};
    wall_uuid = a.uuid;
    const int32_t clone = testing::AddItem(m, 0, ItemKind::kPanel);
    PanelItem& b = m.panels[static_cast<size_t>(clone)];
    // One row of two cells. `b.clone` pointing at the first wall's uuid makes it a clone of that
    // wall.
    b.rows = 1;
    b.cells[PanelItem::CellIndex(0, 0)] = PanelCell{kCloneWall[0], Rect{0, 0, 1920, 1080}};
    b.cells[PanelItem::CellIndex(0, 1)] = PanelCell{kCloneWall[1], Rect{1920, 0, 1920, 1080}};
    b.clone = wall_uuid;
    clone_uuid = b.uuid;

    const int32_t matrix = testing::AddItem(m, 0, ItemKind::kMatrix);
    m.matrices[static_cast<size_t>(matrix)].mode = kMatrixVideo;
    m.matrices[static_cast<size_t>(matrix)].outputs[0].address = kMatrixOutput;

    const int32_t rect = testing::AddItem(m, 0, ItemKind::kRectangle);
    m.rects[static_cast<size_t>(rect)].fill.mode = kFillPicture;
    m.rects[static_cast<size_t>(rect)].fill.picture = "logo.png";
    // A 64 x 32 solid picture the rectangle's fill refers to. The missing-picture test deletes it.
    testing::WriteSolidPicture(data() + "logo.png", 64, 32, PictureFormat::kPng, 0x336699);

    KvmDef seat;
    seat.name = "Desk";
    seat.columns = 2;
    seat.rows = 1;
    seat.Screen(0, 0) = kSeat[0];
    seat.Screen(0, 1) = kSeat[1];
    seat.background_mode = 1;
    seat.picture = "desk.jpg";
    // The left half is red and the right half blue, so the halves cut for the two seat screens
    // differ. The publish test checks exactly that on the stored kvm_bk.jpg files.
    Surface desk(800, 300);  // a left half unlike its right half
    desk.Fill(Rgb(200, 40, 40));
    Painter(desk).FillRect(Rect{400, 0, 800, 300}, Rgb(40, 40, 200));
    ASSERT_TRUE(desk.ToPicture().Save(data() + "desk.jpg", PictureFormat::kJpeg));
    m.kvms.push_back(seat);

    // Starts from the model's input template so that unset fields keep the template's values.
    // `relay_address` ties the camera to `kRelay`, whose SetWindows and SetTransmit texts must
    // name 127.0.0.61.
    InputNode camera = m.templates.input;
    camera.address = kCamera;
    camera.type = "I";
    camera.name = "Cam";
    camera.main_stream = "rtsp://127.0.0.61/main";
    camera.sub_stream = "rtsp://127.0.0.61/sub";
    camera.relay_address = kRelay;
    m.inputs.push_back(camera);
  }

  // Ends in "/" so file names can be appended directly.
  std::string data() const { return folder.path() + "/"; }

  // `PrepareScan` clears presence first. The loop then polls every 20 ms until discovery is idle,
  // and only then does `DrainReplies` apply every collected reply to the node table and model on
  // this thread.
  void Discover() {
    Discovery discovery(nullptr);
    PrepareScan(kInputScan | kOutputScan, nodes, *model);
    ASSERT_TRUE(discovery.Start(kInputScan | kOutputScan, kDesigner, {}));
    while (!discovery.idle())
      std::this_thread::sleep_for(20ms);
    DrainReplies(discovery.ring(), ReplyTables{nodes, *model, code_page});
    // The encoder's four channels join a signal group, so they are in use.
    const int32_t encoder = FindInput(*model, kEncoder, 0);
    if (encoder < 0) return;
    SignalGroup group;
    for (int32_t ch = 0; ch < 4; ++ch)
      group.members.push_back({kEncoder, ch});
    model->signal_groups.push_back(group);
    model->inputs[static_cast<size_t>(encoder)].hotkey = "F1";
  }

  // Starts the simulated nodes and finds them.
  void Start(std::vector<sim::SimulatedNode> sim_nodes) {
    simulator = std::make_unique<sim::NodeSimulator>(sim::SimulatorOptions{sim_nodes, "", ""});
    std::string error;
    // `EXPECT` rather than `ASSERT`, so that discovery still runs and the failure shows `error`.
    EXPECT_TRUE(simulator->Start(&error)) << error;
    Discover();
  }
  // Builds the context from the fixture's current members on each call, so a test that replaces
  // `model` or `view` beforehand publishes with the new ones.
  PublishOutcome PublishNow() {
    PublishContext context{*model, nodes, ProjectEnv{translation, settings, nodes, code_page, data()},
                           "", kDesigner, acks, view};
    return Publish(context);
  }
  // Settling after the publish ensures the log checks that follow also see the datagrams sent
  // last.
  PublishOutcome Run(std::vector<sim::SimulatedNode> sim_nodes) {
    Start(std::move(sim_nodes));
    const PublishOutcome outcome = PublishNow();
    Settle();
    return outcome;
  }

  // Waits until the last datagrams sent have arrived: the log stops growing.
  void Settle() const {
    // Polls every 100 ms and stops after three polls in a row with an unchanged log size, so at
    // least 300 ms of quiet. Any growth resets the count.
    size_t seen = simulator->Log().size();
    for (int quiet = 0; quiet < 3;) {
      std::this_thread::sleep_for(100ms);
      const size_t now = simulator->Log().size();
      quiet = now == seen ? quiet + 1 : 0;
      seen = now;
    }
  }

  // The texts `node` received on `port` (0: any port but transfer data), in order.
  std::vector<std::string> TextsTo(Ipv4 node, uint16_t port = 0) const {
    std::vector<std::string> texts;
    // Entries marked `is_packet` are transfer data and are always skipped, whatever `port` is.
    for (const sim::LogEntry& entry : simulator->Log()) {
      if (entry.node == node && !entry.is_packet && (port == 0 || entry.port == port))
        texts.push_back(entry.text);
    }
    return texts;
  }

  testing::TempDir folder;
  // Held by pointer so a test can swap in a fresh `DesignModel`. The context and reply tables take
  // `*model` at the time of each call.
  std::unique_ptr<DesignModel> model = std::make_unique<DesignModel>();
  NodeTable nodes;
  TranslationTable translation;
  UiSettings settings;
  // The code page that node names are stored in, and that published texts are built with.
  CodePage code_page{"CP936"};
  AckReceiver acks;
  testing::RecordingView view;
  std::unique_ptr<sim::NodeSimulator> simulator;
  // These stay at -1 until `BuildDesign` fills them.
  int32_t wall_slot = -1;
  int32_t wall_uuid = -1;
  int32_t clone_uuid = -1;
};

// Every text of `expected` occurs in `actual`, in this order.
::testing::AssertionResult InOrder(const std::vector<std::string>& actual,
                                   const std::vector<std::string>& expected) {
  // A greedy scan: each expected text is searched for from just past the previous match. Extra
  // texts in between are allowed, but order is not. Expected {A, C} passes against {A, B, C}; {C,
  // A} fails because the search for A starts after C.
  size_t at = 0;
  for (const std::string& text : expected) {
    while (at < actual.size() && actual[at] != text)
      ++at;
    if (at == actual.size()) {
      return ::testing::AssertionFailure() << "missing or out of order: " << text << "\nreceived:\n"
                                           << ::testing::PrintToString(actual);
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// The upload request a node should receive for `name`, with the workstation as its source.
std::string Request(const char* name) {
  return UploadRequest(name, kDesigner);
}

TEST_F(Publishing, TheCollisionQuestionNamesAFewPairsAndCountsTheRest) {
  // Six encoders whose addresses end alike: their streams share ports, so
  // every one of the fifteen pairs collides. No wall or seat waits for an
  // absent node, which would be asked about first.
  model = std::make_unique<DesignModel>();
  // Addresses 10.k.1.20 for k = 1 to 6 all end alike, so every one of the 6*5/2 = 15 pairs of
  // planned streams collides.
  for (uint32_t second = 1; second <= 6; ++second) {
    InputNode input = model->templates.input;
    input.address = Ipv4::FromOctets(10, second, 1, 20);
    input.name = "Enc" + std::to_string(second);
    input.main_stream = PlannedStreamAddress(input, kMainStream);
    model->inputs.push_back(input);
  }
  // A control panel answered, so the questions are reached.
  NodeInfo panel;
  panel.ip = kPanel;
  panel.role = "C";
  panel.present = true;
  nodes.Insert(panel);
  // This view declines questions, so the publish ends as cancelled right after asking. No
  // simulator runs in this test; the panel is inserted into the table by hand.
  view = testing::RecordingView(false);
  ASSERT_EQ(PublishNow(), PublishOutcome::kCancelled);
  ASSERT_EQ(view.questions.size(), 1u);
  const std::string& question = view.questions[0];
  EXPECT_NE(question.find("\"Enc1\" (10.1.1.20) and \"Enc4\" (10.4.1.20)"), std::string::npos)
      << question;
  // Fifteen pairs minus the three spelled out leaves the "12 more" checked next.
  EXPECT_EQ(question.find("Enc5"), std::string::npos) << "only three pairs named: " << question;
  EXPECT_NE(question.find(" and 12 more.Continue?"), std::string::npos) << question;
}

TEST_F(Publishing, EveryNodeGetsItsRoleFilesAndCommandsInOrder) {
  ASSERT_EQ(Run(Installation()), PublishOutcome::kSucceeded);
  // Eleven output nodes. The encoder is an input and is not in this table.
  ASSERT_EQ(nodes.size(), 11u);
  EXPECT_EQ(view.reports, std::vector<std::string>{"Upload sucessed."});
  // Who confirmed what, not who answered the scan.
  EXPECT_EQ(view.details,
            std::vector<std::string>{"design file and pictures confirmed by 127.0.0.11, 127.0.0.12 "
                                     "and 6 more; seat files confirmed by 127.0.0.21, 127.0.0.22"});
  EXPECT_DOUBLE_EQ(view.last_fraction, 1.0) << "each bar is full at its end";
  // The only question is the overwrite warning, because every node of the design answered the
  // scan.
  EXPECT_EQ(view.questions, std::vector<std::string>{"System design will be overwrite!"});

  // A wall cell: reset, its wall, the design and the pictures, its clone
  // snapshot, snapshots back on.
  std::vector<std::string> reset = {std::string(kLightenOff)};
  reset.insert(reset.end(), kResetTexts.begin(), kResetTexts.end());
  std::vector<std::string> wall_cell = reset;
  wall_cell.insert(
      wall_cell.end(),
      {SetVideoWall(wall_uuid, Size{3840, 2160}, Rect{1920, 0, 1920, 1080}), std::string(kSnapOff),
       Request("config_host.cfg"), Request("pic.dat"), std::string(kSnapResume)});
  EXPECT_TRUE(InOrder(TextsTo(kWall[1], 41234), wall_cell));
  EXPECT_TRUE(
      InOrder(TextsTo(kWall[1], 41237), {"PREVIEWQUIT", "OSDQUIT", "KVMQUIT", "DRAGQUIT:S"}));
  EXPECT_TRUE(InOrder(TextsTo(kWall[1], 41236),
                      {"PREVIEWQUIT", "OSDQUIT", "KVMQUIT", "hotkey&", "relation&"}));

  // The seat: its lists, its wall, the files, its base map, the notice.
  const std::string relation = "relation&0,0,127.0.0.21#1,0,127.0.0.22";
  // The relation text lists both seat screens with their addresses, joined by '#'.
  EXPECT_TRUE(InOrder(TextsTo(kSeat[0], 41236), {relation, "hotkey&F1"}));
  EXPECT_TRUE(InOrder(TextsTo(kSeat[1], 41234),
                      {std::string(kKvmVideoWallFullHd), std::string(kKvmOsdOn),
                       std::string(kSnapOff), Request("kvm.txt"), Request("kvm_list.jpg"),
                       Request("kvm_bk.jpg"), std::string(kBaseMapPicture)}));
  // The last text on that port must be the upload notice.
  EXPECT_EQ(TextsTo(kSeat[1], 41237).back(), "UploadFile");

  EXPECT_TRUE(InOrder(TextsTo(kMatrixOutput, 41234),
                      {std::string(kLeaveVideoWall), std::string(kMatrixOutputVideoWall)}));
  // The relay lays out its camera, whose streams take the planned groups.
  const std::vector<std::string> relay = TextsTo(kRelay, 41234);
  // Only the start is compared, because the port after the group address is not fixed here.
  EXPECT_TRUE(std::any_of(relay.begin(), relay.end(), [](const std::string& t) {
    return t.starts_with("{SetWindows;-1;127.0.0.61,udp://224.168.0.61:");
  })) << ::testing::PrintToString(relay);
  EXPECT_TRUE(std::any_of(relay.begin(), relay.end(), [](const std::string& t) {
    return t.starts_with("{SetTransmit;-1;rtsp://127.0.0.61/main,udp://224.168.0.61:");
  }));
  // The encoder's streams go off before the reset and on at the end.
  const std::vector<std::string> encoder = TextsTo(kEncoder, 12345);
  ASSERT_FALSE(encoder.empty());
  EXPECT_EQ(encoder.front(), TaggedSetMulticast("main", Multicast::kOff));
  EXPECT_EQ(encoder.back(), SetSnapMulticast(3, "224.169.0.71", "45863"));

  // The files, byte for byte.
  EXPECT_EQ(simulator->StoredFile(kPanel, "config_host.cfg"),
            *ReadFileBytes(data() + "config.txt"));
  EXPECT_EQ(simulator->StoredFile(kPanel, "pic.dat"), *ReadFileBytes(data() + "pic.dat"));
  EXPECT_EQ(simulator->StoredFile(kWall[0], "config_host.cfg"),
            *ReadFileBytes(data() + "config.txt"));
  // Seat screens get their seat files but not the design file.
  EXPECT_FALSE(simulator->StoredFile(kSeat[0], "config_host.cfg"));
  EXPECT_EQ(simulator->StoredFile(kSeat[0], "kvm.txt"),
            KvmSeatText(*model, ProjectEnv{translation, settings, nodes, code_page, data()}, 0));
  // Each screen of the seat gets its own half of the background.
  const std::optional<std::string> left = simulator->StoredFile(kSeat[0], "kvm_bk.jpg");
  const std::optional<std::string> right = simulator->StoredFile(kSeat[1], "kvm_bk.jpg");
  ASSERT_TRUE(left && right);
  EXPECT_TRUE(*left != *right) << "both screens got the same picture";
  EXPECT_TRUE(simulator->StoredFile(kSeat[1], "kvm_list.jpg"));
  // The clear-text seat file never stays behind.
  EXPECT_FALSE(FileExists(data() + KvmSeatFileName(0)));

  // The roles.
  auto assignment = [this](Ipv4 ip) {
    return nodes[static_cast<size_t>(nodes.FindNodeByIp(ip))].assignment;
  };
  // Wall nodes are assigned the wall's item index. The others get fixed role constants, and the
  // relay gets none.
  EXPECT_EQ(assignment(kWall[3]), wall_slot);
  EXPECT_EQ(assignment(kSeat[0]), kAssignedKvm);
  EXPECT_EQ(assignment(kMatrixOutput), kAssignedMatrixOutput);
  EXPECT_EQ(assignment(kPanel), kAssignedControlPanel);
  EXPECT_EQ(assignment(kRelay), kAssignedNothing);
}

TEST_F(Publishing, ARefusedDesignFileFailsButTheStreamsComeBackOn) {
  // Only the panel refuses. The failure detail names it and the file it refused.
  ASSERT_EQ(Run(Installation(sim::AckMode::kRefuse)), PublishOutcome::kFailed);
  EXPECT_EQ(view.reports, std::vector<std::string>{"Upload failed!"});
  EXPECT_EQ(view.details, std::vector<std::string>{"127.0.0.41 refused config_host.cfg"});
  // The steps are named, and so is every attempt after the first.
  EXPECT_TRUE(InOrder(view.steps, {"Reset nodes", "Video walls", "Design file"}));
  // Statuses appear only for retries, so three attempts produce two statuses.
  EXPECT_EQ(view.statuses,
            (std::vector<std::string>{"127.0.0.41: attempt 2 of 3", "127.0.0.41: attempt 3 of 3"}));
  // Three attempts at the refusing panel; the seats never got their files.
  const std::vector<std::string> panel = TextsTo(kPanel, 41234);
  // Exactly three requests reach the refusing panel, one per attempt. After the last one the
  // publish stops before the seat files are sent.
  EXPECT_EQ(std::count(panel.begin(), panel.end(), Request("config_host.cfg")), 3);
  EXPECT_FALSE(simulator->StoredFile(kSeat[0], "kvm.txt"));
  EXPECT_NE(TextsTo(kSeat[0], 41237).back(), "UploadFile");
  // Even after the failure, the encoder's last text turns its snapshot stream back on and the wall
  // resumes snapshots.
  EXPECT_EQ(TextsTo(kEncoder, 12345).back(), SetSnapMulticast(3, "224.169.0.71", "45863"));
  EXPECT_TRUE(InOrder(TextsTo(kWall[0], 41234), {std::string(kSnapResume)}));
  EXPECT_FALSE(FileExists(data() + KvmSeatFileName(0)));
}

// The searches of a scan: all a node may receive from a publication that
// does not start.
bool IsSearch(const sim::LogEntry& entry) {
  // These three texts are the only ones the discovery scan sends.
  return entry.text == "{GetNodes}" || entry.text == "FIND_NODE_MULTICAST" ||
         entry.text == "FIND_NODE_UNI";
}

TEST_F(Publishing, EveryMissingPictureIsNamedBeforeAnythingIsSent) {
  // Whatever shows the picture: a fill, a button's pressed state, the login
  // dialog, a KVM seat.
  struct Case {
    const char* what;
    std::function<void(DesignModel&)> lose;
    std::string detail;
  };
  // Each case removes or points at a picture that is absent. The button and login pictures are
  // never written to the folder.
  const Case cases[] = {
      {"a rectangle's fill", [&](DesignModel&) { RemoveFile(data() + "logo.png"); },
       "picture logo.png is missing: Rectangle 100001 on page Page"},
      {"a button's pressed state",
       [](DesignModel& m) {
         const int32_t button = testing::AddItem(m, 0, ItemKind::kButton);
         BkRect& pressed = m.buttons[static_cast<size_t>(button)].states[1].fill;
         pressed.mode = kFillPicture;
         pressed.picture = "pressed.png";
       },
       "picture pressed.png is missing: Button 300001 on page Page"},
      {"the login dialog", [](DesignModel& m) { m.login.background_picture = "login.jpg"; },
       "picture login.jpg is missing: Login Dialog"},
      {"a KVM seat", [&](DesignModel&) { RemoveFile(data() + "desk.jpg"); },
       "picture desk.jpg is missing: KVM seat Desk"},
  };
  // Started once for every case; all cases reuse the node table from this one scan.
  Start(Installation());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh model per case, so a button or login picture from one case cannot leak into the
    // next.
    model = std::make_unique<DesignModel>();
    BuildDesign();
    c.lose(*model);
    view = testing::RecordingView();
    EXPECT_EQ(PublishNow(), PublishOutcome::kFailed);
    EXPECT_EQ(view.reports, std::vector<std::string>{"Upload failed!"});
    EXPECT_EQ(view.details, std::vector<std::string>{c.detail});
    // A missing picture fails the publish before any question is asked.
    EXPECT_TRUE(view.questions.empty());
  }
  Settle();
  // Checked after all cases: apart from the scan, no node received anything.
  for (const sim::LogEntry& entry : simulator->Log())
    EXPECT_TRUE(IsSearch(entry)) << entry.node.ToText() << " received " << entry.text;
}

TEST_F(Publishing, CancellingLeavesTheNodesAsTheyWere) {
  // Declining the overwrite question cancels the publish before anything is sent.
  view = testing::RecordingView(false);
  ASSERT_EQ(Run(Installation()), PublishOutcome::kCancelled);
  for (const sim::LogEntry& entry : simulator->Log())
    EXPECT_TRUE(IsSearch(entry)) << entry.node.ToText() << " received " << entry.text;
  EXPECT_TRUE(view.reports.empty());
  // No design file is written locally before the question is answered.
  EXPECT_FALSE(FileExists(data() + "config.txt"));
}

TEST_F(Publishing, ADesignOfKvmSeatsAloneReachesItsSeats) {
  // No wall and no control panel: the design file has nobody to go to, and
  // that step is skipped.
  model = std::make_unique<DesignModel>();
  KvmDef seat;
  seat.columns = 2;
  seat.rows = 1;
  seat.Screen(0, 0) = kSeat[0];
  seat.Screen(0, 1) = kSeat[1];
  model->kvms.push_back(seat);
  ASSERT_EQ(Run({Output(sim::NodeKind::kKvm, kSeat[0]), Output(sim::NodeKind::kKvm, kSeat[1])}),
            PublishOutcome::kSucceeded);
  EXPECT_EQ(view.reports, std::vector<std::string>{"Upload sucessed."});
  EXPECT_EQ(view.details,
            std::vector<std::string>{"seat files confirmed by 127.0.0.21, 127.0.0.22"});
  for (Ipv4 screen : kSeat) {
    EXPECT_TRUE(simulator->StoredFile(screen, "kvm.txt")) << screen.ToText();
    EXPECT_TRUE(simulator->StoredFile(screen, "kvm_list.jpg")) << screen.ToText();
    // `InOrder` fails when the request is absent, so this checks that no design file request
    // reached either screen.
    EXPECT_FALSE(InOrder(TextsTo(screen, 41234), {Request("config_host.cfg")}));
    EXPECT_EQ(TextsTo(screen, 41237).back(), "UploadFile");
  }
}

TEST_F(Publishing, ADesignNodeThatDidNotAnswerIsNamedBeforeAndAfter) {
  // The wall's last screen is switched off.
  std::vector<sim::SimulatedNode> sim_nodes = Installation();
  std::erase_if(sim_nodes, [](const sim::SimulatedNode& n) { return n.ip == kWall[3]; });
  const std::string question =
      "Nodes of the design did not answer: 127.0.0.14 (Panel).Publish without them?";

  view = testing::RecordingView(false);
  // The first run declines the question about the absent node, so only searches are logged.
  ASSERT_EQ(Run(sim_nodes), PublishOutcome::kCancelled);
  EXPECT_EQ(view.questions, std::vector<std::string>{question});
  for (const sim::LogEntry& entry : simulator->Log())
    EXPECT_TRUE(IsSearch(entry)) << entry.node.ToText() << " received " << entry.text;

  view = testing::RecordingView(true);
  // The second publish reuses the scan from the first run and accepts both questions, so the
  // absent node is left out.
  ASSERT_EQ(PublishNow(), PublishOutcome::kSucceeded);
  EXPECT_EQ(view.questions,
            (std::vector<std::string>{question, "System design will be overwrite!"}));
  ASSERT_EQ(view.details.size(), 1u);
  const std::string& detail = view.details[0];
  EXPECT_NE(detail.find("; left out, no answer to the scan: 127.0.0.14 (Panel)"), std::string::npos)
      << detail;
  // No retry statuses appear, because no transfer was attempted to the node that did not answer.
  EXPECT_TRUE(view.statuses.empty()) << "nobody waited for the absent screen";
}

TEST_F(Publishing, WithoutANodeOfTheDesignNothingIsSent) {
  struct Case {
    const char* what;
    std::vector<sim::SimulatedNode> sim_nodes;
    const char* detail;
  };
  const Case cases[] = {
      {"nobody answers", {}, "no node answered"},
      {"a node the design does not use",
       {Output(sim::NodeKind::kDecoder, Node(99))},
       "no node of the design answered; 1 node answered: 127.0.0.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view = testing::RecordingView();
    // A fresh table per case, so nodes found by the previous case's scan do not count as answers.
    // `Run` replaces the simulator each time.
    nodes = NodeTable();
    ASSERT_EQ(Run(c.sim_nodes), PublishOutcome::kFailed);
    EXPECT_EQ(view.reports, std::vector<std::string>{"Upload failed!"});
    EXPECT_EQ(view.details, std::vector<std::string>{c.detail});
    EXPECT_TRUE(view.questions.empty());
    for (const sim::LogEntry& entry : simulator->Log())
      EXPECT_TRUE(IsSearch(entry)) << entry.node.ToText() << " received " << entry.text;
  }
}

}  // namespace
}  // namespace rivo
