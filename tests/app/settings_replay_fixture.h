#pragma once

// What the replays of the settings screens share: designs built for them,
// runs that load what the script saved, and where the screens' parts are in
// the 1920 x 1080 window.

#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/start_up.h"
#include "app/workspace.h"
#include "platform/headless_host.h"
#include "platform/picture.h"
#include "project/project_file.h"
#include "replay_fixture.h"
#include "settings/settings_screen.h"
#include "support/model_builder.h"

namespace rivo {

class SettingsReplay : public Replay {
 protected:
  // The window on `project` as a replay shows it, for finding where things
  // are; `screen` is entered by its tab.
  SettingsScreen& Window(const std::string& project, int screen) {
    layout_workspace = std::make_unique<Workspace>(scratch.File("layout"));
    PrepareWorkspaceForCommands(*layout_workspace);
    ReadReport report;
    EXPECT_TRUE(LoadProject(project, *layout_workspace->model,
                            layout_workspace->ProjectEnvironment(), report));
    layout_host = std::make_unique<HeadlessHost>(Size{1920, 1080});
    window = std::make_unique<CMyRivoDesignerDlg>(*layout_workspace, *layout_host);
    window->SwitchScreen(screen);
    return dynamic_cast<SettingsScreen&>(window->screen(screen));
  }
  // Clicks `at` in that window, as the script will.
  void ClickInWindow(Point at) {
    window->HandleEvent(MouseEvent(EventType::kLeftDown, at));
    window->HandleEvent(MouseEvent(EventType::kLeftUp, at));
  }

  // The colour of pixel `at` of the shot `png`, as the frame's pixels hold
  // an opaque colour.
  static uint32_t ShotPixel(const std::string& png, Point at) {
    const auto shot = Picture::Load(png);
    EXPECT_TRUE(shot) << png;
    return shot ? shot->PixelAt(at.x, at.y) : 0;
  }
  static uint32_t Opaque(Colour c) {
    return 0xFF000000u | RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c);
  }

  // Script lines: a click on a tab, a tool, a row of a list or of the
  // information panel (its value area), a point.
  static std::string Click(const Rect& r) { return "click " + At(r) + "\n"; }
  static std::string Click(Point p) {
    return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  }
  static std::string Tab(int screen) {
    static constexpr const char* kTabs[kScreenCount] = {
        "UI Design", "Panel Setting", "KVM Setting", "Input Setting", "Transmit", "User"};
    return "click @tab:" + std::string(kTabs[screen]) + "\n";
  }
  // The tool of the current screen named `english`.
  static std::string Tool(const std::string& english) { return "click @tool:" + english + "\n"; }
  // The check column of the list row that shows `text`, or a check box in
  // a column of the row: "ROW TEXT/COLUMN".
  static std::string Check(const std::string& text) { return "click @check:" + text + "\n"; }
  // The row of the information panel labelled `english`.
  static std::string Row(const std::string& english) { return "click @row:" + english + "\n"; }
  // Types `text` into the edit box just opened, after taking away the
  // `held` characters it may hold; Type also answers OK.
  static std::string Typing(const std::string& text, int held = 40) {
    std::string script;
    for (int i = 0; i < held; ++i)
      script += "key Backspace\n";
    return script + (text.empty() ? "" : "type " + text + "\n");
  }
  static std::string Type(const std::string& text, int held = 40) {
    return Typing(text, held) + "key Enter\n";
  }

  std::unique_ptr<Workspace> layout_workspace;
  std::unique_ptr<HeadlessHost> layout_host;
  std::unique_ptr<CMyRivoDesignerDlg> window;
};

}  // namespace rivo
