#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_history.h"
#include "model/design_model.h"
#include "model/design_view.h"
#include "model/node_table.h"
#include "model/translation.h"
#include "model/ui_settings.h"
#include "platform/code_page.h"
#include "platform/damage.h"
#include "platform/geometry.h"
#include "platform/host.h"
#include "platform/painter.h"
#include "platform/targets.h"
#include "project/item_io.h"

namespace rivo {

class ModalDialog;

// The six screens, in tab order.
enum ScreenIndex {
  kScreenDesign,
  kScreenPanel,
  kScreenKvm,
  kScreenInput,
  kScreenTransmit,
  kScreenUser,
  kScreenCount
};

inline constexpr int kToolButtonCount = 11;
inline constexpr int kRowHeight = 22;

// A button of the tool row: its picture (an index of the tool icons), its
// hover caption and the text written on its picture (UTF-8, "" for none:
// what the tool stands for in this design, such as a dock's name), whether
// it shows highlighted, what a press on it does, and the English name
// event scripts give it ("tool:Rectangle").
struct Tool {
  int icon = 0;
  std::string caption;
  std::string label;
  bool highlighted = false;
  std::function<void()> action;
  std::string name;
};

enum class ScreenEntry { kTab, kBack };

// The modifier keys held: the window follows their presses and lets go of
// both when any key goes up.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
};

// What the network side offers a screen; the application implements it
// with its network session.
class NetworkActions {
 public:
  virtual ~NetworkActions() = default;
  // Starts a scan (kInputScan | kOutputScan) unless one runs.
  virtual void Scan(int flags) = 0;
  // Whether a scan runs.
  virtual bool Scanning() const = 0;
  // Switches the lit screens of every node but the control panels off.
  virtual void LightenOff() = 0;
  // Lights the screen of one node, or switches it off, so the installer
  // finds it on the wall; a control panel is left alone.
  virtual void Lighten(const NodeInfo& node, bool on) = 0;
  // Fetches the design node `node` runs, as the Download button does once
  // it has found a panel (the caller has saved the working design).
  virtual void DownloadFrom(Ipv4 node) = 0;
};

// What the main window offers a screen: its dialogs and its files.
class WindowActions {
 public:
  virtual ~WindowActions() = default;
  // A question; true only for an explicit OK. `detail` (translated) goes on
  // the lines below, as a result's does.
  virtual bool Ask(const std::string& english_message, const std::string& detail = {}) = 0;
  // A result message; `detail` (translated) goes on the lines below.
  virtual void Report(const std::string& english_message, bool success,
                      const std::string& detail = {}) = 0;
  // Lays the current screen out again (a side panel opened or closed).
  virtual void Relayout() = 0;
  // Saves the design to the working project file; false (after telling the
  // user) when it could not be written.
  virtual bool SaveWorkingProject() = 0;
  // Runs a dialog over the window as it now looks; its answer (kDialogOk
  // or kDialogCancel).
  virtual int RunModal(ModalDialog& dialog) = 0;
  // The design was replaced (cleared, opened, downloaded): its history
  // starts anew and every screen starts afresh with it.
  virtual void DesignReplaced() = 0;
};

// Everything a screen may use: the design, the page shown of it and its undo
// history, the interface settings, the texts, the discovered nodes, the host, and the
// window's and network's actions.
struct ScreenContext {
  DesignModel& model;
  DesignView& design_view;
  // A screen that changed the design commits the change at the end of the
  // event, as one undo step named for it (an English label).
  DesignHistory& history;
  UiSettings& settings;
  const TranslationTable& translation;
  const CodePage& code_page;
  NodeTable& nodes;
  Host& host;
  NetworkActions& network;
  WindowActions& window;
  std::string data_folder;  // ends in "/"
  // The address the network binds to: this machine's on the installation's
  // network.
  Ipv4 bind_address;
  // The panel's tool-bar pictures (the system icons of the workspace).
  std::span<const BkRect> system_icons;
  // Shift and Ctrl as they are held now (a screen that takes a key as
  // letting go of them forgets them here).
  Modifiers keys{};

  // A translated literal as UTF-8 for the painter.
  std::string Tr(std::string_view english) const {
    return code_page.ToUtf8(translation.Translate(english));
  }
  // The interface face: the translated "Arial".
  std::string Face() const { return Tr("Arial"); }
  // A file error as a result message's detail: translated, in the code page.
  std::string Shown(const FileError& error) const {
    return ShownFileError(error, translation, code_page);
  }
  // What the project file code needs.
  ProjectEnv Project() const {
    return ProjectEnv{translation, settings, nodes, code_page, data_folder};
  }
};

// The regions of the window, laid out once by the main window: the window
// itself, the title box (the band under the tabs that holds the tool row),
// the right column beside it (the design screen's property panel, the
// settings screens' information panel over their right list) and the body
// under the title box, where the lists and work areas lie; both end at the
// window's bottom margin.
struct ScreenFrame {
  Rect window;
  Rect title_box;
  Rect right_column;
  Rect body;
  // Where the list under a panel of the right column starts.
  int right_list_top = 0;
};

// One of the six screens behind the tabs. The main window keeps the title
// bar, the tabs and the tool row's frame, and hands each screen its events;
// the screen lays out, paints and handles its own contents.
class Screen {
 public:
  virtual ~Screen() = default;

  // The tab's caption, English (translated by the window).
  virtual std::string_view TabCaption() const = 0;
  // Whether the title box reaches the window's right edge (no right panel
  // beside it).
  virtual bool WideTitleBox() const { return false; }
  // Where the tool row must end in the title box of `frame`: a screen that
  // paints controls of its own in the title box keeps them clear of the
  // tools.
  virtual int ToolRowEnd(const ScreenFrame& frame) const { return frame.title_box.right; }
  // Lays the screen's own regions out in the window's frame.
  virtual void Layout(const ScreenFrame& frame) = 0;
  // The area a progress panel is centred on.
  virtual Rect WorkArea() const = 0;
  // Paints the screen's contents (tool row icons are the window's).
  virtual void Paint(Painter& painter) const = 0;
  // A rectangle Paint covers with opaque paint before anything else there:
  // the window leaves its background out of it.
  virtual Rect OpaqueArea() const { return {}; }

  // The tool row as it stands now, from its left end: what each button
  // shows and does. Painting and presses take the same list.
  virtual std::vector<Tool> Tools() = 0;

  // The targets of the screen's own contents (side buttons, rows, lists,
  // the canvas) as event scripts name them, in window pixels.
  virtual void ListTargets(TargetList& /*list*/) const {}

  // Title button "Back" (true: it returns to the design screen) or "Clear
  // then New" (false). Clearing asks first; without consent, or on a screen
  // with nothing to clear, nothing follows.
  virtual bool OffersBack() const { return false; }
  virtual bool ConfirmClear() { return false; }
  virtual void Clear() {}
  // Whether "Run Test" shows and reacts, and the press on it.
  virtual bool OffersTestRun() const { return false; }
  virtual void OnRunTest() {}
  // Whether the screen takes the whole window (a test run): the window then
  // paints nothing of its own and hands every press to the screen.
  virtual bool CoversWindow() const { return false; }
  // Whether the nodes' lit screens stay lit when this screen is entered.
  virtual bool KeepsScreensLit() const { return false; }

  // Entering the screen: by its tab (the transient selections start
  // afresh) or by "Back".
  virtual void OnEnter(ScreenEntry /*how*/) {}
  // The design was replaced (opened, downloaded, cleared).
  virtual void OnDesignReplaced() {}

  virtual void OnMouseMove(Point /*at*/) {}
  // Adds to `damage` what the last OnMouseMove changed of what the screen
  // shows (window pixels). A screen that cannot tell lists the whole window.
  virtual void MoveDamage(DamageList& damage) const { damage.AddWhole(); }
  // What the last press, release, double click or key the screen handled
  // changed of what the window shows; the whole window when it cannot tell.
  virtual void EditDamage(DamageList& damage) const { damage.AddWhole(); }
  // The window handled an event that may have changed anything the screen
  // shows: what the screen kept painted to paint faster is stale.
  virtual void ForgetPainted() {}
  virtual void OnLeftDown(Point /*at*/) {}
  virtual void OnLeftUp(Point /*at*/) {}
  virtual void OnDoubleClick(Point /*at*/) {}
  virtual void OnRightUp(Point /*at*/) {}
  // Ctrl+Z (`redo` false), Ctrl+Y and Ctrl+Shift+Z (true): a step back or
  // forth in the design's history.
  virtual void StepHistory(bool /*redo*/) {}
  // A key the window does not take itself (it takes Enter, Shift, Ctrl and
  // the history keys, but while the screen covers the window); true when
  // the key was the screen's.
  virtual bool OnKeyDown(const InputEvent& /*event*/) { return false; }
  virtual void OnKeyUp(const InputEvent& /*event*/) {}
  // The event the screen was handed (whichever handler took it) has been
  // dealt with.
  virtual void EventDone() {}

  // Whether the screen shows something that changes by itself (a clock)
  // and so must be painted again as time passes.
  virtual bool ShowsClock() const { return false; }
  // A tick of the render timer; true when what the screen shows moved on by
  // itself (the values of a test run) and is to be painted again.
  virtual bool OnRenderTick() { return false; }
};

}  // namespace rivo
