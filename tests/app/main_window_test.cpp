// The main window and the application on a headless host: events in, the
// model, the files and the frame out.

#include "app/main_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/designer_app.h"
#include "app/start_up.h"
#include "editor/design_screen.h"
#include "model/groups.h"
#include "platform/headless_host.h"
#include "platform/scaled_host.h"
#include "project/project_file.h"
#include "replay_fixture.h"
#include "settings/input_screen.h"
#include "support/fonts.h"
#include "support/image_compare.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"
#include "ui/login_dialog.h"
#include "ui/ok_dialog.h"

namespace rivo {
namespace {

// Integer midpoint of a rectangle, truncating odd sums; for example, Rect{5, 43, 165, 96} gives
// Point{85, 69}, since 139 / 2 is 69.
Point Centre(const Rect& r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Each test gets a fresh temporary home directory and a 1920x1080 headless host. PinFonts runs in
// the constructor, before any window is built, so every layout and frame in the test is produced
// after it.
class MainWindow : public ::testing::Test {
 protected:
  // The host is built in the initializer list. `home` is declared before `host`, so the temporary
  // directory already exists by then.
  MainWindow() : host(Size{1920, 1080}) { testing::PinFonts(); }

  // The settings text goes into set.txt before the Workspace is constructed on home.path(), so the
  // prepared workspace can see it. An empty string writes nothing, which leaves any set.txt
  // already in home as it is.
  std::unique_ptr<Workspace> Prepare(const std::string& settings = "") {
    if (!settings.empty()) home.Write("set.txt", settings);
    auto workspace = std::make_unique<Workspace>(home.path());
    PrepareWorkspace(*workspace, 0);
    return workspace;
  }

  // Opens `file` with the title bar's Open, answering "Use new UUID
  // import?" with OK for a page or item file; what the window reported.
  const std::string& OpenFile(CMyRivoDesignerDlg& window, const std::string& file) {
    // The path, its Enter and the extra Enter are queued on the host before the click. The dialogs
    // that the Open handler raises inside HandleEvent then read them from the host's queue.
    host.Type(file);
    host.PressKey(Key::kEnter);
    host.PressKey(Key::kEnter);
    window.HandleEvent(
        MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonOpen])));
    // This returns a reference to the window's own report, so it reflects only this Open until the
    // next event changes it. Callers compare it at once.
    return window.last_report();
  }

  // Declared before `host`, so it is constructed first and destroyed last.
  testing::TempDir home;
  HeadlessHost host;
};

// The window starts on the design screen and a tab click switches screens. The right panel ends
// 264 px below the title box top on the KVM screen and 220 px below it on the user screen.
TEST_F(MainWindow, TabsSwitchScreensAndTheHiddenDesignTabNeverReacts) {
  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  EXPECT_EQ(window.current_screen(), kScreenDesign);
  window.HandleEvent(MouseEvent(EventType::kLeftDown, Centre(window.layout().tabs[kScreenKvm])));
  EXPECT_EQ(window.current_screen(), kScreenKvm);
  // dynamic_cast on a reference throws std::bad_cast if the screen is not a SettingsScreen, which
  // fails the test instead of reading a wrong type.
  auto right_panel = [&window](int screen) {
    return dynamic_cast<const SettingsScreen&>(window.screen(screen)).regions().right_panel;
  };
  EXPECT_EQ(right_panel(kScreenKvm).bottom, window.layout().title_box.top + 264);
  window.HandleEvent(MouseEvent(EventType::kLeftDown, Centre(window.layout().tabs[kScreenUser])));
  EXPECT_EQ(right_panel(kScreenUser).bottom, window.layout().title_box.top + 220);

  // design_enabled is cleared before the window is built, because the window picks its first
  // screen at construction. With the design tab hidden, that first screen is the panel.
  auto hidden = std::make_unique<Workspace>(home.path());
  hidden->settings.design_enabled = false;
  CMyRivoDesignerDlg panel_first(*hidden, host);
  EXPECT_EQ(panel_first.current_screen(), kScreenPanel);
  EXPECT_TRUE(panel_first.TabCaption(kScreenDesign).empty());
  panel_first.HandleEvent(
      MouseEvent(EventType::kLeftDown, Centre(panel_first.layout().tabs[kScreenDesign])));
  EXPECT_EQ(panel_first.current_screen(), kScreenPanel);
  EXPECT_EQ(panel_first.TitleCaption(kButtonBackOrClear), "Back");
  panel_first.HandleEvent(MouseEvent(
      EventType::kLeftDown, Centre(panel_first.layout().title_buttons[kButtonBackOrClear])));
  EXPECT_EQ(panel_first.current_screen(), kScreenDesign) << "Back still returns to screen 0";
}

// A 300x100 picture is fitted 160 px wide, so its 3:1 shape gives 53 px of height (rows 43 to 96).
// The title box and the first tab both start at the 5 px margin plus the logo plus a 5 px gap,
// which is 170.
TEST_F(MainWindow, ALogoMovesTheTitleBoxRight) {
  testing::WriteSolidPicture(home.File("logo.png"), 300, 100, PictureFormat::kPng);
  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  EXPECT_EQ(window.layout().title_box.left, 5 + 160 + 5);
  EXPECT_EQ(window.layout().logo, (Rect{5, 43, 165, 96}));
  EXPECT_EQ(window.layout().tabs[0].left, 170);
}

// PAGE_LIST_W is set far too large so that the clamp on the page list is exercised.
TEST_F(MainWindow, RegionsFollowTheLayoutRules) {
  auto workspace = Prepare("PAGE_LIST_W=99999\n");
  CMyRivoDesignerDlg window(*workspace, host);
  const MainLayout& l = window.layout();
  // Button 0 sits 13 px from the right edge and is 22 px wide. Each further button moves 60 px
  // left, so button 7 is shifted 7 * 60 = 420.
  EXPECT_EQ(l.title_buttons[0], (Rect{1920 - 35, 2, 1920 - 13, 24}));
  EXPECT_EQ(l.title_buttons[7], (Rect{1920 - 35 - 420, 2, 1920 - 13 - 420, 24}));
  EXPECT_EQ(l.title_box, (Rect{5, 30, 1915, 110})) << "full width on the design screen";
  EXPECT_EQ(l.tool_buttons[1], (Rect{125, 30, 225, 110}));
  const DesignScreen& design = window.design();
  EXPECT_LE(design.page_list().right, 1920 - 400) << "an oversized page list is clamped";
  // The canvas starts 5 px below the title box (110 + 5 = 115) and ends 5 px above the window
  // bottom (1080 - 5 = 1075).
  EXPECT_EQ(design.view().canvas.rect.left, 30);
  EXPECT_EQ(design.view().canvas.rect.top, 115);
  EXPECT_EQ(design.view().canvas.rect.bottom, 1075);
  window.SwitchScreen(kScreenInput);
  const auto& input = dynamic_cast<const InputScreen&>(window.screen(kScreenInput));
  EXPECT_EQ(input.WorkArea().top, l.title_box.bottom + 35);
  EXPECT_EQ(input.cells()[1].left - input.cells()[0].right, 10);
}

// On a 1280x720 host the KVM screen cannot show all nine tools, so a scroll button appears.
TEST_F(MainWindow, ToolsThatDoNotFitAreReachedByScrollingTheRow) {
  auto workspace = Prepare();
  HeadlessHost small(Size{1280, 720});
  CMyRivoDesignerDlg window(*workspace, small);
  window.SwitchScreen(kScreenKvm);
  const MainLayout& l = window.layout();
  ASSERT_FALSE(l.tool_scroll.Empty()) << "nine tools do not fit beside the right panel";
  EXPECT_LE(l.tool_scroll.right, l.title_box.right);
  // last_shown returns the index of the last non-empty tool button, or -1 if none is shown. It
  // also checks that no shown tool crosses into the scroll button. `l` is a reference to the
  // window's layout, so each call sees the layout as it stands after the latest event.
  auto last_shown = [&l]() {
    int last = -1;
    for (int k = 0; k < kToolButtonCount; ++k) {
      const Rect& r = l.tool_buttons[static_cast<size_t>(k)];
      if (r.Empty()) continue;
      EXPECT_LE(r.right, l.tool_scroll.left) << "tool " << k << " is cut";
      last = k;
    }
    return last;
  };
  EXPECT_LT(last_shown(), 8);
  // The first scroll click brings tool 8 into view and hides tool 0. A second click wraps back to
  // the start.
  window.HandleEvent(MouseEvent(EventType::kLeftDown, Centre(l.tool_scroll)));
  EXPECT_EQ(last_shown(), 8) << "the scroll brings the ninth tool";
  EXPECT_TRUE(l.tool_buttons[0].Empty());
  window.HandleEvent(MouseEvent(EventType::kLeftDown, Centre(l.tool_scroll)));
  EXPECT_FALSE(l.tool_buttons[0].Empty()) << "and then back to the first";

  window.SwitchScreen(kScreenUser);
  EXPECT_TRUE(l.tool_scroll.Empty()) << "one tool fits";
}

// The device is 3840 px wide but the layout is 1920x1080 logical, so the scale between device and
// logical pixels is 2.
TEST_F(MainWindow, OnADenseScreenTheWindowIsLaidOutInLogicalPixels) {
  auto workspace = Prepare();
  HeadlessHost device(Size{3840, 2160});
  ScaledHost scaled(device, InterfaceScaleFor(workspace->settings.interface_scale, 3840));
  CMyRivoDesignerDlg window(*workspace, scaled);
  EXPECT_EQ(window.layout().window, (Rect{0, 0, 1920, 1080})) << "every rule in logical pixels";
  const Point tab = Centre(window.layout().tabs[kScreenKvm]);
  // The tab centre is doubled to turn logical coordinates into device ones. ScaledHost::NextEvent
  // must map the click back to logical pixels for it to land on the tab.
  device.Push(MouseEvent(EventType::kLeftDown, Point{tab.x * 2, tab.y * 2}));
  InputEvent event;
  ASSERT_TRUE(scaled.NextEvent(event));
  window.HandleEvent(event);
  EXPECT_EQ(window.current_screen(), kScreenKvm) << "a click in device pixels hits its tab";
  // Layout is logical, but the frame handed to the device is 3840 wide, at the device's own
  // resolution.
  window.PaintWindow();
  ASSERT_NE(device.last_frame(), nullptr);
  EXPECT_EQ(device.last_frame()->width(), 3840) << "painted at the screen's own pixels";
}

// system_buttons is set before the window exists. Finding SysEn=5 in local_config.txt after Run
// shows the design was written on close. Prepare wrote no set.txt here, so its presence shows that
// the close step wrote it.
TEST_F(MainWindow, ClosingTheWindowSavesEverything) {
  auto workspace = Prepare();
  workspace->model->ui.system_buttons = 5;
  CMyRivoDesignerDlg window(*workspace, host);
  host.RequestClose();
  window.Run();
  EXPECT_TRUE(window.closed());
  EXPECT_TRUE(window.exit_report().failures.empty());
  EXPECT_NE(home.Read("data/local_config.txt").find("SysEn=5"), std::string::npos);
  EXPECT_TRUE(home.Exists("set.txt"));
}

// A folder where the working project should be fails its save as a full
// disk does, whoever runs the tests. The user is asked whether to exit
// without saving, and the window stays unless they say so; for SIGTERM
// nobody can be asked, so the design is kept beside the project and stderr
// says where.
TEST_F(MainWindow, AnExitThatCannotSaveLosesNothing) {
  // This path is made a directory in each case, so any attempt to write the project there fails
  // with "Is a directory".
  const std::string project = home.File("data/local_config.txt");
  // The OK button's rectangle is computed for the exact question text, so the click in the second
  // case lands on it.
  const Rect ok =
      QuestionButtonsOf("Save failed! Exit without saving?\n" + project + ": Is a directory").ok;
  struct Case {
    std::string what;
    std::function<void(HeadlessHost&)> events;
    bool nowhere_to_keep;  // the ".unsaved" name is taken by a folder too
    // closed says whether the rest of the exit procedure ran, which is observed through set.txt
    // being written. err is the exact expected stderr text.
    bool closed;
    std::string err;
  };
  const std::string failed = "rivo-designer: cannot write " + project + ": Is a directory\n";
  const std::string kept =
      "rivo-designer: the design that could not be saved is kept as " + project + ".unsaved\n";
  // The cases cover Escape answering the question, which keeps the window; OK, which exits
  // silently; and SIGTERM, both alone and while the question is up. The last case has a folder
  // also blocking the .unsaved name.
  const Case cases[] = {
      {"close, then stay",
       [](HeadlessHost& h) {
         h.RequestClose();
         h.PressKey(Key::kEscape);
       },
       false, false, ""},
      {"close, then exit without saving",
       [&ok](HeadlessHost& h) {
         h.RequestClose();
         h.Click(Centre(ok));
       },
       false, true, ""},
      {"terminate", [](HeadlessHost& h) { h.RequestTerminate(); }, false, true, failed + kept},
      {"close, then terminate while asked",
       [](HeadlessHost& h) {
         h.RequestClose();
         h.RequestTerminate();
       },
       false, true, failed + kept},
      {"terminate, nowhere to keep it", [](HeadlessHost& h) { h.RequestTerminate(); }, true, true,
       failed + "rivo-designer: cannot write " + project + ".unsaved: Is a directory\n"},
  };
  // Every case rebuilds data/ from scratch, so a kept file or folder from one case cannot affect
  // the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(home.File("data"));
    auto workspace = Prepare();
    workspace->offline = true;
    workspace->model->ui.system_buttons = 5;
    // The child entry makes the project folder non-empty, so a plain remove or a rename over it
    // cannot make room.
    std::filesystem::create_directories(project + "/in the way");
    if (c.nowhere_to_keep) std::filesystem::create_directories(project + ".unsaved/in the way");
    // set.txt is removed so that its presence afterwards proves the exit procedure ran in this
    // case.
    std::filesystem::remove(home.File("set.txt"));
    // A separate host per case keeps the queued close and terminate requests from leaking between
    // cases.
    HeadlessHost events(Size{1920, 1080});
    c.events(events);
    std::ostringstream err;
    const int status = CMyRivoDesignerApp(*workspace, events).RunWindow(err);
    EXPECT_EQ(err.str(), c.err);
    // Any stderr text means the exit status must be 1. A silent run must return 0.
    EXPECT_EQ(status, c.err.empty() ? 0 : 1);
    EXPECT_EQ(home.Exists("set.txt"), c.closed) << "the rest of the exit procedure";
    EXPECT_TRUE(std::filesystem::is_directory(project)) << "nothing replaced";
    // When nothing was kept, no regular .unsaved file may exist. In the "nowhere to keep" case a
    // folder of that name exists, and is_regular_file is false for it.
    if (c.err.find("kept as") == std::string::npos) {
      EXPECT_FALSE(std::filesystem::is_regular_file(project + ".unsaved"));
      continue;
    }
    // The kept file is loaded into a separate workspace under again/. Reading system_buttons 5
    // back shows it holds the unsaved design.
    Workspace again(home.File("again/"));
    ReadReport report;
    ASSERT_TRUE(
        LoadProject(project + ".unsaved", *again.model, again.ProjectEnvironment(), report));
    EXPECT_EQ(again.model->ui.system_buttons, 5);
  }
}

// The close request is queued before the click on Clear, so the question raised by the click is
// the first thing to receive it.
TEST_F(MainWindow, QuestionsNeedAnExplicitOk) {
  auto workspace = Prepare();
  workspace->model->page_count = 3;
  CMyRivoDesignerDlg window(*workspace, host);
  // "Clear then New" asks; closing the question is Cancel and keeps the design.
  host.RequestClose();
  window.HandleEvent(
      MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonBackOrClear])));
  EXPECT_EQ(workspace->model->page_count, 3);
  // After the question is cancelled, the host's queue holds the close request reposted as a
  // kPosted event. Only handling that event closes the main window.
  InputEvent posted;
  ASSERT_TRUE(host.NextEvent(posted));
  EXPECT_EQ(posted.type, EventType::kPosted) << "the close request waits for the main window";
  window.HandleEvent(posted);
  EXPECT_TRUE(window.closed());
}

// How far apart two colours stand for the eye, 1:1 to 21:1 (relative
// luminance of sRGB, as accessibility guidelines measure it).
double Contrast(uint32_t a, uint32_t b) {
  // Channels are read from the low byte upward: red (0.2126), green (0.7152), then blue (0.0722).
  // This matches the 0x00BBGGRR colour layout. Each byte is linearised with the sRGB curve before
  // weighting.
  auto luminance = [](uint32_t colour) {
    double sum = 0;
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
      const double c = ((colour >> (8 * i)) & 0xFF) / 255.0;
      sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
  };
  const double la = luminance(a), lb = luminance(b);
  // Adding 0.05 keeps black finite. White against black gives 1.05 / 0.05 = 21, and equal colours
  // give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Frame pixels are 0xAARRGGBB; colours are 0x00BBGGRR.
uint32_t ColourAt(const Surface& frame, int x, int y) {
  // Alpha is dropped and the channels are repacked. For example, 0xFF102030 becomes Rgb(0x10,
  // 0x20, 0x30).
  const uint32_t p = frame.PixelAt(x, y);
  return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// The glyph pixel of a title button that stands out most from `backdrop`.
uint32_t StrongestGlyphPixel(const Surface& frame, const Rect& button, uint32_t backdrop) {
  // The scan starts from the backdrop itself, at contrast 1, over the half-open rectangle in row
  // order. Because the comparison is strict, the first pixel wins a tie, and a button showing only
  // backdrop returns the backdrop.
  uint32_t strongest = backdrop;
  for (int y = button.top; y < button.bottom; ++y)
    for (int x = button.left; x < button.right; ++x)
      if (Contrast(ColourAt(frame, x, y), backdrop) > Contrast(strongest, backdrop))
        strongest = ColourAt(frame, x, y);
  return strongest;
}

// For each case the button is checked inactive and active, and each of those unhovered and
// hovered. Every state must keep a glyph pixel at contrast 3 or more against the backdrop the
// button is painted on.
TEST_F(MainWindow, TitleGlyphsStayReadableActiveOrHovered) {
  struct Case {
    const char* settings;
    int button;
  };
  const Case cases[] = {
      {"", kButtonDownload},  // light default highlight, cyan hover
      {"", kButtonExit},      // no hover colour
      {"", kButtonBackOrClear},
      {"CLR_UI_SEL=0,0,128\n", kButtonUpload},   // a dark highlight
      {"CLR_UI_BK=230,230,230\n", kButtonOpen},  // a light background
  };
  for (const Case& c : cases) {
    auto workspace = Prepare(c.settings);
    CMyRivoDesignerDlg window(*workspace, host);
    const Rect button = window.layout().title_buttons[static_cast<size_t>(c.button)];
    for (bool active : {false, true}) {
      window.SetTitleButtonActive(c.button, active);
      const uint32_t backdrop =
          active ? workspace->settings.selection : workspace->settings.background;
      // Indexed by the hover flag: [0] holds the unhovered glyph and [1] the hovered one.
      uint32_t glyph[2] = {};
      for (bool hover : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << c.settings << " button " << c.button << (active ? " active" : "")
                     << (hover ? " hovered" : ""));
        window.HandleEvent(
            MouseEvent(EventType::kMouseMove, hover ? Centre(button) : Point{900, 600}));
        Surface frame(1920, 1080);
        window.Compose(frame);
        glyph[hover] = StrongestGlyphPixel(frame, button, backdrop);
        EXPECT_GE(Contrast(glyph[hover], backdrop), 3.0)
            << std::hex << "glyph " << glyph[hover] << " on " << backdrop;
      }
      // The hover difference is required only for buttons whose index is at least kButtonUpload.
      // The others are held to the contrast rule alone.
      if (c.button >= kButtonUpload) {
        EXPECT_NE(glyph[0], glyph[1]) << "hovering still shows";
      }
    }
  }
}

// Each title button is 22x22, or 484 px, so more than 96 of its pixels must differ at contrast
// above 3 between the Clear and Back glyphs.
TEST_F(MainWindow, BackAndClearThenNewNeverLookAlike) {
  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  const Rect button = window.layout().title_buttons[kButtonBackOrClear];
  Surface clear(1920, 1080), back(1920, 1080);
  window.Compose(clear);
  window.SwitchScreen(kScreenPanel);
  window.Compose(back);
  int differing = 0;
  for (int y = button.top; y < button.bottom; ++y)
    for (int x = button.left; x < button.right; ++x)
      differing += Contrast(ColourAt(clear, x, y), ColourAt(back, x, y)) > 3.0;
  EXPECT_GT(differing, button.Width() * button.Height() / 5);

  // All eight glyphs as the design screen shows them, "Download" active and
  // hovered.
  window.SwitchScreen(kScreenDesign);
  window.SetTitleButtonActive(kButtonDownload, true);
  window.HandleEvent(
      MouseEvent(EventType::kMouseMove, Centre(window.layout().title_buttons[kButtonDownload])));
  Surface frame(1920, 1080);
  window.Compose(frame);
  // The reference region is the rightmost 480 px (eight buttons at a 60 px pitch) over the top 27
  // rows, which cover the buttons down to y 24.
  EXPECT_TRUE(testing::MatchesReference(frame, Rect{1920 - 480, 0, 1920, 27},
                                        RIVO_REFERENCE_DIR "/title_buttons.png"));
}

// The page count of 3 makes Clear ask its question. Cancelling must leave the pages untouched.
TEST_F(MainWindow, HoverFollowsThePointerOnceADialogCloses) {
  auto workspace = Prepare();
  workspace->model->page_count = 3;
  CMyRivoDesignerDlg window(*workspace, host);
  const Rect clear = window.layout().title_buttons[kButtonBackOrClear];
  // Where the question puts its Cancel button.
  COKDlg probe(DialogTexts{workspace->translation, *workspace->code_page});
  probe.message = "All designs will be deleted!";
  HeadlessHost none(host.ClientSize());
  probe.DoModal(none, Surface(1920, 1080));
  const Point cancel = Centre(probe.CancelButton());

  // The pointer moves onto Clear before the press. The later move to Cancel is consumed inside the
  // question's modal loop, so the window never sees the pointer leave.
  host.MoveTo(Centre(clear));
  host.Push(MouseEvent(EventType::kLeftDown, Centre(clear)));
  host.MoveTo(cancel);  // seen by the question only
  host.Push(MouseEvent(EventType::kLeftUp, cancel));
  InputEvent event;
  while (host.NextEvent(event))
    window.HandleEvent(event);
  ASSERT_EQ(workspace->model->page_count, 3) << "the question was cancelled";

  Surface frame(1920, 1080);
  window.Compose(frame);
  const uint32_t background = workspace->settings.background;
  // Five pixels below the button is where a hover caption would appear. Plain background there
  // means the window dropped its stale hover.
  EXPECT_EQ(ColourAt(frame, Centre(clear).x, clear.bottom + 5), background)
      << "no caption under the button the pointer left";
  // With default colours the unhovered glyph's strongest pixel is pure white.
  EXPECT_EQ(StrongestGlyphPixel(frame, clear, background), Rgb(255, 255, 255))
      << "the glyph is no longer hovered";
}

TEST_F(MainWindow, CopyPasteAndSaveKeys) {
  auto workspace = Prepare();
  DesignModel& model = *workspace->model;
  CMyRivoDesignerDlg window(*workspace, host);
  // The text is placed in slot 0 by hand. Both the page's ownership bit and its draw list are set,
  // because they are separate records of the same item.
  model.texts[0].uuid = 200001;
  model.texts[0].layer = 0;
  model.texts[0].text = "copied";
  model.pages[0].owned.Set(ItemKind::kText, 0, true);
  model.pages[0].draw.push_back(DrawEntry{ItemKind::kText, 0, false});
  window.design().view().selection = testing::ItemOf(ItemKind::kText, 0);
  // Builds a Ctrl+character key-down and handles it at once, without going through the host queue.
  auto ctrl = [&](char c) {
    InputEvent key;
    key.type = EventType::kKeyDown;
    key.key = Key::kCharacter;
    key.character = c;
    key.ctrl = true;
    window.HandleEvent(key);
  };
  ctrl('C');
  // The clipboard lives on disk as data/ctrl+V.itm, and Ctrl+C writes it.
  EXPECT_TRUE(home.Exists("data/ctrl+V.itm"));
  ctrl('V');
  ASSERT_EQ(model.pages[0].draw.size(), 2u);
  // The pasted entry's slot is looked up through the draw list, so this holds whichever slot the
  // paste chose.
  EXPECT_EQ(model.texts[static_cast<size_t>(model.pages[0].draw[1].slot)].text, "copied");
  ctrl('S');
  // Ctrl+S both writes local_config.txt with the pasted text and deletes the clipboard file.
  EXPECT_FALSE(home.Exists("data/ctrl+V.itm")) << "saving empties the clipboard";
  EXPECT_NE(home.Read("data/local_config.txt").find("Text=copied"), std::string::npos);
}

TEST_F(MainWindow, UndoAndRedoKeysBringBackTheSelectionOfThatMoment) {
  auto workspace = Prepare();
  DesignModel& model = *workspace->model;
  const int32_t text = testing::AddItem(model, 0, ItemKind::kText);
  CMyRivoDesignerDlg window(*workspace, host);
  auto ctrl = [&](char c, bool shift = false) {
    InputEvent key;
    key.type = EventType::kKeyDown;
    key.key = Key::kCharacter;
    key.character = c;
    key.ctrl = true;
    key.shift = shift;
    window.HandleEvent(key);
  };
  // `selection` is a reference taken once. Later checks rely on the design screen keeping the same
  // Selection object through undo and redo.
  const Selection& selection = window.design().selection();
  window.design().view().selection = testing::ItemOf(ItemKind::kText, text);
  ctrl('C');
  ctrl('V');
  EXPECT_EQ(model.pages[0].draw.size(), 2u);
  EXPECT_EQ(window.history().UndoLabel(), "Paste");
  InputEvent escape;
  escape.type = EventType::kKeyDown;
  escape.key = Key::kEscape;
  window.HandleEvent(escape);
  ASSERT_EQ(selection.Of(ItemKind::kText), -1);

  // Undo removes the paste and restores the selection recorded when Ctrl+V was pressed, even
  // though Escape had since cleared it. With only one step, the undo label becomes empty.
  ctrl('Z');
  EXPECT_EQ(model.pages[0].draw.size(), 1u);
  EXPECT_EQ(selection.Of(ItemKind::kText), text) << "selected as when Ctrl+V was pressed";
  EXPECT_EQ(window.history().UndoLabel(), "");
  ctrl('Y');
  EXPECT_EQ(model.pages[0].draw.size(), 2u);
  // Z then Shift+Z returns to two entries. The following pair of Z presses undoes once and then
  // finds nothing older, so one entry remains.
  ctrl('Z');
  ctrl('Z', true);
  EXPECT_EQ(model.pages[0].draw.size(), 2u) << "Ctrl+Shift+Z redoes too";
  ctrl('Z');
  ctrl('Z');
  EXPECT_EQ(model.pages[0].draw.size(), 1u) << "nothing older to undo";
}

TEST_F(MainWindow, ARubberBandSelectsWhatLiesWhollyInsideAndEscClearsIt) {
  auto workspace = Prepare();
  DesignModel& model = *workspace->model;
  // The text below is added with a final argument of 0, and the selection checks expect group 0 to
  // answer for it.
  testing::EnsureGroups(model, 0, 1);
  const int32_t inside = testing::AddItem(model, 0, ItemKind::kRectangle);
  const int32_t grouped = testing::AddItem(model, 0, ItemKind::kText, 0);
  const int32_t across = testing::AddItem(model, 0, ItemKind::kButton);
  model.rects[static_cast<size_t>(inside)].rect = Rect{100, 100, 300, 200};
  model.texts[static_cast<size_t>(grouped)].rect = Rect{400, 100, 500, 150};
  model.buttons[static_cast<size_t>(across)].rect = Rect{550, 100, 900, 200};
  // Page 0's groups are rebuilt after the rectangles are set and before the window is built, so
  // the window reads groups that match the items as placed.
  RebuildPageGroups(model, 0);
  CMyRivoDesignerDlg window(*workspace, host);
  const Canvas& canvas = window.design().view().canvas;
  // canvas.X and canvas.Y turn design coordinates into window coordinates, so the band is given in
  // design units.
  auto at = [&canvas](int x, int y) { return Point{canvas.X(x), canvas.Y(y)}; };
  // The band spans (50, 50) to (600, 300). The rectangle (100..300) and the text (400..500) lie
  // inside it, while the button ends at 900.
  window.HandleEvent(MouseEvent(EventType::kLeftDown, at(50, 50)));
  window.HandleEvent(MouseEvent(EventType::kMouseMove, at(600, 300)));
  ASSERT_NE(window.design().view().RubberBand(), nullptr);
  window.HandleEvent(MouseEvent(EventType::kLeftUp, at(600, 300)));

  const Selection& selection = window.design().selection();
  EXPECT_TRUE(selection.entries[0]) << "the rectangle lies wholly inside";
  EXPECT_FALSE(selection.entries[1]) << "a grouped item selects its group instead";
  EXPECT_TRUE(selection.groups[0]);
  EXPECT_FALSE(selection.entries[2]) << "the button reaches past the band";
  // A count of 2 is one item plus one group.
  EXPECT_EQ(selection.count, 2);
  EXPECT_FALSE(selection.AnyKind()) << "more than one thing selected: no item of a kind";
  EXPECT_EQ(window.design().view().RubberBand(), nullptr);

  InputEvent escape;
  escape.type = EventType::kKeyDown;
  escape.key = Key::kEscape;
  window.HandleEvent(escape);
  EXPECT_EQ(selection.count, 0);
  EXPECT_FALSE(selection.groups.any());
}

TEST_F(MainWindow, OpenRefusesAFileThatDoesNotLoadAndSaysWhy) {
  using namespace std::string_literals;
  auto workspace = Prepare();
  DesignModel& model = *workspace->model;
  model.page_count = 3;
  CMyRivoDesignerDlg window(*workspace, host);
  const std::string noise = home.Write("noise.txt", "\x01\x02 no design here\n");
  const std::string damaged = home.Write("damaged.txt", "Encrypt=1\nUI{\nUISize=\0\0\0\n"s);
  const std::string page = home.Write("damaged.pag", "Page{\nName=\0\n}\n"s);
  const std::pair<std::string, std::string> cases[] = {
      {noise, "Not a project file!\n" + noise + ": not a project file"},
      {damaged, "Open failed!\n" + damaged + ": line 3: holds a NUL byte: the file is damaged"},
      {page, "Import failed!\n" + page + ": line 2: holds a NUL byte: the file is damaged"},
  };
  for (const auto& [file, report] : cases) {
    EXPECT_EQ(OpenFile(window, file), report);
    EXPECT_EQ(model.page_count, 3) << "the design is left as it was";
  }
}

// A hand-written file opens, and the window says what of it was ignored.
TEST_F(MainWindow, OpenSaysHowManyLinesWereIgnored) {
  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  const std::string design = home.Write(
      "hand.txt", "UI{\nPage{\nID=1\nButton{\nMode=1\n}\nText{\nLayer=0\nColour=1\n}\n}\n}\n");
  const std::string items = home.Write("hand.itm", "Button{\nLayer=0\nPageSwich=2\n}\n");
  const std::string sound = home.Write("sound.itm", "Button{\nLayer=0\n}\n");
  const std::pair<std::string, std::string> cases[] = {
      {sound, ""},  // nothing to say
      {design,
       "Opened, with lines ignored\n2 lines were ignored\nline 4: the Button is left out: it has "
       "no Layer\nline 9: unknown key \"Colour\" in Text"},
      {items,
       "Opened, with lines ignored\n1 line was ignored\nline 3: unknown key \"PageSwich\" "
       "in Button"},
  };
  for (const auto& [file, report] : cases) {
    // The cases run in order on one window, so the design opened by the second case is still open
    // when the third imports into it.
    EXPECT_EQ(OpenFile(window, file), report) << file;
  }
  EXPECT_EQ(workspace->model->page_count, 2) << "the design was opened";
}

// "Open" tells a file's kind by its ending, letters of either case alike.
TEST_F(MainWindow, OpenTellsAFilesKindByItsEndingInEitherCase) {
  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  // An .Itm ending is treated as items and imported, which leaves an "Import" undo step. A .Txt
  // ending opens a whole design and empties the history.
  EXPECT_EQ(OpenFile(window, home.Write("Button.Itm", "Button{\nLayer=0\n}\n")), "");
  EXPECT_EQ(window.history().UndoLabel(), "Import");
  EXPECT_EQ(OpenFile(window, home.Write("Hand.Txt", "UI{\nPage{\nID=1\n}\n}\n")), "");
  EXPECT_EQ(workspace->model->page_count, 2) << "the design was opened";
  EXPECT_EQ(window.history().undo_count(), 0u) << "an opened design starts a history of its own";
}

TEST_F(MainWindow, SaveAsAddsTheTextEndingOnlyWhenItIsMissing) {
  auto workspace = Prepare();
  CMyRivoDesignerDlg window(*workspace, host);
  const std::pair<const char*, const char*> cases[] = {
      {"upper.TXT", "upper.TXT"}, {"lower.txt", "lower.txt"}, {"bare", "bare.txt"}};
  for (const auto& [typed, written] : cases) {
    // The path and its Enter are queued before the click so that the save dialog reads them.
    host.Type(home.File(typed));
    host.PressKey(Key::kEnter);
    window.HandleEvent(
        MouseEvent(EventType::kLeftDown, Centre(window.layout().title_buttons[kButtonSaveAs])));
    // A saved project is recognised by its Encrypt=1 line, under the name that was expected to be
    // written.
    EXPECT_NE(home.Read(written).find("Encrypt=1"), std::string::npos) << written;
  }
  EXPECT_FALSE(home.Exists("upper.TXT.txt"));
}

// local.txt holds the saved bind address and then a language file, one per CRLF line. The saved
// address is not among the local ones, so the login dialog starts on the first local address.
TEST(Application, ABindAddressIsChosenBeforeTheWindowOpens) {
  testing::PinFonts();
  testing::TempDir home;
  home.Write("local.txt", "10.99.99.99\r\nlanguage_ch.txt\r\n");
  Workspace workspace(home.path());
  PrepareWorkspaceFiles(workspace, 0);
  workspace.local_addresses = {Ipv4::FromOctets(192, 168, 7, 7), Ipv4::FromOctets(127, 0, 0, 1)};
  HeadlessHost host(Size{1920, 1080});
  // Where the dialog puts the second address (the saved one is gone, so the
  // first is chosen until a click says otherwise).
  CLoginDlg probe(DialogTexts{workspace.translation, *workspace.code_page},
                  workspace.local_addresses, 0, "");
  // Start is given the saved address, which is absent, so chosen() falls back to address 0.
  probe.Start("10.99.99.99", "");
  EXPECT_EQ(probe.chosen(), Ipv4::FromOctets(192, 168, 7, 7));
  Surface scratch(1920, 1080);
  HeadlessHost empty(Size{1920, 1080});
  // The probe runs on an empty host only to lay out its address boxes, from which the second box's
  // centre is taken.
  probe.DoModal(empty, scratch);
  const Point second = Centre(probe.AddressBox(1));

  // Only a release is queued at the second box. Together with the close request, this drives the
  // login dialog and then the main window during Run.
  host.Push(MouseEvent(EventType::kLeftUp, second));
  host.RequestClose();
  std::ostringstream err;
  EXPECT_EQ(CMyRivoDesignerApp(workspace, host).Run(err), 0) << err.str();
  EXPECT_EQ(workspace.bind_address, Ipv4::FromOctets(127, 0, 0, 1));
  // local.txt is rewritten with the new address first, keeping the second line and the CRLF
  // endings.
  EXPECT_EQ(home.Read("local.txt"), "127.0.0.1\r\nlanguage_ch.txt\r\n");
  EXPECT_TRUE(home.Exists("data/local_config.txt"));
}

TEST(Application, CancellingTheBindAddressSavesNothing) {
  testing::PinFonts();
  testing::TempDir home;
  Workspace workspace(home.path());
  PrepareWorkspaceFiles(workspace, 0);
  workspace.local_addresses = {Ipv4::FromOctets(127, 0, 0, 1)};
  HeadlessHost host(Size{1920, 1080});
  // Escape at the login dialog cancels, so Run returns 0 without building the design files. No
  // local.txt is written, since none existed and nothing was chosen.
  host.PressKey(Key::kEscape);
  std::ostringstream err;
  EXPECT_EQ(CMyRivoDesignerApp(workspace, host).Run(err), 0);
  EXPECT_FALSE(home.Exists("data/local_config.txt"));
  EXPECT_FALSE(home.Exists("local.txt"));
}

}  // namespace
}  // namespace rivo
