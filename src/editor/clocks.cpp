/*
 * Decides whether the canvas shows a clock and formats clock text. CanvasShowsClock scans the
 * global page 0 and the shown page for a visible Text item with a clock type, or a Button whose
 * caption is enabled and has one. ClockText formats the local date, time or translated weekday.
 */
#include "editor/clocks.h"

#include <cstdio>

namespace rivo {
namespace {

bool IsClock(const TextItem& text) {
  return text.clock_type != kClockNone;
}

bool ShowsClock(const DesignModel& model, const DrawEntry& entry) {
  const size_t slot = static_cast<size_t>(entry.slot);
  if (entry.hidden) return false;
  if (entry.kind == ItemKind::kText) return IsClock(model.texts[slot]);
  if (entry.kind != ItemKind::kButton) return false;
  const ButtonItem& button = model.buttons[slot];
  // Either of a button's two states counts, since its caption may switch between them.
  return button.text_enabled && (IsClock(button.states[0].text) || IsClock(button.states[1].text));
}

}  // namespace

bool CanvasShowsClock(const DesignModel& model, int32_t shown_page) {
  // When shown_page is 0 the global page is scanned twice, which gives the same answer.
  for (const int32_t page : {int32_t{0}, shown_page}) {
    for (const DrawEntry& entry : model.pages[static_cast<size_t>(page)].draw) {
      if (ShowsClock(model, entry)) return true;
    }
  }
  return false;
}

std::string ClockText(int32_t clock_type, std::time_t time, const TranslationTable& translation) {
  // A time of 0 stands for the current time.
  const std::time_t now = time != 0 ? time : std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  switch (clock_type) {
    case kClockDate:
      // tm_year counts from 1900 and tm_mon from 0, hence the offsets; no fields are zero-padded.
      std::snprintf(buffer, sizeof(buffer), "%d-%d-%d", local.tm_year + 1900, local.tm_mon + 1,
                    local.tm_mday);
      return buffer;
    case kClockTime:
      std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                    local.tm_sec);
      return buffer;
    case kClockWeekday: {
      static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
      // The English weekday name is the key into the translation table.
      return translation.Translate(kDays[local.tm_wday]);
    }
    default:
      // Any other clock type, including kClockNone, yields an empty string.
      return "";
  }
}

}  // namespace rivo
