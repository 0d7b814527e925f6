/*
 * Builds the picker lists from the design model. Each entry holds the number shown, the name
 * converted from the code page to UTF-8, and the text that choosing it answers. The second field
 * of each list is an optional title, left empty for pages.
 */
#include "ui/picker_lists.h"

#include <algorithm>

#include "model/panel_name.h"
#include "platform/code_page.h"

namespace rivo {
namespace {

std::string Number(int64_t value) {
  return std::to_string(value);
}

}  // namespace

PickerList PageList(const DesignModel& model, const DialogTexts& texts) {
  PickerList list{200, std::nullopt, {}};
  // Starts at 1 and so skips page 0; a page_count of 0 or 1 gives an empty list.
  for (int32_t p = 1; p < model.page_count; ++p) {
    list.entries.push_back(PickerEntry{
        Number(p), texts.code_page.ToUtf8(model.pages[static_cast<size_t>(p)].name), Number(p)});
  }
  return list;
}

PickerList GroupList(const DesignModel& model, const DialogTexts& texts) {
  PickerList list{200, texts.Tr("Signal Group"), {}};
  for (size_t g = 0; g < model.signal_groups.size(); ++g) {
    const auto index = static_cast<int64_t>(g);
    list.entries.push_back(PickerEntry{
        Number(index + 1), texts.code_page.ToUtf8(model.signal_groups[g].name), Number(index)});
  }
  return list;
}

PickerList PanelList(const DesignModel& model, const DialogTexts& texts, int32_t excluded) {
  PickerList list{300, texts.Tr("Panel"), {}};
  for (size_t p = 0; p < model.panels.size(); ++p) {
    const PanelItem& panel = model.panels[p];
    // Slots with uuid -1 are skipped, and so is the excluded slot; the answer is the slot, not the
    // UUID.
    if (panel.uuid == -1 || static_cast<int32_t>(p) == excluded) continue;
    list.entries.push_back(PickerEntry{Number(panel.uuid),
                                       texts.code_page.ToUtf8(PanelName(model, panel)),
                                       Number(static_cast<int64_t>(p))});
  }
  return list;
}

PickerList PanelMatrixList(const DesignModel& model, const DialogTexts& texts) {
  PickerList list{300, texts.Tr("Panel") + "/" + texts.Tr("Matrix"), {}};
  for (const PanelItem& panel : model.panels) {
    if (panel.uuid == -1) continue;
    list.entries.push_back(PickerEntry{
        Number(panel.uuid), texts.code_page.ToUtf8(PanelName(model, panel)), Number(panel.uuid)});
  }
  for (const MatrixItem& matrix : model.matrices) {
    if (matrix.uuid == -1) continue;
    // Every matrix shows the same translated word as its name, so only the UUID tells matrices
    // apart.
    list.entries.push_back(
        PickerEntry{Number(matrix.uuid), texts.Tr("Matrix"), Number(matrix.uuid)});
  }
  return list;
}

}  // namespace rivo
