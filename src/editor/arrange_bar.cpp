#include "editor/arrange_bar.h"

#include "ui/theme.h"

namespace rivo {
namespace {

constexpr int kButtonSize = 30;
constexpr int kSectionGap = 10;

// The symbols are white, amber, the menu icons' blue and cyan on the
// dialogs' blue plate; a button whose command does not apply paints its
// symbol in the secondary grey instead.
constexpr Colour kWhite = theme::kText;
constexpr Colour kAmber = Rgb(255, 192, 0);
constexpr Colour kBlue = theme::kMenuIcon;
constexpr Colour kCyan = theme::kAccent;

constexpr BarSymbol kExport = {{{{8, 5, 19, 25}, kWhite},
                                {{12, 14, 22, 16}, kAmber},
                                {{20, 10, 22, 20}, kAmber},
                                {{22, 12, 24, 18}, kAmber},
                                {{24, 14, 26, 16}, kAmber}}};

struct BarButton {
  ArrangeCommand command;
  bool starts_section;  // a gap with a separator line below it
  BarSymbol symbol;
};

// Bottom first. The alignment symbols show the line things are aligned to
// and two bars of different lengths against it; the distributions three
// evenly spaced bars between two edges; the order commands two overlapping
// squares, the amber one on top or beneath; the group commands four squares,
// framed together or spread apart.
constexpr std::array<BarButton, kArrangeBarButtons> kBar = {{
    {ArrangeCommand::kExport, false, kExport},
    {ArrangeCommand::kVerticalArray,
     true,
     {{{{5, 4, 25, 6}, kWhite},
       {{5, 24, 25, 26}, kWhite},
       {{9, 9, 21, 11}, kCyan},
       {{9, 14, 21, 16}, kCyan},
       {{9, 19, 21, 21}, kCyan}}}},
    {ArrangeCommand::kHorizontalArray,
     false,
     {{{{4, 5, 6, 25}, kWhite},
       {{24, 5, 26, 25}, kWhite},
       {{9, 9, 11, 21}, kCyan},
       {{14, 9, 16, 21}, kCyan},
       {{19, 9, 21, 21}, kCyan}}}},
    {ArrangeCommand::kBottomAlign,
     true,
     {{{{5, 23, 25, 25}, kWhite}, {{8, 7, 13, 23}, kBlue}, {{17, 12, 22, 23}, kBlue}}}},
    {ArrangeCommand::kVerticalCenter,
     false,
     {{{{8, 7, 13, 23}, kBlue}, {{17, 10, 22, 20}, kBlue}, {{5, 14, 25, 16}, kAmber}}}},
    {ArrangeCommand::kTopAlign,
     false,
     {{{{5, 5, 25, 7}, kWhite}, {{8, 7, 13, 23}, kBlue}, {{17, 7, 22, 18}, kBlue}}}},
    {ArrangeCommand::kRightAlign,
     true,
     {{{{23, 5, 25, 25}, kWhite}, {{7, 8, 23, 13}, kBlue}, {{12, 17, 23, 22}, kBlue}}}},
    {ArrangeCommand::kHorizontalCenter,
     false,
     {{{{7, 8, 23, 13}, kBlue}, {{10, 17, 20, 22}, kBlue}, {{14, 5, 16, 25}, kAmber}}}},
    {ArrangeCommand::kLeftAlign,
     false,
     {{{{5, 5, 7, 25}, kWhite}, {{7, 8, 23, 13}, kBlue}, {{7, 17, 18, 22}, kBlue}}}},
    {ArrangeCommand::kSetBottom, true, {{{{11, 5, 25, 19}, kAmber}, {{5, 11, 19, 25}, kBlue}}}},
    {ArrangeCommand::kSetTop, false, {{{{5, 11, 19, 25}, kBlue}, {{11, 5, 25, 19}, kAmber}}}},
    {ArrangeCommand::kCancelGroup,
     true,
     {{{{4, 4, 12, 12}, kBlue},
       {{18, 4, 26, 12}, kBlue},
       {{4, 18, 12, 26}, kBlue},
       {{18, 18, 26, 26}, kBlue}}}},
    {ArrangeCommand::kMerge,
     false,
     {{{{4, 4, 26, 5}, kCyan},
       {{4, 25, 26, 26}, kCyan},
       {{4, 5, 5, 25}, kCyan},
       {{25, 5, 26, 25}, kCyan},
       {{8, 8, 14, 14}, kBlue},
       {{16, 8, 22, 14}, kBlue},
       {{8, 16, 14, 22}, kBlue},
       {{16, 16, 22, 22}, kBlue}}}},
}};

}  // namespace

ArrangeCommand ArrangeBarCommand(size_t button) {
  return kBar[button].command;
}

std::array<Rect, kArrangeBarButtons> ArrangeBarButtons(const Canvas& canvas) {
  constexpr int kHeight = [] {
    int height = 0;
    for (size_t i = 0; i < kArrangeBarButtons; ++i)
      height += kButtonSize + (i > 0 && kBar[i].starts_section ? kSectionGap : 0);
    return height;
  }();
  std::array<Rect, kArrangeBarButtons> buttons;
  const int right = canvas.rect.left;
  // On the canvas's bottom, unless a low canvas would lift the bar out of
  // the canvas's area: then from the area's top down.
  int bottom =
      std::max(canvas.rect.bottom, std::min(canvas.area.top + kHeight, canvas.area.bottom));
  for (size_t i = 0; i < kArrangeBarButtons; ++i) {
    if (i > 0) bottom -= kButtonSize + (kBar[i].starts_section ? kSectionGap : 0);
    buttons[i] = Rect{right - kButtonSize, bottom - kButtonSize, right, bottom};
  }
  return buttons;
}

std::optional<ArrangeCommand> ArrangeBarHit(const Canvas& canvas, Point at) {
  const auto buttons = ArrangeBarButtons(canvas);
  for (size_t i = 0; i < kArrangeBarButtons; ++i) {
    if (buttons[i].Contains(at)) return kBar[i].command;
  }
  return std::nullopt;
}

void PaintBarButton(Painter& painter, const Rect& button, const BarSymbol& symbol, bool enabled) {
  painter.FillRect(button, theme::kDialogBackground);
  for (const SymbolPart& part : symbol) {
    if (part.rect.Empty()) continue;
    const Rect at{button.left + part.rect.left, button.top + part.rect.top,
                  button.left + part.rect.right, button.top + part.rect.bottom};
    painter.FillRect(at, enabled ? part.colour : theme::kSecondary);
  }
}

void PaintBarLabel(PaintContext& context, const Rect& button, std::string_view english) {
  Painter& painter = context.painter;
  const std::string label = context.Tr(english);
  const FontStyle font{context.InterfaceFace(), 15, 0, false};
  const Size size = painter.MeasureText(label, font);
  const Point at{context.canvas.rect.left + 9, button.top + 7};
  painter.FillRect(Rect{at.x - 3, at.y, at.x + size.width + 3, at.y + size.height + 2},
                   theme::kCaptionBackground);
  painter.Text(label, Point{at.x, at.y + 1}, TextAnchor::kLeftTop, font, theme::kText);
}

const BarSymbol& ExportSymbol() {
  return kExport;
}

void PaintArrangeBar(PaintContext& context, const DesignModel& model, int32_t page,
                     const EditorView& view) {
  Painter& painter = context.painter;
  const auto buttons = ArrangeBarButtons(context.canvas);
  for (size_t i = 0; i < kArrangeBarButtons; ++i) {
    const Rect& button = buttons[i];
    PaintBarButton(painter, button, kBar[i].symbol,
                   ArrangeEnabled(model, page, view.selection, kBar[i].command));
    if (kBar[i].starts_section) {
      // In the middle of the gap, 5 pixels above the section below.
      const int y = buttons[i - 1].top - kSectionGap / 2;
      painter.FillRect(Rect{button.left, y, button.right, y + 1}, theme::kSeparator);
    }
  }
  for (size_t i = 0; i < kArrangeBarButtons; ++i) {
    if (buttons[i].Contains(view.mouse)) {
      PaintBarLabel(context, buttons[i], ArrangeCommandName(kBar[i].command));
    }
  }
}

}  // namespace rivo
