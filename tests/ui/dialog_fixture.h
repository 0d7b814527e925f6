#pragma once

#include <gtest/gtest.h>

#include "model/translation.h"
#include "platform/code_page.h"
#include "platform/headless_host.h"
#include "support/fonts.h"
#include "ui/modal_dialog.h"

namespace rivo::testing {

inline Point Centre(const Rect& r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
inline InputEvent Up(Point at) {
  return MouseEvent(EventType::kLeftUp, at);
}

// A window of 1280 x 800 on a headless host, for running dialogs.
class Dialogs : public ::testing::Test {
 protected:
  Dialogs() : host(Size{1280, 800}), background(1280, 800) { PinFonts(); }
  DialogTexts Texts() { return DialogTexts{translation, code_page}; }
  // Runs `dialog` once without events to learn where it puts things.
  template <class Dialog>
  void Measure(Dialog& dialog) {
    HeadlessHost none(host.ClientSize());
    dialog.DoModal(none, background);
  }

  HeadlessHost host;
  Surface background;
  TranslationTable translation;
  CodePage code_page{"CP936"};
};

}  // namespace rivo::testing
