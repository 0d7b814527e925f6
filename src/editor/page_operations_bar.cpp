/*
 * Places the page operations buttons in a column just right of the list, starting 162 pixels below
 * its top, and finds which one a point hits. Each button is drawn from a BarSymbol of coloured
 * rectangles on a 30 pixel square, and PaintBarButton is told whether its operation is enabled.
 * kButtons follows kPageOperations index for index. Hit testing and painting both use
 * PageOperationButtons, so the two always agree.
 */
#include "editor/page_operations_bar.h"

#include "editor/arrange_bar.h"
#include "ui/theme.h"

namespace rivo {
namespace {

constexpr int kButtonSize = 30;

constexpr Colour kWhite = theme::kText;
constexpr Colour kAmber = Rgb(255, 192, 0);
constexpr Colour kBlue = theme::kMenuIcon;

struct OperationButton {
  bool starts_section;  // 40 pixels below the one before instead of 30
  BarSymbol symbol;
};

// In the bar's order. The moves show a page and an arrow leaving it upwards
// or downwards; the copies two pages, the second one against an end line;
// Delete Page a bin.
const std::array<OperationButton, kPageOperations.size()> kButtons = {{
    {false,
     {{{{8, 15, 22, 27}, kBlue},
       {{13, 3, 17, 5}, kAmber},
       {{11, 5, 19, 7}, kAmber},
       {{9, 7, 21, 9}, kAmber},
       {{14, 9, 16, 13}, kAmber}}}},
    {false,
     {{{{8, 3, 22, 15}, kBlue},
       {{14, 17, 16, 21}, kAmber},
       {{9, 21, 21, 23}, kAmber},
       {{11, 23, 19, 25}, kAmber},
       {{13, 25, 17, 27}, kAmber}}}},
    {true, {{{{6, 4, 18, 20}, kBlue}, {{12, 10, 24, 26}, kWhite}}}},
    {false,
     {{{{4, 4, 14, 18}, kBlue},
       {{8, 9, 18, 24}, kWhite},
       {{20, 15, 23, 17}, kAmber},
       {{24, 4, 26, 26}, kAmber}}}},
    {true, ExportSymbol()},
    {true,
     {{{{12, 3, 18, 6}, kWhite},
       {{6, 6, 24, 8}, kWhite},
       {{8, 9, 22, 27}, kBlue},
       {{11, 12, 13, 24}, kWhite},
       {{17, 12, 19, 24}, kWhite}}}},
}};

}  // namespace

std::array<Rect, kPageOperations.size()> PageOperationButtons(const Rect& list) {
  std::array<Rect, kPageOperations.size()> buttons;
  int top = list.top + 162;
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Tops run 162, 192, 232, 262, 302 and 342 below the list's top. Copy a Page, Export and
    // Delete Page each open a section 10 pixels further down.
    if (i > 0) top += kButtonSize + (kButtons[i].starts_section ? 10 : 0);
    buttons[i] = Rect{list.right, top, list.right + kButtonSize, top + kButtonSize};
  }
  return buttons;
}

std::optional<PageOperation> PageOperationHit(const Rect& list, Point at) {
  const auto buttons = PageOperationButtons(list);
  for (size_t i = 0; i < buttons.size(); ++i) {
    // The buttons never overlap, so at most one can contain the point.
    if (buttons[i].Contains(at)) return kPageOperations[i];
  }
  return std::nullopt;
}

void PaintPageOperationsBar(PaintContext& context, const DesignModel& model, int32_t current,
                            const Rect& list, Point mouse) {
  const auto buttons = PageOperationButtons(list);
  for (size_t i = 0; i < buttons.size(); ++i) {
    PaintBarButton(context.painter, buttons[i], kButtons[i].symbol,
                   PageOperationEnabled(model, current, kPageOperations[i]));
  }
  // Labels are painted in a second pass, after every button, so a label lies over the buttons
  // below it.
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].Contains(mouse)) {
      PaintBarLabel(context, buttons[i], PageOperationName(kPageOperations[i]));
    }
  }
}

}  // namespace rivo
