/*
 * Builds the colour picker's palette and turns a point on it into a colour. ColourAt is the only
 * mapping: Palette paints every pixel through it once, and Click runs the clicked point through it
 * again, so the colour taken matches the colour shown. Click stores that colour for Paint to draw
 * as the swatch, and returns it as text for the dialog's field.
 */
#include "ui/colour_picker.h"

#include <algorithm>
#include <cmath>

#include "model/value_text.h"
#include "platform/picture.h"

namespace rivo {
namespace {

// The rightmost 20 of the 300 columns hold greys; the other 280 sweep the hues.
constexpr int kGreyColumns = 20;

// The palette as a picture, made once.
const Picture& Palette() {
  // A static local, so the picture is built on the first call and reused by every later paint.
  static const Picture palette = [] {
    Picture picture = Picture::Blank(ColourPicker::kSize.width, ColourPicker::kSize.height);
    for (int y = 0; y < ColourPicker::kSize.height; ++y) {
      for (int x = 0; x < ColourPicker::kSize.width; ++x) {
        const Colour c = ColourPicker::ColourAt(x, y);
        // Packs each pixel as opaque alpha, then red, green and blue in eight bits each.
        picture.pixels()[y * ColourPicker::kSize.width + x] =
            0xFF000000u | RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c);
      }
    }
    picture.Touch();
    return picture;
  }();
  return palette;
}

}  // namespace

Colour ColourPicker::ColourAt(int x, int y) {
  const int hue_columns = kSize.width - kGreyColumns;
  const int bottom = kSize.height - 1;
  // Clamping lets a point on the edge, or just past it, still give a colour.
  x = std::clamp(x, 0, kSize.width - 1);
  y = std::clamp(y, 0, bottom);
  // Brightness runs from 1 on the top row to 0 on the bottom one; with bottom 254, row 127 gives
  // 0.5.
  const double value = 1.0 - static_cast<double>(y) / bottom;
  if (x >= hue_columns) {
    const auto grey = static_cast<uint32_t>(std::lround(255 * value));
    return Rgb(grey, grey, grey);
  }
  // Hue in sixths of the hue columns: x = 140 of 280 gives 3.0, which is sector 3 with f 0, so r
  // 0, g 1, b 1 before brightness.
  const double hue = static_cast<double>(x) / hue_columns * 6.0;
  const int sector = static_cast<int>(hue) % 6;
  const double f = hue - std::floor(hue);
  double r = 0, g = 0, b = 0;
  switch (sector) {
    case 0:
      r = 1, g = f, b = 0;
      break;
    case 1:
      r = 1 - f, g = 1, b = 0;
      break;
    case 2:
      r = 0, g = 1, b = f;
      break;
    case 3:
      r = 0, g = 1 - f, b = 1;
      break;
    case 4:
      r = f, g = 0, b = 1;
      break;
    default:
      r = 1, g = 0, b = 1 - f;
      break;
  }
  // Scales each channel by the row's brightness; a full channel at value 0.5 becomes 128.
  auto channel = [value](double c) { return static_cast<uint32_t>(std::lround(255 * c * value)); };
  return Rgb(channel(r), channel(g), channel(b));
}

Rect ColourPicker::Swatch() const {
  // A 30 by 15 square that ends 5 pixels left of the edited row.
  return Rect{row_.left - 35, row_.top + 2, row_.left - 5, row_.top + 17};
}

void ColourPicker::Paint(Painter& painter, const FontStyle& /*font*/) const {
  painter.DrawPicture(Palette(), area_);
  if (picked_) painter.FillRect(Swatch(), *picked_);
}

std::optional<std::string> ColourPicker::Click(Point at) {
  // Click points are made relative to the picker's top left, the same frame the palette was
  // painted in.
  picked_ = ColourAt(at.x - area_.left, at.y - area_.top);
  return FormatColour(*picked_);
}

}  // namespace rivo
