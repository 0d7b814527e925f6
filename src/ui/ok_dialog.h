#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "ui/modal_dialog.h"
#include "ui/theme.h"

namespace rivo {

// The confirmation dialog: every question and every result message. A
// message too long for one line wraps, and the dialog grows to hold it
// (wider first, up to a comfortable reading width, then taller), never past
// the window.
class COKDlg : public ModalDialog {
 public:
  enum Mode { kNoButton = 0, kOkOnly = 1, kCancelOnly = 2, kOkCancel = 3 };
  static constexpr Colour kQuestionColour = theme::kQuestionText;
  static constexpr Colour kSuccessColour = theme::kSuccessText;
  static constexpr Colour kFailureColour = theme::kFailureText;
  // The size for a message of one line, and the least the dialog takes.
  static constexpr Size kSize{420, 170};
  static constexpr int kMaxWidth = 760;
  // The dialog keeps this far from the window's edges, the message this far
  // from the dialog's sides.
  static constexpr int kWindowMargin = 20;
  static constexpr int kTextMargin = 20;
  static constexpr int kMessageTop = 50;
  static constexpr int kFontHeight = 18;
  static constexpr int kLineStep = 22;

  explicit COKDlg(DialogTexts texts) : texts_(texts) {}

  int mode = kOkCancel;
  Colour text_colour = kQuestionColour;
  std::string message;  // translated, UTF-8; lines after the first are details

  // The client rectangle, the message's lines and the buttons (for tests).
  Rect client() const { return client_; }
  const std::vector<std::string>& lines() const { return lines_; }
  Rect OkButton() const;
  Rect CancelButton() const;
  // "dialog:OK" and "dialog:Cancel", as far as they show.
  void ListTargets(TargetList& list) const override;

 protected:
  void Place(Size client) override;
  void Paint(Painter& painter) override;
  std::optional<int> OnEvent(const InputEvent& event) override;

 private:
  void PaintButton(Painter& painter, const Rect& rect, const char* caption, Colour frame);
  FontStyle MessageFont() const { return FontStyle{texts_.Face(), kFontHeight, 0, false}; }
  DialogTexts texts_;
  Rect client_;
  std::vector<std::string> lines_;
};

}  // namespace rivo
