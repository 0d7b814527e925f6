// The window's network side on a headless host, with simulated nodes (the
// app tests run in a private network namespace).

#include <gtest/gtest.h>

#include <thread>

#include "app/main_window.h"
#include "app/network_session.h"
#include "app/start_up.h"
#include "net/command_texts.h"
#include "node_simulator/node_simulator.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "project/picture_container.h"
#include "project/project_file.h"
#include "replay_fixture.h"
#include "support/fonts.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

using namespace std::chrono_literals;

constexpr Ipv4 kPanel = Ipv4::FromOctets(127, 0, 0, 41);

// Integer midpoint of a rectangle, truncated by integer division: left 10 and right 21 give x 15.
// Tests press title buttons and tabs at this point.
Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Each test gets a temporary home folder and a headless host with a 1920 x 1080 screen; the fixed
// pixel positions probed below, such as the list row at 1600, 332, assume that size.
class WindowNetwork : public ::testing::Test {
 protected:
  // Fonts are pinned in the constructor, before any test builds a window.
  WindowNetwork() : host(Size{1920, 1080}) { testing::PinFonts(); }

  std::unique_ptr<Workspace> Prepare() {
    auto workspace = std::make_unique<Workspace>(home.path());
    PrepareWorkspace(*workspace, 0);
    workspace->bind_address = Ipv4::FromOctets(127, 0, 0, 1);
    return workspace;
  }
  // Starts simulated nodes, each answering from its own loopback address.
  static std::unique_ptr<sim::NodeSimulator> Simulate(std::vector<sim::SimulatedNode> nodes) {
    // A failed start is reported with EXPECT rather than ASSERT because gtest's ASSERT macros only
    // work in functions returning void; the simulator is returned either way.
    auto simulator =
        std::make_unique<sim::NodeSimulator>(sim::SimulatorOptions{std::move(nodes), "", ""});
    std::string error;
    EXPECT_TRUE(simulator->Start(&error)) << error;
    return simulator;
  }
  // One simulated output node of `kind` at `ip`.
  static std::unique_ptr<sim::NodeSimulator> SimulateOne(sim::NodeKind kind, Ipv4 ip) {
    sim::SimulatedNode node;
    node.kind = kind;
    node.ip = ip;
    return Simulate({node});
  }
  // A control panel that runs `design`.
  static std::unique_ptr<sim::NodeSimulator> PanelRunning(const std::string& design) {
    sim::SimulatedNode panel;
    panel.kind = sim::NodeKind::kPanel;
    panel.ip = kPanel;
    panel.role = "C";
    auto simulator = Simulate({panel});
    // The design is placed as config_host.cfg after the simulator has started.
    simulator->PlaceFile(kPanel, "config_host.cfg", design);
    return simulator;
  }
  // Runs the window's loop for real time: posted messages, timer ticks.
  void RunUntil(CMyRivoDesignerDlg& window, const std::function<bool()>& done) {
    // At most 400 rounds of 50 ms of host time plus 50 ms of real sleep, so about 20 s before
    // giving up; the sleep lets the simulator's threads answer. The loop can end without `done`
    // being true, so callers check the outcome themselves.
    for (int i = 0; i < 400 && !done(); ++i) {
      host.AdvanceTime(50);
      InputEvent event;
      while (host.NextEvent(event)) window.HandleEvent(event);
      std::this_thread::sleep_for(50ms);
    }
  }

  testing::TempDir home;
  HeadlessHost host;
};

// The panel serves the golden design and a pic.dat packed from three staged pictures with code
// page CP936; its loss_percent is set to 5.
TEST_F(WindowNetwork, DownloadFetchesThePanelsDesignAndPicturesIntoTheWindow) {
  // What the panel runs: a design naming three pictures, and their container.
  testing::TempDir staging;
  const std::string pictures = staging.path() + "/";
  testing::WriteSolidPicture(pictures + "login.jpg", 16, 8, PictureFormat::kJpeg, 0x445566);
  testing::WriteSolidPicture(pictures + "backdrop.png", 8, 8, PictureFormat::kPng, 0x112233);
  testing::WriteSolidPicture(pictures + "pressed.png", 4, 4, PictureFormat::kPng, 0x778899);
  ASSERT_TRUE(PackPictures(pictures, "pic.dat", {"login.jpg", "backdrop.png", "pressed.png"},
                           CodePage("CP936")));
  const std::string design = *ReadFileBytes(RIVO_GOLDEN_DESIGN);

  sim::SimulatedNode panel;
  panel.kind = sim::NodeKind::kPanel;
  panel.ip = kPanel;
  panel.role = "C";
  panel.name = "Desk";
  panel.loss_percent = 5;
  sim::NodeSimulator simulator(sim::SimulatorOptions{{panel}, "", ""});
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;
  simulator.PlaceFile(kPanel, "config_host.cfg", design);
  simulator.PlaceFile(kPanel, "pic.dat", *ReadFileBytes(pictures + "pic.dat"));

  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  // Pressing Download starts the flow at once: the button is lit and kDownloadTimer runs before
  // any event is processed.
  window.HandleEvent(
      MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonDownload])));
  EXPECT_TRUE(window.title_button_active(kButtonDownload));
  EXPECT_TRUE(host.IsTimerRunning(kDownloadTimer));
  RunUntil(window, [&]() { return !window.title_button_active(kButtonDownload); });

  EXPECT_FALSE(host.IsTimerRunning(kDownloadTimer));
  // The page count and the page named "Main" can only have come from the golden design, since the
  // prepared workspace is replaced by it.
  ASSERT_GE(workspace->model->page_count, 2);
  EXPECT_EQ(workspace->model->pages[1].name, "Main");
  // Each unpacked picture in the data folder must match its staged source byte for byte.
  for (const char* name : {"login.jpg", "backdrop.png", "pressed.png"})
    EXPECT_EQ(*ReadFileBytes(workspace->paths.DataFile(name)), *ReadFileBytes(pictures + name))
        << name;
  // The working design was saved before it was replaced.
  EXPECT_TRUE(FileExists(workspace->paths.DataFile("local_config.txt")));
  // The user is told what came from where.
  EXPECT_EQ(window.last_report(),
            "Design downloaded.\nFrom Desk (127.0.0.41): the design and 3 picture(s)");
}

TEST_F(WindowNetwork, ADoubleClickOnANodeThatRunsADesignFetchesIt) {
  auto simulator = PanelRunning(
      "Encrypt=1\r\nUI{\r\nPage{\r\nID=1\r\n}\r\n}\r\nPicFiles{\r\n|\r\n}\r\n");
  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  // The panel has to be in the node list before the test can double-click its row, so the test
  // waits until scanning ends and asserts exactly one node.
  window.StartNetwork();
  RunUntil(window, [&]() { return !window.network().Scanning(); });
  ASSERT_EQ(workspace->nodes->size(), 1u);
  window.SwitchScreen(kScreenPanel);
  // One page before the download; the download is expected to leave two.
  ASSERT_EQ(workspace->model->page_count, 1);

  // The panel's row in the output list, double-clicked: the second press
  // comes as the double click.
  const Point row{1600, 332};
  // Down, up, double click, up is the sequence a platform delivers for a double click; the
  // download must already be running once it is handled.
  window.HandleEvent(MouseEvent(EventType::kLeftDown, row));
  window.HandleEvent(MouseEvent(EventType::kLeftUp, row));
  window.HandleEvent(MouseEvent(EventType::kLeftDoubleClick, row));
  window.HandleEvent(MouseEvent(EventType::kLeftUp, row));
  EXPECT_TRUE(window.title_button_active(kButtonDownload));
  EXPECT_TRUE(host.IsTimerRunning(kDownloadTimer));
  // local_config.txt exists right after the double click, before any loop round, so the backup
  // happens when the download starts.
  EXPECT_TRUE(FileExists(workspace->paths.DataFile("local_config.txt")))
      << "the working design is saved before it is replaced";
  RunUntil(window, [&]() { return !window.title_button_active(kButtonDownload); });
  EXPECT_EQ(workspace->model->page_count, 2);
  EXPECT_EQ(window.last_report(),
            "Design downloaded.\nFrom 127.0.0.41: the design and 0 picture(s)");
}

TEST_F(WindowNetwork, ADownloadedFileThatIsNoDesignLeavesTheDesignOnScreen) {
  // A design file that a crash on the panel left zero-filled.
  auto simulator = PanelRunning("Encrypt=1\r\nUI{\r\n" + std::string(64, '\0'));

  auto workspace = Prepare();
  // Three pages make a replaced model visible: the zero-filled file must not change this count.
  workspace->model->page_count = 3;
  CMyRivoDesignerDlg window(*workspace, host);
  window.HandleEvent(
      MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonDownload])));
  RunUntil(window, [&]() { return !window.title_button_active(kButtonDownload); });
  // No answer is ever given to the "Try again?" question, and the flow must still end inactive.
  EXPECT_FALSE(window.network().download().active()) << "no answer to \"Try again?\" ends it";
  EXPECT_EQ(workspace->model->page_count, 3);
  EXPECT_EQ(window.last_report(), "") << "never \"Design downloaded.\"";
}

TEST_F(WindowNetwork, AClickStopsADownloadInEveryPhaseAndGoesOnToWhatItHit) {
  struct Case {
    const char* what;
    // With answers false the scan never finds the panel, so the flow stays in kPending; with
    // answers true but serves_downloads false it reaches kConfiguration and waits there.
    bool answers;  // the panel answers the scan
    DownloadFlow::Phase phase;
    const char* title;  // on the progress panel
  };
  const Case cases[] = {
      {"while the scan looks for a panel", false, DownloadFlow::Phase::kPending,
       "Looking for a panel"},
      {"while the design is awaited", true, DownloadFlow::Phase::kConfiguration,
       "Design from Desk (127.0.0.41)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::SimulatedNode panel;
    panel.kind = sim::NodeKind::kPanel;
    panel.ip = kPanel;
    panel.role = "C";
    panel.name = "Desk";
    panel.answers_discovery = c.answers;
    panel.serves_downloads = false;
    sim::NodeSimulator simulator(sim::SimulatorOptions{{panel}, "", ""});
    std::string error;
    ASSERT_TRUE(simulator.Start(&error)) << error;
    auto workspace = Prepare();
    CMyRivoDesignerDlg window(*workspace, host);
    DownloadFlow& flow = window.network().download();
    window.HandleEvent(
        MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonDownload])));
    // Waits for the case's phase rather than a fixed time, so the click below lands while the flow
    // is in that phase.
    RunUntil(window, [&]() { return flow.phase() == c.phase; });
    ASSERT_EQ(flow.phase(), c.phase);
    EXPECT_EQ(flow.ProgressTitle(), c.title);
    // The progress panel shows while the download runs.
    Surface frame(1920, 1080);
    window.Compose(frame);
    const Rect area = window.screen(window.current_screen()).WorkArea();
    const int cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
    // 100 pixels left of the work area's centre is the progress bar's grey frame, the same point
    // checked in TheProgressPanelShowsTheShareSent; the mask keeps the low 24 bits and drops the
    // top byte.
    EXPECT_EQ(frame.PixelAt(cx - 100, cy) & 0xFFFFFF, 0xB4B4B4u);

    // One click on the KVM tab must both stop the download and switch the screen.
    window.HandleEvent(MouseEvent(EventType::kLeftDown, Centre(window.layout().tabs[kScreenKvm])));
    EXPECT_FALSE(flow.active());
    EXPECT_FALSE(window.title_button_active(kButtonDownload));
    EXPECT_FALSE(host.IsTimerRunning(kDownloadTimer));
    EXPECT_EQ(window.current_screen(), kScreenKvm);  // the click was not lost
  }
}

TEST_F(WindowNetwork, AClickDuringThePictureCountdownCancelsTheDownload) {
  // The design names a picture that the panel never serves.
  auto simulator = PanelRunning("PicFiles{\r\n|a.png|\r\n}\r\n");

  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  window.HandleEvent(
      MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonDownload])));
  NetworkSession& network = window.network();
  // The bar under the Download button grows as the countdown runs down.
  RunUntil(window, [&]() { return network.download().countdown() > 0; });
  ASSERT_GT(network.download().countdown(), 0);
  RunUntil(window, [&]() { return network.download().countdown() < 290; });
  Surface frame(1920, 1080);
  window.Compose(frame);
  const Rect& button = window.layout().title_buttons[kButtonDownload];
  // 24 pixels left of the button's centre and 9 below it lies inside the grown bar, drawn in the
  // same green as the sent share of the progress panel.
  EXPECT_EQ(frame.PixelAt((button.left + button.right) / 2 - 24, button.bottom + 9) & 0xFFFFFF,
            0x23FF95u);

  // A click at an arbitrary point of the work area is enough to cancel; the countdown is reset to
  // 0.
  window.HandleEvent(MouseEvent(EventType::kLeftDown, Point{900, 600}));
  EXPECT_FALSE(window.title_button_active(kButtonDownload));
  EXPECT_FALSE(host.IsTimerRunning(kDownloadTimer));
  EXPECT_EQ(network.download().countdown(), 0);
}

TEST_F(WindowNetwork, ClearThenNewUnlightsTheScreensOnEveryScreen) {
  constexpr Ipv4 kDecoder = Ipv4::FromOctets(127, 0, 0, 42);
  auto simulator = SimulateOne(sim::NodeKind::kDecoder, kDecoder);
  auto workspace = Prepare();
  workspace->model->page_count = 3;
  CMyRivoDesignerDlg window(*workspace, host);
  window.StartNetwork();
  RunUntil(window, [&]() { return workspace->nodes->size() == 1; });
  ASSERT_EQ(workspace->nodes->size(), 1u);

  // Waits for the decoder to have received `count` unlight commands.
  auto unlit = [&](size_t count) {
    size_t seen = 0;
    for (int i = 0; i < 100 && seen < count; ++i) {
      seen = 0;
      for (const sim::LogEntry& entry : simulator->Log())
        seen += entry.node == kDecoder && entry.text == kLightenOff;
      if (seen < count) std::this_thread::sleep_for(20ms);
    }
    return seen;
  };
  size_t expected = 0;
  // Two unlight commands per screen: one on switching to it, one on pressing Back or Clear, which
  // is sent even though Escape then cancels the question.
  for (int screen : {kScreenDesign, kScreenKvm, kScreenInput, kScreenTransmit, kScreenUser}) {
    SCOPED_TRACE(window.TabCaption(screen));
    window.SwitchScreen(screen);
    ++expected;
    ASSERT_EQ(unlit(expected), expected);
    // Escape cancels the question where there is one.
    host.Push(MouseEvent(EventType::kLeftDown,
                         Centre(window.layout().title_buttons[kButtonBackOrClear])));
    host.PressKey(Key::kEscape);
    InputEvent event;
    while (host.NextEvent(event))
      window.HandleEvent(event);
    ++expected;
    EXPECT_EQ(unlit(expected), expected) << "sent first, whatever the answer";
  }
  // Three pages remain, so no cancelled question cleared the model.
  EXPECT_EQ(workspace->model->page_count, 3);
}

TEST_F(WindowNetwork, MissingPicturesAreNamedWhenADesignOpensAndStopAnUpload) {
  // A design whose button and seat show pictures the data folder lacks; the
  // seat's screen answers.
  const Ipv4 screen = Ipv4::FromOctets(127, 0, 0, 21);
  auto simulator = SimulateOne(sim::NodeKind::kKvm, screen);
  testing::TempDir elsewhere;
  const std::string design = elsewhere.File("design.txt");
  {
    // The design is saved from a separate workspace, so the tested workspace's data folder holds
    // neither backdrop.png nor seat.png.
    Workspace maker(elsewhere.path());
    DesignModel& model = *maker.model;
    model.page_count = 2;
    model.pages[1].name = "Main";
    const int32_t button = testing::AddItem(model, 1, ItemKind::kButton);
    BkRect& normal = model.buttons[static_cast<size_t>(button)].states[0].fill;
    normal.mode = kFillPicture;
    normal.picture = "backdrop.png";
    KvmDef seat;
    seat.name = "Desk";
    seat.columns = 1;
    seat.Screen(0, 0) = screen;
    seat.picture = "seat.png";
    model.kvms.push_back(seat);
    ASSERT_TRUE(SaveDesign(design, model, maker.ProjectEnvironment()));
  }

  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  // The path and Enter are queued before Open is pressed, to be read by what Open asks for.
  host.Type(design);
  host.PressKey(Key::kEnter);
  window.HandleEvent(
      MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonOpen])));
  EXPECT_EQ(window.last_report(),
            "Pictures did not load: their items show a colour instead.\n"
            "picture backdrop.png is missing: Button 300001 on page Main\n"
            "picture seat.png is missing: KVM seat Desk");
  // The button's fill is switched from picture to solid after the load, matching the report's
  // "show a colour instead".
  EXPECT_EQ(workspace->model->buttons[0].states[0].fill.mode, kFillSolid);

  // The seat still shows its picture, which is not there to send: nothing
  // but the scan reaches its screen.
  window.StartNetwork();
  RunUntil(window, [&]() { return !window.network().Scanning(); });
  ASSERT_EQ(workspace->nodes->size(), 1u);
  // The log size after the scan is the baseline: any later entry means the upload sent something.
  const size_t searched = simulator->Log().size();
  window.HandleEvent(
      MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonUpload])));
  EXPECT_EQ(window.last_report(), "Upload failed!\npicture seat.png is missing: KVM seat Desk");
  EXPECT_EQ(window.last_question(), "") << "failed before any question";
  // Gives stray traffic time to reach the simulator before the log is counted again.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(simulator->Log().size(), searched) << "something was sent";
}

TEST_F(WindowNetwork, DownloadPressedWhileAScanRunsUsesWhatTheScanFinds) {
  // The start-up scan, which has found the panel already, and a scan for
  // inputs alone, after which the download scans for the panel itself.
  const int scans[] = {kInputScan | kOutputScan, kInputScan};
  for (int flags : scans) {
    SCOPED_TRACE(flags);
    auto simulator =
        PanelRunning("Encrypt=1\r\nUI{\r\nPage{\r\nID=1\r\n}\r\n}\r\nPicFiles{\r\n|\r\n}\r\n");
    auto workspace = Prepare();
    CMyRivoDesignerDlg window(*workspace, host);
    window.network().Scan(flags);
    // With an output scan the test waits until the panel is found, yet the scan is still running
    // when Download is pressed; with the input scan alone it presses at once.
    if (flags & kOutputScan) RunUntil(window, [&]() { return workspace->nodes->size() == 1; });
    ASSERT_TRUE(window.network().Scanning());
    window.HandleEvent(
        MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonDownload])));
    if (flags & kOutputScan) {
      EXPECT_EQ(window.network().download().source(), kPanel)
          << "the panel the scan found is asked at once";
    }
    RunUntil(window, [&]() { return !window.title_button_active(kButtonDownload); });
    EXPECT_EQ(window.last_question(), "") << "never \"Download failed.Try again?\"";
    // rfind with position 0 tests only whether the report starts with the text.
    EXPECT_EQ(window.last_report().rfind("Design downloaded.\nFrom ", 0), 0u)
        << window.last_report();
    EXPECT_EQ(workspace->model->page_count, 2);
  }
}

TEST_F(WindowNetwork, AWallNodeThatDidNotAnswerIsNamedBeforeThePublication) {
  // A wall of two screens; only the first answers.
  const Ipv4 present = Ipv4::FromOctets(127, 0, 0, 11);
  const Ipv4 absent = Ipv4::FromOctets(127, 0, 0, 12);
  auto simulator = SimulateOne(sim::NodeKind::kDecoder, present);
  auto workspace = Prepare();
  DesignModel& model = *workspace->model;
  const int32_t slot = testing::AddItem(model, 0, ItemKind::kPanel);
  PanelItem& wall = model.panels[static_cast<size_t>(slot)];
  wall.name = "Wall";
  wall.rows = 1;
  // One row of two cells side by side; only the first cell's address has a simulated node behind
  // it.
  wall.cells[PanelItem::CellIndex(0, 0)] = PanelCell{present, Rect{0, 0, 1920, 1080}};
  wall.cells[PanelItem::CellIndex(0, 1)] = PanelCell{absent, Rect{1920, 0, 1920, 1080}};
  CMyRivoDesignerDlg window(*workspace, host);
  window.StartNetwork();
  RunUntil(window, [&]() { return !window.network().Scanning(); });
  const size_t searched = simulator->Log().size();
  auto upload = [&]() {
    window.HandleEvent(
        MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonUpload])));
  };
  const std::string question =
      "Nodes of the design did not answer: 127.0.0.12 (Wall).Publish without them?";

  // Cancel: nothing is sent.
  upload();
  EXPECT_EQ(window.last_question(), question);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(simulator->Log().size(), searched) << "a cancelled publication sent something";

  // OK to both questions: the wall's present screen gets the design, and
  // the result names the absent one again.
  host.Click(Centre(QuestionButtonsOf(question).ok));
  host.Click(Centre(QuestionButtonsOf("System design will be overwrite!").ok));
  upload();
  EXPECT_EQ(window.last_question(), "System design will be overwrite!");
  EXPECT_EQ(window.last_report(),
            "Upload sucessed.\ndesign file confirmed by 127.0.0.11\n"
            "left out, no answer to the scan: 127.0.0.12 (Wall)");
}

TEST_F(WindowNetwork, TheProgressPanelShowsTheShareSent) {
  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  // Half the share sent: 50 pixels left of the centre is green and 50 right is not, with the bar's
  // frame at 100 left.
  window.PaintProgress(ProgressPanel{{}, "config.txt", 0.5, {}});
  const Surface* frame = host.last_frame();
  ASSERT_NE(frame, nullptr);
  const Rect area = window.screen(window.current_screen()).WorkArea();
  const int cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
  EXPECT_EQ(frame->PixelAt(cx - 50, cy) & 0xFFFFFF, 0x23FF95u);   // sent
  EXPECT_NE(frame->PixelAt(cx + 50, cy) & 0xFFFFFF, 0x23FF95u);   // still to send
  EXPECT_EQ(frame->PixelAt(cx - 100, cy) & 0xFFFFFF, 0xB4B4B4u);  // the bar's frame
  EXPECT_EQ(frame->PixelAt(cx + 90, cy - 28) & 0xFFFFFF, 0u);     // the black box
}

TEST_F(WindowNetwork, TheProgressPanelNamesTheStepAndTheRetry) {
  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  window.PaintProgress(ProgressPanel{"Video walls", "config.txt", 1.0, "127.0.0.14: attempt 2 of 3"});
  const Surface* frame = host.last_frame();
  ASSERT_NE(frame, nullptr);
  const Rect area = window.screen(window.current_screen()).WorkArea();
  const int cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
  // The black box reaches a line above the title and one under the bar,
  // and each holds a text.
  auto lit = [&](int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = cx - 100; x < cx + 100; ++x)
        count += (frame->PixelAt(x, y) & 0xFFFFFF) != 0;
    }
    return count;
  };
  // The box's black reaches up to the step line and down to the retry line, checked just inside
  // its left edge.
  EXPECT_EQ(frame->PixelAt(cx - 99, cy - 53) & 0xFFFFFF, 0u);
  EXPECT_EQ(frame->PixelAt(cx - 99, cy + 28) & 0xFFFFFF, 0u);
  EXPECT_GT(lit(cy - 50, cy - 32), 20) << "no step name";
  EXPECT_GT(lit(cy + 10, cy + 28), 20) << "no retry";

  // Without them the box holds the title and the bar alone.
  window.PaintProgress(ProgressPanel{{}, "config.txt", 1.0, {}});
  frame = host.last_frame();
  EXPECT_EQ(lit(cy - 50, cy - 32), 0);
  EXPECT_EQ(lit(cy + 10, cy + 28), 0);
}

}  // namespace
}  // namespace rivo
