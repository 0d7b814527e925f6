#pragma once

#include "app/dialogs/modal_dialog.h"
#include "platform/geometry.h"

namespace rivo {

// The confirmation dialog: every question and every result message.
class COKDlg : public ModalDialog {
 public:
  enum Mode { kNoButton = 0, kOkOnly = 1, kCancelOnly = 2, kOkCancel = 3 };
  static constexpr Colour kQuestionColour = Rgb(255, 128, 0);
  static constexpr Colour kSuccessColour = Rgb(35, 255, 149);
  static constexpr Colour kFailureColour = Rgb(255, 77, 115);
  static constexpr Size kSize{420, 170};

  explicit COKDlg(DialogTexts texts) : texts_(texts) {}

  int mode = kOkCancel;
  Colour text_colour = kQuestionColour;
  std::string message;  // translated, UTF-8; lines after the first are details

  // The client rectangle and the buttons (for tests that click them).
  Rect client() const { return client_; }
  Rect OkButton() const;
  Rect CancelButton() const;

 protected:
  void Place(Size client) override;
  void Paint(Painter& painter) override;
  std::optional<int> OnEvent(const InputEvent& event) override;

 private:
  void PaintButton(Painter& painter, const Rect& rect, const char* caption, Colour frame);
  DialogTexts texts_;
  Rect client_;
};

}  // namespace rivo
