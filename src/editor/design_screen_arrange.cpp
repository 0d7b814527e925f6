// The design screen's arrange commands: the bar left of the canvas and the
// context menu of a right-click on the canvas.

#include "editor/arrange_bar.h"
#include "editor/context_menu.h"
#include "editor/design_screen.h"
#include "project/page_files.h"
#include "ui/right_menu_dialog.h"
#include "ui/save_path.h"

namespace rivo {

bool DesignScreen::PressArrangeBar(Point at) {
  if (!view_.arrange_bar_shown) return false;
  const std::optional<ArrangeCommand> command = ArrangeBarHit(view_.canvas, at);
  if (!command) return false;
  // A press on a button whose command does not apply does nothing at all.
  const DesignModel& model = context_.model;
  if (ArrangeEnabled(model, context_.design_view.current_page, view_.selection, *command))
    RunArrange(*command);
  return true;
}

void DesignScreen::OnRightUp(Point at) {
  BeforeEdit();
  if (test_run_) return;
  const Canvas& canvas = view_.canvas;
  if (keys_.ctrl || !canvas.rect.Contains(at)) return;
  view_.gesture = IdleGesture{};
  const DesignModel& model = context_.model;
  const int32_t page = context_.design_view.current_page;
  PickForContextMenu(model, page, view_.selection,
                     Point{canvas.DesignX(at.x), canvas.DesignY(at.y)});
  const ContextMenuItems items = ContextMenuFor(model, page, view_.selection);
  if (items.count == 0) return;
  CRightMenuDlg menu(DialogTexts{context_.translation, context_.code_page});
  menu.item_count = items.count;
  menu.mask = items.mask;
  menu.export_flag = items.export_flag;
  menu.at = at;
  if (context_.window.RunModal(menu) != kDialogOk || menu.result == 0) return;
  RunArrange(MenuItemCommand(menu.result, menu.export_flag));
}

void DesignScreen::RunArrange(ArrangeCommand command) {
  // A reordering would leave a link target naming another entry.
  view_.gesture = IdleGesture{};
  if (command == ArrangeCommand::kExport) {
    ExportSelection();
    return;
  }
  DesignModel& model = context_.model;
  // One undo step, named as the command's button and menu item are.
  if (RunArrangeCommand(model, context_.design_view.current_page, view_.selection, command)) {
    view_.Changed(ArrangeCommandName(command));
  }
}

void DesignScreen::ExportSelection() {
  const DesignModel& model = context_.model;
  const int32_t page = context_.design_view.current_page;
  // The file holds the one thing selected, however it came to be selected
  // (after Cancel Group an item is flagged without being its kind's
  // selected item).
  const Selection& selection = view_.selection;
  const Page& p = model.pages[static_cast<size_t>(page)];
  Selection exported;
  const size_t entry = selection.entries._Find_first();
  if (entry < p.draw.size()) {
    exported.last_kind = p.draw[entry].kind;
    exported.Of(exported.last_kind) = p.draw[entry].slot;
  } else {
    exported.group = static_cast<int32_t>(selection.groups._Find_first());
  }
  const std::optional<std::string> path = AskSavePath(context_, "Item File", ".itm");
  if (!path) return;
  const FileResult written = ExportItems(*path, model, context_.Project(), page, exported);
  if (!written) context_.window.Report("Save failed!", false, context_.Shown(written.error()));
}

}  // namespace rivo
