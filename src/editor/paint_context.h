#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "editor/canvas.h"
#include "editor/run_values.h"
#include "model/design_model.h"
#include "model/translation.h"
#include "model/ui_settings.h"
#include "platform/code_page.h"
#include "platform/painter.h"

namespace rivo {

class CanvasBackdrop;

// What the item painters draw with: the painter, the canvas mapping, and the
// workspace pieces that turn the design's texts into what is shown.
struct PaintContext {
  Painter& painter;
  Canvas canvas;
  const CodePage& code_page;
  const TranslationTable& translation;
  const UiSettings& settings;
  // The panel's tool-bar pictures (the system icons of the workspace).
  std::span<const BkRect> system_icons;
  // The values of a test run; null while designing.
  const RunValues* run_values = nullptr;
  // The time clocks show; 0 means now (reference pictures fix it).
  std::time_t clock_time = 0;
  // What a drag under way leaves as it is on the canvas, kept painted; null
  // when there is none.
  const CanvasBackdrop* backdrop = nullptr;

  bool TestRun() const { return run_values != nullptr; }
  // The value a slider or get back shows.
  float ValueOf(ItemKind kind, int32_t slot) const {
    return run_values ? run_values->Of(kind, slot) : RunValues::kStartValue;
  }

  // A design text (workstation code page) as UTF-8 for the painter.
  std::string Utf8(std::string_view bytes) const { return code_page.ToUtf8(bytes); }
  // A translated literal as UTF-8.
  std::string Tr(std::string_view english) const {
    return code_page.ToUtf8(translation.Translate(english));
  }
  // The interface face: the translated "Arial".
  std::string InterfaceFace() const { return Tr("Arial"); }
};

// Index of a system icon in PaintContext::system_icons.
enum SystemIcon {
  kIconExit,
  kIconMinimise,
  kIconUser,
  kIconScene,
  kIconCutline,
  kIconPreset,
  kIconPublish,
  kIconSubtitle,
  kIconRefresh,
  kIconClear,
};

}  // namespace rivo
