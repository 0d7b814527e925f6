/*
 * The page operations bar's actions and the new-page tool, run on the design model and the editor
 * view. One enabling rule serves both the bar's painting and RunPageOperation's check. Moves,
 * copies and New Page end in PagesChanged, which refreshes the page-switch lists, clears the
 * selection and gesture, hides the arrange bar and records one undo step. Export changes no design
 * and records no step. Delete Page asks the user first and ends in PagesChanged on its own.
 */
#include "editor/page_operations.h"

#include "model/page_order.h"
#include "project/page_files.h"
#include "ui/save_path.h"

namespace rivo {
namespace {

// The page shown changed its place or its neighbours: what the view held of
// the old page goes, page-switch lists name the pages as they now stand, and
// the change is one undo step.
void PagesChanged(DesignModel& model, EditorView& view, std::string_view label) {
  RefreshPageSwitchLists(model);
  view.selection.Clear();
  view.gesture = IdleGesture{};
  view.arrange_bar_shown = false;
  view.Changed(label);
}

// Inserts a copy of the current page at `index`, which becomes current.
void CopyCurrentPage(ScreenContext& context, int32_t index) {
  DesignModel& model = context.model;
  const int32_t source = context.design_view.current_page;
  // Both callers insert after the current page, so source still names the same page once the
  // insert is done.
  if (!InsertPage(model, index)) return;
  CopyPageContents(model, context.Project(), source, index);
  context.design_view.current_page = index;
}

void ExportCurrentPage(ScreenContext& context) {
  const std::optional<std::string> path = AskSavePath(context, "Page File", ".pag");
  // A cancelled save dialog ends the export with nothing written.
  if (!path) return;
  const DesignModel& model = context.model;
  const FileResult written =
      ExportPage(*path, model, context.Project(), context.design_view.current_page);
  // The error is reported only when the write fails.
  if (!written) context.window.Report("Save failed!", false, context.Shown(written.error()));
}

}  // namespace

std::string_view PageOperationName(PageOperation operation) {
  switch (operation) {
    case PageOperation::kMoveUp:
      return "Move Up";
    case PageOperation::kMoveDown:
      return "Move Down";
    case PageOperation::kCopyPage:
      return "Copy a Page";
    case PageOperation::kCopyToEnd:
      return "Copy to End";
    case PageOperation::kExport:
      return "Export";
    case PageOperation::kDeletePage:
      return "Delete Page";
  }
  // This is reached only by a value outside the enum's listed members.
  return "";
}

bool PageOperationEnabled(const DesignModel& model, int32_t current, PageOperation operation) {
  const int32_t count = model.page_count;
  switch (operation) {
    case PageOperation::kMoveUp:
      // Page 0 never moves, and page 1 cannot move above it. For example, current 2 of 5 pages
      // swaps with page 1.
      return current >= 2 && current < count;
    case PageOperation::kMoveDown:
      // Page 0 and the last page cannot move down.
      return current >= 1 && current < count - 1;
    case PageOperation::kCopyPage:
    case PageOperation::kCopyToEnd:
      // The copies need a free page slot: count must stay below kMaxPages.
      return count < kMaxPages;
    case PageOperation::kExport:
      return true;
    case PageOperation::kDeletePage:
      // Page 0 is never deleted, and the design keeps at least one page.
      return count >= 2 && current != 0;
  }
  return false;
}

void RunPageOperation(ScreenContext& context, EditorView& view, PageOperation operation) {
  DesignModel& model = context.model;
  if (!PageOperationEnabled(model, context.design_view.current_page, operation)) return;
  const int32_t current = context.design_view.current_page;
  // The arrange bar is hidden even for an export, or for a deletion the user then refuses.
  view.arrange_bar_shown = false;
  switch (operation) {
    case PageOperation::kMoveUp:
      SwapPages(model, current, current - 1);
      context.design_view.current_page = current - 1;
      break;
    case PageOperation::kMoveDown:
      SwapPages(model, current, current + 1);
      context.design_view.current_page = current + 1;
      break;
    case PageOperation::kCopyPage:
      CopyCurrentPage(context, current + 1);
      break;
    case PageOperation::kCopyToEnd:
      CopyCurrentPage(context, model.page_count);
      break;
    case PageOperation::kExport:
      ExportCurrentPage(context);
      // No undo step is recorded, since an export leaves the design unchanged.
      return;
    case PageOperation::kDeletePage:
      // DeleteCurrentPage checks the rule again, asks the user and records its own undo step.
      DeleteCurrentPage(context, view);
      return;
  }
  PagesChanged(model, view, PageOperationName(operation));
}

void AddNewPage(ScreenContext& context, EditorView& view) {
  DesignModel& model = context.model;
  // The new page's index is the current count, so the page goes after the last one.
  const int32_t page = model.page_count;
  if (!InsertPage(model, page)) return;
  context.design_view.current_page = page;
  PagesChanged(model, view, "New Page");
}

void DeleteCurrentPage(ScreenContext& context, EditorView& view) {
  DesignModel& model = context.model;
  if (!PageOperationEnabled(model, context.design_view.current_page, PageOperation::kDeletePage))
    return;
  // The gesture ends before the question, whether or not the user agrees.
  view.gesture = IdleGesture{};
  if (!context.window.Ask("Page contents will be deleted!")) return;
  RemovePage(model, context.design_view.current_page);
  // After a deletion the view shows page 0.
  context.design_view.current_page = 0;
  PagesChanged(model, view, "Delete Page");
}

}  // namespace rivo
