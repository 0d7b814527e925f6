#pragma once

#include <cstdint>
#include <optional>

#include "model/design_model.h"
#include "ui/list_picker.h"
#include "ui/modal_dialog.h"
#include "ui/screen.h"

namespace rivo {

// Whom a test run shows the design to. The administrator (user 0) sees it
// all; another user only what the panel would show them: page switches and
// "{InlineSwitchPage}" pass over the pages they may not see, page-switch
// lists offer only the pages they may see, and the panels they may not use
// are shown locked, tool-bar chevrons and all.
struct RunAudience {
  int32_t user = 0;

  bool SeesPage(const DesignModel& model, int32_t page) const;
  bool UsesPanel(const DesignModel& model, int32_t slot) const;
};

// The question before a run of a design with users beside the
// administrator: one row per user, the administrator's highlighted; Up and
// Down move the highlight, a click on a row or Enter answers, Esc or a
// press elsewhere cancels.
class RunUserDialog : public ModalDialog {
 public:
  RunUserDialog(DialogTexts texts, const DesignModel& model, Colour selection);

  // The user chosen (the administrator unless a row was clicked).
  int32_t user() const { return std::max(picker_.chosen(), 0); }
  // Where the rows are, for tests.
  Rect Row(int row) const { return picker_.Row(row); }
  // The users in view as "list:" targets, by number and by name.
  void ListTargets(TargetList& list) const override { picker_.ListTargets(list); }

 protected:
  void Place(Size client) override;
  void Paint(Painter& painter) override;
  std::optional<int> OnEvent(const InputEvent& event) override;

 private:
  DialogTexts texts_;
  ListPicker picker_;
  Rect area_;
};

// Who the run is for: the administrator when the design has no other user,
// else the user chosen in RunUserDialog; nothing when that was cancelled.
std::optional<int32_t> ChooseRunUser(ScreenContext& context);

}  // namespace rivo
