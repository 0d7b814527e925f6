#pragma once

#include <array>
#include <string_view>

#include "editor/editor_view.h"
#include "ui/screen.h"

namespace rivo {

// What the page operations bar offers, in its order from the top.
enum class PageOperation { kMoveUp, kMoveDown, kCopyPage, kCopyToEnd, kExport, kDeletePage };
inline constexpr std::array<PageOperation, 6> kPageOperations = {
    PageOperation::kMoveUp,    PageOperation::kMoveDown, PageOperation::kCopyPage,
    PageOperation::kCopyToEnd, PageOperation::kExport,   PageOperation::kDeletePage};

// The button's label, English: "Move Up", "Copy a Page", ...
std::string_view PageOperationName(PageOperation operation);

// Whether the operation applies to page `current` of the design: Move Up from
// page 2 on, Move Down on an ordinary page with one after it, the copies
// while a page is free, Export always, Delete Page on an ordinary page of a
// design with two pages or more.
bool PageOperationEnabled(const DesignModel& model, int32_t current, PageOperation operation);

// Runs the operation on the current page when it applies. A deletion asks
// first, an export asks for the file. What changed the design is one undo
// step named as the button. The arrange bar gives way to the page list's
// bar; the selection goes, since it named items of the page that was shown.
void RunPageOperation(ScreenContext& context, EditorView& view, PageOperation operation);

// The new-page tool: an empty page after the last one becomes current.
void AddNewPage(ScreenContext& context, EditorView& view);

// Delete Page, and the Delete key while the page list's bar shows: the
// current ordinary page goes with its items once the user agrees, and the
// view goes to the global page.
void DeleteCurrentPage(ScreenContext& context, EditorView& view);

}  // namespace rivo
