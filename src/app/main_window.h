#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "editor/canvas.h"
#include "editor/editor_state.h"
#include "platform/host.h"
#include "platform/paint_caches.h"
#include "platform/surface.h"

namespace rivo {

class Painter;
class ModalDialog;
class NetworkSession;
class WindowTransferView;

// Timer 102 drives a download.
inline constexpr int kDownloadTimer = 102;

// The six screens, in tab order.
enum Screen {
  kScreenDesign,
  kScreenPanel,
  kScreenKvm,
  kScreenInput,
  kScreenTransmit,
  kScreenUser,
  kScreenCount
};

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

inline constexpr int kToolButtonCount = 11;
inline constexpr int kTabHeight = 28;
inline constexpr int kMinTabWidth = 120;
inline constexpr int kRowHeight = 22;

// The regions of the window, in client pixels, computed from the window's
// size once and again whenever a side panel opens or a project is loaded.
struct MainLayout {
  Rect window;
  std::array<Rect, kTitleButtonCount> title_buttons;
  Rect title_box;
  Rect logo;  // empty without a logo
  std::array<Rect, kScreenCount> tabs;
  std::array<Rect, kToolButtonCount> tool_buttons;
  Rect right_panel;
  Rect left_list;
  Rect right_list;
  Rect page_list;
  Rect work_area;
  std::array<Rect, 8> input_cells;  // the multi-input grid of "Input Setting"
  int right_panel_rows = 0;
  int right_list_rows = 0;
  int left_list_rows = 0;
};

// The main window: its regions, screens, title buttons, tabs and tool rows,
// painting and the dispatch of every event. It holds no design data.
class CMyRivoDesignerDlg {
 public:
  CMyRivoDesignerDlg(Workspace& workspace, Host& host);
  ~CMyRivoDesignerDlg();

  // Lays the window out for `screen` (title box, panels, work area, canvas).
  void LayoutScreen(int screen);
  // Switches screens as a click on tab `screen` does.
  void SwitchScreen(int screen);

  // Composes the whole window into the frame and presents it.
  void PaintWindow();
  // Composes the whole window into `frame` without presenting it.
  void Compose(Surface& frame);

  // Handles one event. Returns false when the window is to close.
  bool HandleEvent(const InputEvent& event);
  // Runs the window until it closes: paints every 50 ms, dispatches events.
  void Run();

  // Runs the exit procedure: the files are saved and the window closes.
  // Returns the files that could not be written.
  std::vector<std::string> SaveThenExit();

  int current_screen() const { return current_screen_; }
  const MainLayout& layout() const { return layout_; }
  const Canvas& canvas() const { return canvas_; }
  EditorState& editor() { return editor_; }
  bool closed() const { return closed_; }
  // The files the exit procedure could not write.
  const std::vector<std::string>& save_failures() const { return save_failures_; }
  // The caption of a tab, translated; empty for the hidden design tab.
  std::string TabCaption(int screen) const;
  // The hover caption of tool button `k` on the current screen, translated.
  std::string ToolCaption(int k) const;
  // The caption of title button `b` on the current screen, translated.
  std::string TitleCaption(int b) const;
  // Shows a question or a result; true only for an explicit OK. A result's
  // `detail` (translated: what a job found, why it failed) goes on the
  // lines below the message.
  bool Ask(const std::string& english_message);
  void Report(const std::string& english_message, bool success, const std::string& detail = {});
  // The last result shown, as shown (UTF-8).
  const std::string& last_report() const { return last_report_; }

  // The first scan of inputs and outputs, once the window is up.
  void StartNetwork();
  NetworkSession& network() { return *network_; }
  // Composes the window with the progress panel of a transfer on top and
  // presents it.
  void PaintProgress(const std::string& title, double fraction);
  void SetTitleButtonActive(int button, bool active) {
    active_[static_cast<size_t>(button)] = active;
  }
  bool title_button_active(int button) const { return active_[static_cast<size_t>(button)]; }

 private:
  void ComputeLayout();
  void FitDesignCanvas();
  void PaintTitleArea(Painter& painter);
  void PaintToolRow(Painter& painter);
  void PaintScreen(Painter& painter);
  void PaintSettingsRegions(Painter& painter);
  void PaintTitleButtons(Painter& painter);
  void PaintCaption(Painter& painter, const std::string& utf8, Point anchor, bool right_aligned);

  // Runs a dialog over the last frame; afterwards the hover marks follow
  // the pointer to where it went meanwhile.
  int RunDialog(ModalDialog& dialog);
  void FollowPointer();
  void OnMouseMove(Point at);
  void OnLeftDown(Point at);
  void OnKeyDown(const InputEvent& event);
  bool OnTitleButton(int button);
  void ClearThenNew();
  void OpenFile();
  void SaveAs();
  void Publish();
  void StartDownload();
  void OnDownloadTick();
  // A click stops a download in any phase (and then goes on to what it hit).
  void CancelDownload();
  void AfterNetworkJob();
  // The progress panel of a running download and its bar under the button.
  void PaintDownloadBar(Painter& painter);
  // The progress panel: `title` translated, in the code page.
  void PaintProgressPanel(Painter& painter, const std::string& title, double fraction);

  Workspace& workspace_;
  Host& host_;
  std::unique_ptr<Surface> frame_;
  // Text layouts, scaled pictures and gradients kept from frame to frame.
  PaintCaches paint_caches_;
  MainLayout layout_;
  Canvas canvas_;
  EditorState editor_;
  int current_screen_ = kScreenDesign;
  std::array<bool, kTitleButtonCount> active_{};
  Point mouse_;
  bool shift_held_ = false;
  bool ctrl_held_ = false;
  bool closed_ = false;
  std::vector<std::string> save_failures_;
  std::string last_report_;
  int page_list_width_ = 300;
  std::unique_ptr<WindowTransferView> transfer_view_;
  std::unique_ptr<NetworkSession> network_;
};

}  // namespace rivo
