#pragma once

// A settings screen on its own, driven through the Screen interface the main
// window uses: a design, its history, the texts and the node table, a
// headless host on which the screen's dialogs run the events a test queued,
// and network and window actions that record what the screen asked for and
// answer its questions as the test says. Points come from the screen's own
// layout, the one it paints by.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/design_history.h"
#include "model/design_model.h"
#include "model/start_up_templates.h"
#include "platform/headless_host.h"
#include "platform/surface.h"
#include "settings/settings_paint.h"
#include "settings/settings_screen.h"
#include "support/fake_actions.h"
#include "support/fonts.h"
#include "support/temp_dir.h"
#include "ui/screen_keys.h"
#include "ui/side_page_list.h"

namespace rivo {

inline Point Centre(const Rect& r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The page list "Panel Setting" borrows, kept closed: it takes no press.
class ClosedPageList : public SidePageList {
 public:
  void Place(const Rect& /*column*/) override {}
  bool open() const override { return false; }
  void Paint(Painter& /*painter*/) const override {}
  bool Press(Point /*at*/) override { return false; }
  void EventDone(bool /*design_changed*/) override {}
  void DesignChanged() override {}
  void ListTargets(TargetList& /*list*/) const override {}
};

class SettingsScreenTest : public ::testing::Test {
 protected:
  SettingsScreenTest() : host(Size{1920, 1080}), window(host) {
    testing::PinFonts();
    ApplyStartUpTemplates(model->templates, settings, translation);
    ClearDesign(*model);
    ClearInstallation(*model);
  }

  // The screen on the design as the test built it: its history starts
  // there, and it is laid out in a window of 1920 x 1080 as the main window
  // frames it (the title box under the tabs, left of the right panel) and
  // entered by its tab.
  template <class S, class... Args>
  S& Open(Args&&... args) {
    current.reset();
    history = std::make_unique<DesignHistory>(*model, &nodes);
    context = std::make_unique<ScreenContext>(ScreenContext{*model,
                                                            design_view,
                                                            *history,
                                                            settings,
                                                            translation,
                                                            code_page,
                                                            nodes,
                                                            host,
                                                            network,
                                                            window,
                                                            data.path(),
                                                            Ipv4::FromOctets(127, 0, 0, 1),
                                                            {}});
    auto made = std::make_unique<S>(*context, std::forward<Args>(args)...);
    S& opened = *made;
    current = std::move(made);
    // The frame the window gives its screens at 1920 x 1080.
    const Rect whole{0, 0, 1920, 1080};
    const Rect right_column{1525, 30, 1915, 1075};
    current->Layout(ScreenFrame{whole, Rect{5, 30, 1520, 110}, right_column,
                                Rect{5, 115, 1915, 1075}, 30 + 269});
    current->OnEnter(ScreenEntry::kTab);
    return opened;
  }

  // Events as the main window hands them on, each followed by EventDone.
  void Done() { current->EventDone(); }
  void Click(Point at) {
    current->OnLeftDown(at);
    Done();
    current->OnLeftUp(at);
    Done();
  }
  void ShiftClick(Point at) {
    Key(EventType::kKeyDown, Key::kShift);
    Click(at);
    Key(EventType::kKeyUp, Key::kShift);
  }
  void DoubleClick(Point at) {
    Click(at);
    current->OnDoubleClick(at);
    Done();
    current->OnLeftUp(at);
    Done();
  }
  void Key(EventType type, rivo::Key key, char character = 0, bool ctrl = false) {
    InputEvent event;
    event.type = type;
    event.key = key;
    event.character = character;
    event.ctrl = ctrl;
    HandScreenKey(*current, context->keys, event);
    Done();
  }
  // Ctrl+Z and Ctrl+Y.
  void UndoKey() { CtrlKey('Z'); }
  void RedoKey() { CtrlKey('Y'); }
  void CtrlKey(char character) {
    Key(EventType::kKeyDown, Key::kControl);
    Key(EventType::kKeyDown, Key::kCharacter, character, true);
    Key(EventType::kKeyUp, Key::kCharacter, character, true);
  }
  // Presses the tool whose caption is `caption` (UTF-8, as shown); false
  // when the tool row shows none such.
  bool PressTool(const std::string& caption) {
    for (const Tool& tool : current->Tools()) {
      if (tool.caption == caption) {
        tool.action();
        Done();
        return true;
      }
    }
    return false;
  }

  // The next text entry dialog gets `text` typed over what it holds, then
  // OK; Cancel answers it with Escape instead.
  void Type(const std::string& text) {
    for (int i = 0; i < 40; ++i)
      host.PressKey(Key::kBackspace);
    host.Type(text);
    host.PressKey(Key::kEnter);
  }
  void Cancel() { host.PressKey(Key::kEscape); }

  // Where the screen's parts are: the middle of a list's row showing
  // `item`, of the value area of the information panel's row `row`, and of
  // the remove mark of a row.
  static Point ItemOf(const ListPane& pane, int item) { return Centre(pane.RowOf(item)); }
  static Point ValueOf(SettingsScreen& s, int row) {
    Rect value = s.PanelLabelledRects().at(static_cast<size_t>(row)).rect;
    value.left += kValueOffset;
    return Centre(value);
  }
  static Point CheckOf(const ListPane& pane, int item) {
    const Rect row = pane.RowOf(item);
    return Point{row.left + kListCheckColumn / 2, (row.top + row.bottom) / 2};
  }
  static Point RemoveMarkOf(const Rect& row) { return Centre(RemoveBox(row)); }
  // The ends of the row over a list of check boxes: "Cancel All" where its
  // caption starts, "Select All" on its check box.
  static Point CancelAllOf(const ListPane& pane) {
    const Rect row = pane.Header();
    return Point{row.left + 10, (row.top + row.bottom) / 2};
  }
  static Point SelectAllOf(const ListPane& pane) {
    const Rect row = pane.Header();
    return Centre(CheckBoxAt(row, row.Width() - 22));
  }

  // Paints the screen as the window does: whatever the design holds, it
  // paints without failing.
  void Paint() {
    Surface frame(1920, 1080);
    Painter painter(frame);
    current->Paint(painter);
  }

  std::string Undoable() const { return std::string(history->UndoLabel()); }

  // Fills `table` up to `count` records like `record`, each named `name`
  // and its place in the table.
  template <class Table, class Record>
  static void FillNamed(Table& table, const Record& record, int count, const std::string& name) {
    while (table.size() < static_cast<size_t>(count)) {
      Record added = record;
      added.name = name + std::to_string(table.size());
      table.push_back(added);
    }
  }

  testing::TempDir data;
  std::unique_ptr<DesignModel> model = std::make_unique<DesignModel>();
  DesignView design_view;
  UiSettings settings;
  TranslationTable translation;
  CodePage code_page{"CP936"};
  NodeTable nodes;
  HeadlessHost host;
  FakeNetwork network;
  FakeWindow window;
  std::unique_ptr<DesignHistory> history;
  std::unique_ptr<ScreenContext> context;
  // The screen under test.
  std::unique_ptr<Screen> current;
};

}  // namespace rivo
