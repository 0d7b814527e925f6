#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/save_then_exit.h"
#include "app/workspace.h"
#include "platform/damage.h"
#include "platform/host.h"
#include "platform/paint_caches.h"
#include "platform/surface.h"
#include "ui/labelled_rect.h"
#include "ui/repaint_tracker.h"
#include "ui/screen.h"

namespace rivo {

class Painter;
class ModalDialog;
class NetworkSession;
class WindowTransferView;
class DesignScreen;
class COKDlg;

// Timer 102 drives a download.
inline constexpr int kDownloadTimer = 102;

// Title bar buttons, numbered from the right.
enum TitleButton {
  kButtonExit,
  kButtonHide,
  kButtonUpload,
  kButtonDownload,
  kButtonSaveAs,
  kButtonOpen,
  kButtonBackOrClear,
  kButtonRunTest,
  kTitleButtonCount
};

// Who asks the program to end.
enum class ExitRequest {
  kByUser,    // "Save then Exit" or the window manager's close: the user can be asked
  kBySystem,  // SIGTERM, SIGINT or the end of the session: nobody can
};

inline constexpr int kTabHeight = 28;
inline constexpr int kMinTabWidth = 120;
inline constexpr int kTabGap = 3;

// What the progress panel of a long job shows.
struct ProgressPanel {
  std::string step;     // English: the step of a publication under way; may be empty
  std::string title;    // what is sent or fetched (translated when shown); empty: no bar
  double fraction = 0;  // of it done, 0 to 1
  std::string status;   // translated: what the transfer waits for; may be empty
};

// The regions every screen shares, in client pixels: the title buttons, the
// tabs on the title box, the logo and the tool row in it. Computed from the
// window's size whenever the screen or its side panels change.
struct MainLayout {
  Rect window;
  std::array<Rect, kTitleButtonCount> title_buttons;
  Rect title_box;
  Rect right_column;  // beside the title box, down to the bottom margin
  Rect logo;          // empty without a logo
  std::array<Rect, kScreenCount> tabs;
  // The tool row; a tool scrolled out of sight has an empty rectangle.
  std::array<Rect, kToolButtonCount> tool_buttons;
  // When the screen's tools do not fit beside its right panel, the button at
  // the row's right end that pages through them; empty when all fit.
  Rect tool_scroll;
  bool tool_scroll_back = false;  // it leads back to the first tools
};

// The main window: title bar, tabs, tool row frame, timers, dialogs and the
// routing of every event to the current screen, which lays out, paints and
// handles its own contents. It holds no design data.
class CMyRivoDesignerDlg : private WindowActions, private TargetSource {
 public:
  CMyRivoDesignerDlg(Workspace& workspace, Host& host);
  ~CMyRivoDesignerDlg() override;

  // Lays the window out for `screen` (title box, tool row, the screen's own
  // regions) and makes it current.
  void LayoutScreen(int screen);
  // Switches screens as a click on tab `screen` does.
  void SwitchScreen(int screen);

  // Composes what changed since the last frame into the frame and presents
  // those parts.
  void PaintWindow();
  // Composes the whole window into `frame` without presenting it.
  void Compose(Surface& frame);
  // Composes only the parts `damage` lists into `frame`, which holds the
  // window as it was; the rest stays as it is.
  void Compose(Surface& frame, const DamageList& damage);
  // What the next frame paints again.
  const DamageList& damage() const { return damage_; }

  // Handles one event. Returns false when the window is to close.
  bool HandleEvent(const InputEvent& event);
  // Runs the window until it closes: dispatches events, and repaints on the
  // 50 ms render tick when the frame would differ.
  void Run();

  // Runs the exit procedure: the files are saved and the window closes.
  // When the design cannot be saved, a user is asked whether to exit
  // without saving, and the window stays unless they say so; for the
  // system it is kept beside the working project (LeaveWorkspace).
  void SaveThenExit(ExitRequest request);

  int current_screen() const { return current_screen_; }
  const MainLayout& layout() const { return layout_; }
  Screen& screen(int index) { return *screens_[static_cast<size_t>(index)]; }
  const Screen& screen(int index) const { return *screens_[static_cast<size_t>(index)]; }
  DesignScreen& design() { return *design_; }
  DesignHistory& history() { return *history_; }
  // The page shown of the design.
  DesignView& design_view() { return design_view_; }
  bool closed() const { return closed_; }
  // What the exit procedure could not write, and where it kept the design.
  const ExitReport& exit_report() const { return exit_report_; }
  // The caption of a tab, translated; empty for the hidden design tab.
  std::string TabCaption(int screen) const;
  // The tools the row shows now, by the English names event scripts give
  // them, and where they stand.
  std::vector<LabelledRect> ToolTargets() const;
  // The caption of title button `b` on the current screen, translated.
  std::string TitleCaption(int b) const;
  // Shows a question or a result; true only for an explicit OK. The
  // `detail` (translated: what a job found, why it failed) goes on the
  // lines below the message.
  bool Ask(const std::string& english_message, const std::string& detail = {}) override;
  void Report(const std::string& english_message, bool success,
              const std::string& detail = {}) override;
  // The last result shown, as shown (UTF-8).
  const std::string& last_report() const { return last_report_; }
  // The text of the last question asked, in UTF-8.
  const std::string& last_question() const { return last_question_; }

  // The first scan of inputs and outputs, once the window is up.
  void StartNetwork();
  NetworkSession& network() { return *network_; }
  // Composes the window with the progress panel of a transfer on top and
  // presents it.
  void PaintProgress(const ProgressPanel& panel);
  void SetTitleButtonActive(int button, bool active) {
    active_[static_cast<size_t>(button)] = active;
  }
  bool title_button_active(int button) const { return active_[static_cast<size_t>(button)]; }

 private:
  // What the screens may ask of the window.
  void Relayout() override;
  bool SaveWorkingProject() override;
  int RunModal(ModalDialog& dialog) override;

  Screen& Current() { return screen(current_screen_); }
  const Screen& Current() const { return screen(current_screen_); }
  void ComputeLayout();
  // The regions the current screen lays itself out in.
  ScreenFrame Frame() const;
  // The tabs, title buttons and tools as event scripts name them, and the
  // current screen's own targets (main_window_targets.cpp).
  void ListTargets(TargetList& list) const override;
  // Makes `screen` current, tells it how it was entered and lays it out.
  void EnterScreen(int screen, ScreenEntry how);
  bool OffersTestRun() const { return Current().OffersTestRun(); }
  void PaintTitleArea(Painter& painter);
  void LayoutToolRow();
  void ScrollToolRow();
  void PaintToolRow(Painter& painter, const std::vector<Tool>& tools);
  void PaintToolLabel(Painter& painter, const Rect& button, const std::string& utf8);
  void PaintTitleButtons(Painter& painter);
  void PaintCaption(Painter& painter, const std::string& utf8, Point anchor, bool right_aligned);
  // Where PaintCaption puts its caption.
  Rect CaptionRect(Painter& painter, const std::string& utf8, Point anchor,
                   bool right_aligned) const;
  // The title button and the button of the first `tools` tools under `at`
  // (-1 for none), and the parts of the window their hover marks and
  // captions cover.
  int TitleButtonAt(Point at) const;
  int ToolButtonAt(Point at, size_t tools) const;
  Point TitleCaptionAnchor(int b) const;
  Point ToolCaptionAnchor(int k) const;
  void AddHoverDamage(Point from, Point to);
  void ComposeAll(Painter& painter);

  // Runs a dialog over the last frame; afterwards the hover marks follow
  // the pointer to where it went meanwhile.
  int RunDialog(ModalDialog& dialog);
  void FollowPointer();
  void OnMouseMove(Point at);
  // Whether the screen handled the press or key (not the window's own
  // title bar, tabs or tool row).
  bool OnLeftDown(Point at);
  bool OnKeyDown(const InputEvent& event);
  // Puts `english_message`, translated, into the message dialog, and below
  // it the reasons of `detail` one a line.
  void SetMessage(COKDlg& dialog, const std::string& english_message,
                  const std::string& detail) const;
  bool OnTitleButton(int button);
  void BackOrClear();
  // The design was replaced: its history starts anew and every screen
  // starts afresh with it.
  void DesignReplaced() override;
  void Publish();
  void StartDownload();
  void OnDownloadTick();
  // A screen started a download (a double click on a node): the button
  // shows it and the download timer drives it.
  void FollowDownload();
  // A click stops a download in any phase (and then goes on to what it hit).
  void CancelDownload();
  void AfterNetworkJob();
  // The progress panel of a running download and its bar under the button.
  void PaintDownloadBar(Painter& painter);
  // The progress panel, its texts translated, in the code page.
  void PaintProgressPanel(Painter& painter, const ProgressPanel& panel);

  Workspace& workspace_;
  Host& host_;
  std::unique_ptr<Surface> frame_;
  RepaintTracker repaint_;            // whether a render tick composes a new frame
  DamageList damage_;                 // what it paints again
  std::unique_ptr<Surface> scratch_;  // where the parts of a frame are painted
  // Text layouts, scaled pictures and gradients kept from frame to frame.
  PaintCaches paint_caches_;
  MainLayout layout_;
  int current_screen_ = kScreenDesign;
  int first_tool_ = 0;  // the first tool the row shows
  std::array<bool, kTitleButtonCount> active_{};
  Point mouse_;
  bool closed_ = false;
  ExitReport exit_report_;
  std::string last_report_;
  std::string last_question_;
  std::unique_ptr<WindowTransferView> transfer_view_;
  std::unique_ptr<NetworkSession> network_;
  std::unique_ptr<DesignHistory> history_;
  DesignView design_view_;
  std::unique_ptr<ScreenContext> context_;
  std::array<std::unique_ptr<Screen>, kScreenCount> screens_;
  DesignScreen* design_ = nullptr;
};

}  // namespace rivo
