/*
 * Maps a control's value onto a caption template. It splits the text into a prefix, a lower and
 * upper bound around the first comma, and the suffix after the last digit, then interpolates
 * linearly from Min..Max to those bounds and joins the parts again.
 */
#include "editor/value_caption.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rivo {

std::string ValueCaption(const ControlItem& control, float value, const std::string& text) {
  const size_t comma = text.find(',');
  // The value and Min/Max are truncated toward zero, so fractional positions count as whole ones,
  // and lo == hi returns early before any division by hi - lo.
  const auto v = static_cast<int64_t>(std::trunc(value));
  const auto lo = static_cast<int64_t>(std::trunc(control.minimum));
  const auto hi = static_cast<int64_t>(std::trunc(control.maximum));
  if (comma == std::string::npos || lo == hi) return text;

  // The prefix ends at the last character before the first number that is
  // neither a digit, "-" nor the decimal point of a fractional template
  // ("0.0,1.0" has no prefix; taking "0." for one would show "0.0.500").
  size_t prefix_length = 0;
  for (size_t i = comma; i-- > 0;) {
    const char c = text[i];
    if (!((c >= '0' && c <= '9') || c == '-' || c == '.')) {
      prefix_length = i + 1;
      break;
    }
  }
  const std::string prefix = text.substr(0, prefix_length);
  const std::string rest = text.substr(prefix_length);
  // The comma is always found in rest because the prefix ends before it; second runs to the end of
  // the text, and strtof/atoi stop at the first non-number, so "0dB" reads as 0.
  const size_t rest_comma = rest.find(',');
  const std::string first = rest.substr(0, rest_comma);
  const std::string second = rest.substr(rest_comma + 1);

  char mapped[64];
  // A '.' anywhere after the prefix, even in the suffix, selects the fractional form with three
  // decimals.
  if (rest.find('.') != std::string::npos) {
    const float a = std::strtof(first.c_str(), nullptr);
    const float b = std::strtof(second.c_str(), nullptr);
    // For "0.0,1.0" at 50 of 0..100: 50 * (1.0 - 0.0) / 100 + 0.0 = 0.5, printed as "0.500".
    const float shown = static_cast<float>(v - lo) * (b - a) / static_cast<float>(hi - lo) + a;
    std::snprintf(mapped, sizeof(mapped), "%.3f", static_cast<double>(shown));
  } else {
    const int64_t a = std::atoi(first.c_str());
    const int64_t b = std::atoi(second.c_str());
    // For "-60,0dB" at 50 of 0..100: -60 + 60 * 50 / 100 = -30; integer division truncates toward
    // zero.
    std::snprintf(mapped, sizeof(mapped), "%lld",
                  static_cast<long long>(a + (b - a) * (v - lo) / (hi - lo)));
  }
  // A text with no digit keeps the whole text as its suffix.
  size_t last_digit = text.find_last_of("0123456789");
  const std::string suffix = last_digit == std::string::npos ? text : text.substr(last_digit + 1);
  return prefix + mapped + suffix;
}

}  // namespace rivo
