// The modal dialogs driven through a headless host: what each click and key
// answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "dialog_fixture.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "ui/edit_dialog.h"
#include "ui/file_chooser.h"
#include "ui/ok_dialog.h"
#include "ui/right_menu_dialog.h"

namespace rivo {
namespace {

using testing::Centre;
using testing::Dialogs;
using testing::Up;

// Each DoModal reads only the events queued on host before it and returns once something answers;
// a click that hits no button leaves the dialog running, so the next queued event decides.
TEST_F(Dialogs, ConfirmationAnswersOnlyFromItsButtons) {
  COKDlg any(Texts());
  // In kNoButton mode a release at (3,3), which is near the window corner and far from any dialog
  // rectangle, still ends the dialog with OK.
  any.mode = COKDlg::kNoButton;
  host.Push(Up(Point{3, 3}));
  EXPECT_EQ(any.DoModal(host, background), kDialogOk) << "mode 0: any click is OK";

  COKDlg question(Texts());
  // Measure lays the dialog out on a throwaway host, so client(), CancelButton() and OkButton()
  // hold real rectangles before clicks are aimed at them.
  Measure(question);
  // This release lands 5 pixels inside the client area's top-left corner, on no button, so it is
  // ignored and the Cancel click queued after it gives the answer.
  host.Push(Up(Point{question.client().left + 5, question.client().top + 5}));
  host.Push(Up(Centre(question.CancelButton())));
  EXPECT_EQ(question.DoModal(host, background), kDialogCancel);
  host.Push(Up(Centre(question.OkButton())));
  EXPECT_EQ(question.DoModal(host, background), kDialogOk);
  host.PressKey(Key::kEscape);
  EXPECT_EQ(question.DoModal(host, background), kDialogCancel);
  // Nothing is queued here, so the dialog runs out of events and answers Cancel.
  EXPECT_EQ(question.DoModal(host, background), kDialogCancel) << "no answer at all is Cancel";
  // Closing the window or ending the program answers Cancel and hands the
  // request on to the main window, telling the two apart.
  for (const bool terminate : {false, true}) {
    // The ternary is used only for its side effect: each request is queued on the same host that
    // the next DoModal reads.
    terminate ? host.RequestTerminate() : host.RequestClose();
    EXPECT_EQ(question.DoModal(host, background), kDialogCancel);
    InputEvent posted;
    // After answering Cancel the dialog puts the request back on the host queue, so the next event
    // read is the forwarded one, and its id tells close apart from terminate.
    ASSERT_TRUE(host.NextEvent(posted));
    EXPECT_EQ(posted.id, terminate ? kPostedTerminateRequest : kPostedCloseRequest);
  }
}

// Where the message's ink lies in a frame: orange on the dialog's blue.
Rect MessageInk(const Surface& frame) {
  // The rectangle starts inverted, with left and top at the far edges and right and bottom at 0,
  // so the first matching pixel sets all four sides through min and max. If no pixel matches, it
  // stays inverted, for example {1280, 800, 0, 0}.
  Rect ink{frame.width(), frame.height(), 0, 0};
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const uint32_t pixel = frame.PixelAt(x, y);
      // A pixel counts as message ink only when bits 16 to 23 exceed 100 and the low byte is under
      // 80. For example, 0xFF8000 counts, while any pixel with a low byte of 80 or more is
      // skipped.
      if (((pixel >> 16) & 0xFF) <= 100 || (pixel & 0xFF) >= 80) continue;
      // Adding 1 to x and y makes right and bottom exclusive, so a single ink pixel at (4,7) gives
      // {4, 7, 5, 8}.
      ink = Rect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                 std::max(ink.bottom, y + 1)};
    }
  }
  return ink;
}

TEST_F(Dialogs, ConfirmationWrapsALongMessageAndStaysInsideTheWindow) {
  const std::string collision =
      "Stream addresses collide: Inputs 192.168.1.20 channel 1 and 10.0.1.20 channel 1 share "
      "the stream port 224.1.1.20:5010; Inputs 192.168.1.21 channel 1 and 10.0.1.21 channel 1 "
      "share the stream port 224.1.1.21:5012 and 12 more.Continue?";
  // 200 repeats of "Input N collides; " is far more text than fits in a 640 x 300 window, which
  // forces the cut case.
  std::string endless;
  for (int i = 0; i < 200; ++i)
    endless += "Input " + std::to_string(i) + " collides; ";
  struct Case {
    const char* what;
    Size window;
    std::string message;
    size_t lines;  // 0: more than one
  };
  const Case cases[] = {
      {"one line keeps the dialog's size", Size{1280, 800}, "All designs will be deleted!", 1},
      {"a long question wraps", Size{1280, 800}, collision, 0},
      {"a small window cuts the message", Size{640, 300}, endless, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own host and surface at the case's window size, rather than the fixture's
    // 1280 x 800 host.
    HeadlessHost window(c.window);
    Surface black(c.window.width, c.window.height);
    COKDlg dialog(Texts());
    dialog.message = c.message;
    // With no events queued, DoModal lays out, draws and ends unanswered; only the layout and the
    // host's last frame are checked.
    dialog.DoModal(window, black);
    const Rect client = dialog.client();
    ASSERT_NE(window.last_frame(), nullptr);
    const Rect ink = MessageInk(*window.last_frame());
    if (c.lines == 1) {
      EXPECT_EQ(dialog.lines().size(), 1u);
      EXPECT_EQ(client.Width(), COKDlg::kSize.width);
      EXPECT_EQ(client.Height(), COKDlg::kSize.height);
    } else {
      EXPECT_GT(dialog.lines().size(), 1u);
      // A wrapped message must widen the dialog beyond kSize.
      EXPECT_GT(client.Width(), COKDlg::kSize.width) << "wider before taller";
    }
    // The dialog keeps kWindowMargin from every window edge, including in the 640 x 300 case.
    EXPECT_GE(client.left, COKDlg::kWindowMargin);
    EXPECT_GE(client.top, COKDlg::kWindowMargin);
    EXPECT_LE(client.right, c.window.width - COKDlg::kWindowMargin);
    EXPECT_LE(client.bottom, c.window.height - COKDlg::kWindowMargin);
    // Every line of the message lies inside the dialog, above its buttons.
    EXPECT_GE(ink.left, client.left + COKDlg::kTextMargin / 2);
    EXPECT_LE(ink.right, client.right - COKDlg::kTextMargin / 2);
    // Ink may start up to 2 pixels above kMessageTop.
    EXPECT_GE(ink.top, client.top + COKDlg::kMessageTop - 2);
    // Because ink.bottom is exclusive, strict less-than requires at least one clear row between
    // the lowest ink row and the OK button's top.
    EXPECT_LT(ink.bottom, dialog.OkButton().top);
    // Only the message that cannot fit must be cut. Its last line must end in this fixed
    // three-byte marker, which is compared as raw bytes.
    if (c.message == endless) {
      const std::string& last = dialog.lines().back();
      EXPECT_EQ(last.substr(last.size() - 3), "\xE2\x80\xA6") << "the cut shows";
    }
  }
}

TEST_F(Dialogs, EditModesLimitWhatCanBeTyped) {
  struct Case {
    const char* what;
    bool number, one_character;
    const char* typed;
    const char* result;
  };
  // In number mode "12a3456" becomes "12345": the letter is dropped and nothing is kept after five
  // digits. One-character mode keeps only the first character, and in plain text the non-ASCII
  // bytes are expected back as the different bytes listed, matching the fixture's code page.
  const Case cases[] = {
      {"number mode keeps five digits", true, false, "12a3456", "12345"},
      {"one-character mode", false, true, "F1", "F"},
      {"plain text", false, false, "Lobby \xE4\xB8\xAD", "Lobby \xD6\xD0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The model and dialog are fresh for each case, while the fixture's host is shared; each
    // case's Enter is consumed by its own DoModal.
    DesignModel model;
    CEditDlg dialog(Texts(), model, 0, 0);
    dialog.number_mode = c.number;
    dialog.one_character_mode = c.one_character;
    dialog.placement = Rect{100, 100, 300, 122};
    host.Type(c.typed);
    host.PressKey(Key::kEnter);
    ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
    EXPECT_EQ(dialog.text, c.result);
  }
  DesignModel model;
  CEditDlg cancelled(Texts(), model, 0, 0);
  cancelled.text = "keep";
  host.Type("x");
  // This release at (1000,700) lies outside the field at {100,100,300,122} and cancels, so the
  // typed "x" never reaches text.
  host.Push(Up(Point{1000, 700}));
  EXPECT_EQ(cancelled.DoModal(host, background), kDialogCancel);
  EXPECT_EQ(cancelled.text, "keep");
}

TEST_F(Dialogs, AFieldRefusesTheSeparatorsOfWhereItIsStored) {
  DesignModel model;
  CEditDlg dialog(Texts(), model, 0, 0);
  dialog.placement = Rect{100, 100, 300, 122};
  dialog.refused_characters = ",;";
  host.Type("Cam");
  // A refused character typed on its own is dropped.
  host.Type(",");  // refused as it is typed
  host.Type(" 1");
  // In a multi-character input only the separators are dropped, so "2" is appended and the text
  // becomes "Cam 12".
  host.Type(";,2;");  // a paste loses the separators and keeps the rest
  host.PressKey(Key::kEnter);
  ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
  EXPECT_EQ(dialog.text, "Cam 12");

  // A text that came with a separator (a file held it) is kept until OK,
  // which is refused while it is there; the message names it.
  CEditDlg loaded(Texts(), model, 0, 0);
  loaded.placement = Rect{100, 100, 300, 122};
  loaded.refused_characters = ",";
  // Preset text is not filtered; the comma is only caught when OK is checked.
  loaded.text = "a,b";
  // Enter is refused while the comma is present, so the dialog keeps reading and the Escape behind
  // it cancels, leaving the text as loaded.
  host.PressKey(Key::kEnter);
  host.PressKey(Key::kEscape);
  EXPECT_EQ(loaded.DoModal(host, background), kDialogCancel) << "OK was refused";
  EXPECT_EQ(loaded.text, "a,b");
}

TEST_F(Dialogs, CommandTableRoundsIntervalsAndTogglesFlags) {
  struct Case {
    const char* typed;
    int32_t interval;
  };
  // The typed interval is rounded up to the next multiple of 50: 1 becomes 50, 51 becomes 100 and
  // 120 becomes 150, while 0 stays 0.
  for (const Case& c : {Case{"0", 0}, Case{"1", 50}, Case{"51", 100}, Case{"120", 150}}) {
    DesignModel model;
    CmdSpec command;
    CEditDlg dialog(Texts(), model, 0, 0);
    dialog.picker = CEditDlg::Picker::kTable;
    dialog.table = {&command};
    dialog.placement = Rect{900, 300, 1200, 322};
    dialog.table_row = 0;
    dialog.table_column = 2;
    // Measure lays out the table so TableCheckBox(0, true) has a position to click.
    Measure(dialog);
    // This click is what sets command.hex, which each case expects to be true.
    host.Push(Up(Centre(dialog.TableCheckBox(0, true))));
    host.PressKey(Key::kBackspace);
    host.Type(c.typed);
    host.PressKey(Key::kEnter);
    ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
    EXPECT_EQ(command.interval, c.interval) << c.typed;
    EXPECT_TRUE(command.hex);
  }
  // A tagged command's one-row table edits the wildcard text instead.
  DesignModel model;
  CmdSpec tagged;
  tagged.tag = 100;
  CEditDlg dialog(Texts(), model, 0, 0);
  dialog.picker = CEditDlg::Picker::kTable;
  dialog.table = {&tagged};
  dialog.table_row = 0;
  dialog.table_column = 2;
  // With a tag set, the same row and column take the typed "*vol*" into key and leave interval at
  // 0.
  host.Type("*vol*");
  host.PressKey(Key::kEnter);
  ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
  EXPECT_EQ(tagged.key, "*vol*");
  EXPECT_EQ(tagged.interval, 0);
}

TEST_F(Dialogs, PickersChooseRowsAndScrollWhenTooTall) {
  DesignModel model;
  model.page_count = 64;
  // Pages 1 to 63 get names and page 0 is left as it is, giving 64 rows, enough to need scrolling.
  for (int p = 1; p < 64; ++p)
    model.pages[static_cast<size_t>(p)].name = "P" + std::to_string(p);
  CEditDlg dialog(Texts(), model, 0, 0);
  dialog.picker = CEditDlg::Picker::kPage;
  dialog.placement = Rect{900, 400, 1200, 422};
  Measure(dialog);
  // A tall picker is expected to keep 20 pixels clear below and at least 30 pixels above.
  EXPECT_LE(dialog.PickerArea().bottom, 800 - 20) << "a tall picker stays in the window";
  EXPECT_GE(dialog.PickerArea().top, 30);
  EXPECT_LE(dialog.CancelButton().bottom, 800 - 20) << "and so do its buttons";
  // The last row of a scrolling picker scrolls; then row 2 of the new view.
  host.Push(Up(Point{dialog.PickerArea().right - 5, dialog.PickerArea().bottom - 5}));
  host.Push(Up(Centre(dialog.PickerRow(2))));
  host.PressKey(Key::kEnter);
  ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
  // After the scroll, the row chosen is expected to hold a page number above 3.
  EXPECT_GT(std::stoi(dialog.text), 3);

  // A click on a row only chooses it: what ends the dialog decides.
  model.panels[0].uuid = 600001;
  model.panels[3].uuid = 600004;
  CEditDlg panels(Texts(), model, 0, 0);
  panels.picker = CEditDlg::Picker::kPanel;
  Measure(panels);
  struct Case {
    const char* what;
    InputEvent ending;
    int answer;
    const char* text;
  };
  // Enter and Escape are built as key-down events so they can sit in the case table beside mouse
  // events.
  InputEvent enter;
  enter.type = EventType::kKeyDown;
  enter.key = Key::kEnter;
  InputEvent escape = enter;
  escape.key = Key::kEscape;
  const Case cases[] = {
      {"Enter", enter, kDialogOk, "3"},
      {"OK", Up(Centre(panels.OkButton())), kDialogOk, "3"},
      {"Esc", escape, kDialogCancel, "unchanged"},
      {"Cancel", Up(Centre(panels.CancelButton())), kDialogCancel, "unchanged"},
      {"a click elsewhere", Up(Point{5, 5}), kDialogCancel, "unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The text is reset for each case so that a cancelling ending can be seen leaving it alone.
    panels.text = "unchanged";
    // The row click only chooses; the case's ending event decides whether the choice is written to
    // text.
    host.Push(Up(Centre(panels.PickerRow(1))));
    host.Push(c.ending);
    ASSERT_EQ(panels.DoModal(host, background), c.answer);
    EXPECT_EQ(panels.text, c.text) << "the panel picker gives the slot";
  }
}

TEST_F(Dialogs, CtrlASelectsTheWholeTextForWhatFollows) {
  InputEvent select_all;
  select_all.type = EventType::kKeyDown;
  select_all.key = Key::kCharacter;
  select_all.character = 'A';
  select_all.ctrl = true;
  struct Case {
    const char* what;
    std::function<void(HeadlessHost&)> then;
    const char* text;
  };
  // After Ctrl+A on "old": typing replaces the selection, Backspace deletes it, Home collapses it
  // to the start and Right collapses it to the end.
  const Case cases[] = {
      {"typing replaces it", [](HeadlessHost& h) { h.Type("new"); }, "new"},
      {"Backspace clears it", [](HeadlessHost& h) { h.PressKey(Key::kBackspace); }, ""},
      {"Home lets go at the start",
       [](HeadlessHost& h) {
         h.PressKey(Key::kHome);
         h.Type("x");
       },
       "xold"},
      {"Right lets go at the end",
       [](HeadlessHost& h) {
         h.PressKey(Key::kRight);
         h.Type("x");
       },
       "oldx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignModel model;
    CEditDlg dialog(Texts(), model, 0, 0);
    dialog.placement = Rect{100, 100, 300, 122};
    dialog.text = "old";
    // Ctrl+A is queued before the case's keys, and all of them come before Enter.
    host.Push(select_all);
    c.then(host);
    host.PressKey(Key::kEnter);
    ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
    EXPECT_EQ(dialog.text, c.text);
  }
}

TEST_F(Dialogs, APressElsewhereCanCommitAndActOnTheWindow) {
  DesignModel model;
  CEditDlg dialog(Texts(), model, 0, 0);
  dialog.placement = Rect{100, 100, 300, 122};
  dialog.press_elsewhere = CEditDlg::PressElsewhere::kCommitsAndActs;
  dialog.refused_characters = ",";
  dialog.text = "Lobby";
  host.Type(" 2");
  // A press, not a release, at (700,500), which lies outside the field.
  const InputEvent press = MouseEvent(EventType::kLeftDown, Point{700, 500});
  host.Push(press);
  // The press commits the field, so " 2" is appended to "Lobby" and the answer is OK.
  ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
  EXPECT_EQ(dialog.text, "Lobby 2");
  InputEvent next;
  // The press is put back on the host queue with its position unchanged, so the window behind the
  // dialog receives it.
  ASSERT_TRUE(host.NextEvent(next));
  EXPECT_EQ(next.type, EventType::kLeftDown) << "the press goes on to the window";
  EXPECT_EQ(next.position, press.position);

  // A name that came with a separator is no name to keep: the press is
  // refused like OK, and Esc then leaves it.
  dialog.text = "a,b";
  host.Push(press);
  host.PressKey(Key::kEscape);
  EXPECT_EQ(dialog.DoModal(host, background), kDialogCancel);
  // Whatever remains is drained; the press must not appear among it.
  while (host.NextEvent(next))  // Esc's key up is left
    EXPECT_NE(next.type, EventType::kLeftDown) << "nothing was handed on";
}

TEST_F(Dialogs, ContextMenuAnswers) {
  CRightMenuDlg menu(Texts());
  menu.item_count = 10;
  // Item n is enabled by bit n-1, so clearing bit 1 disables item 2.
  menu.mask = 0b1111111101;  // item 2 ("Cancel Group") disabled
  menu.at = Point{200, 200};
  Measure(menu);
  EXPECT_EQ(menu.MenuRect().Height(), 270);
  host.Push(Up(Centre(menu.ItemRect(2))));
  // Clicking a disabled item still ends the menu with OK, but result stays 0.
  EXPECT_EQ(menu.DoModal(host, background), kDialogOk);
  EXPECT_EQ(menu.result, 0) << "a disabled item answers 0";
  host.Push(Up(Centre(menu.ItemRect(6))));
  menu.DoModal(host, background);
  EXPECT_EQ(menu.result, 6);
  // A click outside the menu cancels and resets result to 0.
  host.Push(Up(Point{5, 5}));
  EXPECT_EQ(menu.DoModal(host, background), kDialogCancel);
  EXPECT_EQ(menu.result, 0);
  // Keys pick items: 'b' picks item 10, while 'H' is not a key of a 10-item menu, so the queued
  // Escape ends it with Cancel.
  host.PressKey(Key::kCharacter, 'b');
  menu.DoModal(host, background);
  EXPECT_EQ(menu.result, 10);
  host.PressKey(Key::kCharacter, 'H');
  host.PressKey(Key::kEscape);
  EXPECT_EQ(menu.DoModal(host, background), kDialogCancel) << "H needs the 12-item menu";
}

TEST_F(Dialogs, FileChooserWalksFoldersAndFiltersNames) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.File("sub"));
  dir.Write("sub/design.txt", "x");
  dir.Write("sub/page.pag", "x");
  FileChooser chooser(Texts(), FileChooser::Purpose::kOpen, dir.path());
  chooser.AddFilter("Text File", ".txt");
  Measure(chooser);
  // With the .txt filter the start folder lists only "../" and "sub/", since both files are inside
  // sub.
  ASSERT_EQ(chooser.entries().size(), 2u);  // "../" and "sub/"
  // The first click on row 1 opens "sub/"; in the new listing row 1 is design.txt, which the
  // second click chooses and Enter confirms.
  host.Push(Up(Centre(chooser.EntryRow(1))));
  host.Push(Up(Centre(chooser.EntryRow(1))));
  host.PressKey(Key::kEnter);
  ASSERT_EQ(chooser.DoModal(host, background), kDialogOk);
  EXPECT_EQ(chooser.path(), dir.File("sub/design.txt"));
  EXPECT_EQ(chooser.entries().size(), 2u) << "the .pag file is filtered out";
}

// What a save cut short by a kill leaves is offered by no filter.
TEST_F(Dialogs, FileChooserNeverOffersATemporaryFile) {
  testing::TempDir dir;
  dir.Write("design.txt", "x");
  // This gives the temporary path that sits beside local_config.txt.
  const std::string temp = TemporarySibling(dir.File("local_config.txt"));
  // Removing the dir.path() prefix gives Write a name relative to the temporary folder.
  dir.Write(temp.substr(dir.path().size()), "Encrypt=1\r\nUI{\r\n}\r\n");
  FileChooser chooser(Texts(), FileChooser::Purpose::kOpen, dir.path());
  chooser.AddFilter("Text File", ".txt");
  chooser.AddFilter("All Types", "");
  Measure(chooser);
  EXPECT_EQ(chooser.entries(), (std::vector<std::string>{"../", "design.txt"}));
  // The click on the filter box is expected to switch to All Types, and Escape ends the chooser;
  // even with no extension filter the temporary file stays out of the list.
  host.Push(Up(Centre(chooser.FilterBox())));
  host.PressKey(Key::kEscape);
  chooser.DoModal(host, background);
  EXPECT_EQ(chooser.entries(), (std::vector<std::string>{"../", "design.txt"})) << "All Types";
}

}  // namespace
}  // namespace rivo
