/*
 * Paints the designer's main window: the background around the current screen's opaque area, the
 * screen tabs and title strip, the tool row, the screen itself, hover captions and the title
 * buttons. They are painted in that order so that captions and buttons land on top. Compose either
 * paints the whole frame or repaints each damaged rectangle on a shared scratch surface and copies
 * only that rectangle back. The hit tests TitleButtonAt and ToolButtonAt serve both painting and
 * AddHoverDamage, which marks the button frames and caption boxes that change as the mouse moves
 * between buttons. Each title glyph takes whichever colour pair stands out more against the
 * backdrop it sits on.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/icons.h"
#include "app/main_window.h"
#include "platform/painter.h"
#include "platform/picture.h"
#include "ui/theme.h"

namespace rivo {
namespace {

using theme::kAccent;
using theme::kCaptionBackground;
using theme::kDarkAccent;
using theme::kText;

enum class TitleGlyph { kCross, kBar, kUpload, kDownload, kSave, kOpen, kBack, kBin, kPlay };

// Button 6 goes back on "Panel Setting" and clears everywhere else; the two
// must never look alike, since the second deletes the design.
TitleGlyph TitleGlyphOf(int button, bool back) {
  // Any button not named here, Run Test among them, is drawn as the filled play triangle.
  switch (button) {
    case kButtonExit:
      return TitleGlyph::kCross;
    case kButtonHide:
      return TitleGlyph::kBar;
    case kButtonUpload:
      return TitleGlyph::kUpload;
    case kButtonDownload:
      return TitleGlyph::kDownload;
    case kButtonSaveAs:
      return TitleGlyph::kSave;
    case kButtonOpen:
      return TitleGlyph::kOpen;
    case kButtonBackOrClear:
      return back ? TitleGlyph::kBack : TitleGlyph::kBin;
    default:
      return TitleGlyph::kPlay;
  }
}

// Small line drawings for the title buttons.
void PaintTitleGlyph(Painter& painter, TitleGlyph glyph, const Rect& r, Colour colour) {
  // The centre point is shared by the Save, Back, Bin, Play and arrow glyphs; integer division
  // rounds it towards the left and top.
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  switch (glyph) {
    case TitleGlyph::kCross:
      painter.Line(Point{r.left + 4, r.top + 4}, Point{r.right - 5, r.bottom - 5}, colour, 2);
      painter.Line(Point{r.right - 5, r.top + 4}, Point{r.left + 4, r.bottom - 5}, colour, 2);
      break;
    case TitleGlyph::kBar:
      painter.Line(Point{r.left + 4, r.bottom - 6}, Point{r.right - 5, r.bottom - 6}, colour, 2);
      break;
    case TitleGlyph::kUpload:
    case TitleGlyph::kDownload: {
      const bool up = glyph == TitleGlyph::kUpload;
      painter.Line(Point{cx, r.top + 4}, Point{cx, r.bottom - 7}, colour, 2);
      // The arrowhead's tip sits at the shaft's end, and its base lies 6 pixels back along the
      // shaft. With r.top = 10 on Upload, the tip is at 14 and the base at 20, so the head points
      // up.
      const int tip = up ? r.top + 4 : r.bottom - 7;
      const int back = up ? tip + 6 : tip - 6;
      const std::array<Point, 3> head = {Point{cx - 6, back}, Point{cx, tip}, Point{cx + 6, back}};
      painter.Polyline(head, colour, 2);
      // Both arrows share this tray line near the bottom edge.
      painter.Line(Point{r.left + 3, r.bottom - 3}, Point{r.right - 4, r.bottom - 3}, colour, 1);
      break;
    }
    case TitleGlyph::kSave:
      painter.FrameRect(Rect{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3}, colour);
      painter.FillRect(Rect{r.left + 7, r.top + 3, r.right - 7, r.top + 9}, colour);
      painter.FrameRect(Rect{r.left + 6, cy + 1, r.right - 6, r.bottom - 3}, colour);
      break;
    case TitleGlyph::kOpen: {
      const std::array<Point, 6> folder = {
          Point{r.left + 3, r.bottom - 5}, Point{r.left + 3, r.top + 5},
          Point{r.left + 9, r.top + 5},    Point{r.left + 11, r.top + 8},
          Point{r.right - 4, r.top + 8},   Point{r.right - 4, r.bottom - 5}};
      painter.Polyline(folder, colour, 1);
      painter.Line(Point{r.left + 3, r.bottom - 5}, Point{r.right - 4, r.bottom - 5}, colour, 1);
      break;
    }
    case TitleGlyph::kBack: {
      const std::array<Point, 3> arrow = {Point{cx + 2, r.top + 5}, Point{r.left + 5, cy},
                                          Point{cx + 2, r.bottom - 6}};
      painter.Polyline(arrow, colour, 2);
      painter.Line(Point{r.left + 5, cy}, Point{r.right - 4, cy}, colour, 2);
      break;
    }
    case TitleGlyph::kBin: {
      // A waste bin: handle, lid, and a body with two ribs.
      painter.FrameRect(Rect{cx - 3, r.top + 2, cx + 3, r.top + 6}, colour);
      painter.Line(Point{r.left + 3, r.top + 6}, Point{r.right - 4, r.top + 6}, colour, 2);
      const std::array<Point, 4> body = {
          Point{r.left + 5, r.top + 8}, Point{r.left + 6, r.bottom - 3},
          Point{r.right - 7, r.bottom - 3}, Point{r.right - 6, r.top + 8}};
      painter.Polyline(body, colour, 2);
      painter.Line(Point{cx - 2, r.top + 10}, Point{cx - 2, r.bottom - 6}, colour, 1);
      painter.Line(Point{cx + 2, r.top + 10}, Point{cx + 2, r.bottom - 6}, colour, 1);
      break;
    }
    case TitleGlyph::kPlay: {
      const std::array<Point, 3> play = {Point{r.left + 6, r.top + 4}, Point{r.right - 5, cy},
                                         Point{r.left + 6, r.bottom - 5}};
      painter.FillPolygon(play, colour);
      break;
    }
  }
}

// How bright a colour looks, 0 (black) to 1 (white): the relative luminance
// of its sRGB channels.
double Luminance(Colour colour) {
  // Turns a 0–255 channel into linear light. For example, 10 gives 0.039, which is at most 0.04045
  // and so becomes 0.039 / 12.92 ≈ 0.003, while 255 gives 1.0.
  auto linear = [](uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white comes out as 1.0 and black as 0.
  return 0.2126 * linear(RedOf(colour)) + 0.7152 * linear(GreenOf(colour)) +
         0.0722 * linear(BlueOf(colour));
}

// How far apart two colours stand for the eye, 1:1 to 21:1.
double Contrast(Colour a, Colour b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps the ratio finite against black: white on black gives 1.05 / 0.05 = 21, and a
  // colour against itself gives 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A title glyph is white, or cyan while hovered (from Upload on). Over a
// light backdrop (the active highlight in the light default selection
// colour, or a light background chosen in "set.txt") those would fade, so
// the glyph takes the dark pair there: black, and teal while hovered.
Colour TitleGlyphColour(Colour backdrop, bool hover) {
  const Colour light = hover ? kAccent : kText;
  const Colour dark = hover ? kDarkAccent : kCaptionBackground;
  // When both pairs contrast equally, the light pair wins.
  return Contrast(light, backdrop) >= Contrast(dark, backdrop) ? light : dark;
}

}  // namespace

Rect CMyRivoDesignerDlg::CaptionRect(Painter& painter, const std::string& utf8, Point anchor,
                                     bool right_aligned) const {
  // An empty caption gives an empty box, which PaintCaption then skips.
  if (utf8.empty()) return {};
  const FontStyle font{context_->Face(), 15, 0, false};
  const Size size = painter.MeasureText(utf8, font);
  // A right-aligned caption ends at anchor.x; the others are centred on it. For a 40-pixel text at
  // x = 100, the centred text starts at 80 and the box spans 77 to 123.
  const int left = right_aligned ? anchor.x - size.width : anchor.x - size.width / 2;
  // The box pads 3 pixels to each side and 2 below the text. PaintCaption places the text at left
  // + 3 and 1 pixel down, inside this padding.
  return Rect{left - 3, anchor.y, left + size.width + 3, anchor.y + size.height + 2};
}

void CMyRivoDesignerDlg::PaintCaption(Painter& painter, const std::string& utf8, Point anchor,
                                      bool right_aligned) {
  // Painting and AddHoverDamage both take the box from CaptionRect, so the area repainted on hover
  // matches what is drawn.
  const Rect box = CaptionRect(painter, utf8, anchor, right_aligned);
  if (box.Empty()) return;
  painter.FillRect(box, kCaptionBackground);
  const FontStyle font{context_->Face(), 15, 0, false};
  painter.Text(utf8, Point{box.left + 3, anchor.y + 1}, TextAnchor::kLeftTop, font, kText);
}

void CMyRivoDesignerDlg::PaintTitleArea(Painter& painter) {
  const UiSettings& settings = workspace_.settings;
  // The tab font is 55% of the tab height, and the text's top is offset by half the spare height
  // to centre it vertically.
  const FontStyle tab_font{context_->Face(), static_cast<int>(kTabHeight * 0.55), 0, false};
  for (int s = 0; s < kScreenCount; ++s) {
    const Rect& tab = layout_.tabs[static_cast<size_t>(s)];
    // Only the current tab gets the title fill, and its caption switches to the selection colour.
    if (s == current_screen_) painter.FillRect(tab, settings.title);
    painter.Text(TabCaption(s),
                 Point{(tab.left + tab.right) / 2, tab.top + (kTabHeight - tab_font.height) / 2},
                 TextAnchor::kCentreTop, tab_font,
                 s == current_screen_ ? settings.selection : kText);
  }
  painter.FillRect(layout_.title_box, settings.title);
  // The logo is drawn only when the workspace has one and the layout gave it a non-empty place.
  if (workspace_.HasLogo() && !layout_.logo.Empty())
    painter.DrawPicture(*workspace_.logo, layout_.logo);
  // A separator goes at the right edge of the first tool button, and only when that button is laid
  // out.
  const Rect& first = layout_.tool_buttons[0];
  if (!first.Empty()) {
    const int x = first.right;
    painter.Line(Point{x, layout_.title_box.top + 5}, Point{x, layout_.title_box.bottom - 5},
                 theme::kSeparator);
  }
  const Rect& scroll = layout_.tool_scroll;
  if (!scroll.Empty()) {
    // A chevron on to the next tools, or back to the first ones.
    const int cx = (scroll.left + scroll.right) / 2;
    const int cy = (scroll.top + scroll.bottom) / 2;
    // The sign of d flips the chevron: 6 puts its tip at cx + 6 pointing right, and −6 points it
    // left for going back.
    const int d = layout_.tool_scroll_back ? -6 : 6;
    const std::array<Point, 3> chevron = {Point{cx - d, cy - 12}, Point{cx + d, cy},
                                          Point{cx - d, cy + 12}};
    painter.Polyline(chevron, kAccent, 2);
  }
}

void CMyRivoDesignerDlg::PaintToolRow(Painter& painter, const std::vector<Tool>& tools) {
  // Stops at the shorter of the tools and the laid-out button slots; any tools beyond the slots
  // are not drawn.
  for (size_t k = 0; k < tools.size() && k < layout_.tool_buttons.size(); ++k) {
    const Tool& tool = tools[k];
    const Rect& button = layout_.tool_buttons[k];
    if (button.Empty()) continue;
    if (tool.highlighted) painter.FillRect(button, workspace_.settings.selection);
    const BkRect& picture = workspace_.tool_icons[static_cast<size_t>(tool.icon)];
    // A picture is drawn at its own size, centred in the button. For a button spanning 100 to 180
    // and a 60-pixel picture, left = (280 − 60) / 2 = 110. Only this branch draws the label.
    if (picture.mode == kFillPicture && picture.image) {
      const Rect box = picture.rect;
      const int left = (button.left + button.right - box.Width()) / 2;
      const int top = (button.top + button.bottom - box.Height()) / 2;
      painter.DrawPicture(*picture.image, Rect{left, top, left + box.Width(), top + box.Height()});
      PaintToolLabel(painter, button, tool.label);
    } else {
      // Without its picture the tool shows a plain mark.
      const int cx = (button.left + button.right) / 2;
      const int cy = (button.top + button.bottom) / 2;
      // A 48×40 rounded frame, with the caption clipped 1 pixel inside it so long text cannot run
      // over the frame.
      painter.FrameRoundRect(Rect{cx - 24, cy - 20, cx + 24, cy + 20}, 6, kAccent);
      const FontStyle font{context_->Face(), 13, 0, false};
      // The saver restores the painter's clip when it leaves scope, so the clip does not leak into
      // later tools.
      PainterStateSaver saved(painter);
      painter.ClipTo(Rect{cx - 23, cy - 19, cx + 23, cy + 19});
      painter.Text(tool.caption, Point{cx, cy - 7}, TextAnchor::kCentreTop, font, kAccent);
    }
  }
}

void CMyRivoDesignerDlg::PaintToolLabel(Painter& painter, const Rect& button,
                                        const std::string& utf8) {
  if (utf8.empty()) return;
  // The pictures of labelled tools leave their lower part free for it: from
  // 38 pixels down the 60 of a picture centred in its button.
  const FontStyle font{context_->Face(), 13, 0, false};
  // The label's room starts 48 pixels below the button top, keeps 4 pixels from each side, and the
  // text is clipped to it.
  const Rect room{button.left + 4, button.top + 48, button.right - 4, button.bottom};
  const int width = painter.MeasureText(utf8, font).width;
  // Centred; a name too long for the button shows its beginning.
  const int left = std::max(room.left, (room.left + room.right - width) / 2);
  PainterStateSaver saved(painter);
  painter.ClipTo(room);
  painter.Text(utf8, Point{left, room.top}, TextAnchor::kLeftTop, font, kText);
}

int CMyRivoDesignerDlg::TitleButtonAt(Point at) const {
  for (int b = 0; b < kTitleButtonCount; ++b) {
    // Run Test can only be hit while it is offered, which matches PaintTitleButtons skipping it.
    if (b == kButtonRunTest && !OffersTestRun()) continue;
    if (layout_.title_buttons[static_cast<size_t>(b)].Contains(at)) return b;
  }
  // −1 means no title button is under the point.
  return -1;
}

int CMyRivoDesignerDlg::ToolButtonAt(Point at, size_t tools) const {
  for (size_t k = 0; k < tools && k < layout_.tool_buttons.size(); ++k) {
    if (layout_.tool_buttons[k].Contains(at)) return static_cast<int>(k);
  }
  return -1;
}

Point CMyRivoDesignerDlg::TitleCaptionAnchor(int b) const {
  const Rect& r = layout_.title_buttons[static_cast<size_t>(b)];
  // The Exit caption is anchored to the button's right edge and drawn right-aligned, so it stays
  // inside the window; the other captions are centred. All sit 4 pixels below their button.
  return Point{b == kButtonExit ? r.right : (r.left + r.right) / 2, r.bottom + 4};
}

Point CMyRivoDesignerDlg::ToolCaptionAnchor(int k) const {
  const Rect& button = layout_.tool_buttons[static_cast<size_t>(k)];
  return Point{(button.left + button.right) / 2, button.bottom - 5};
}

void CMyRivoDesignerDlg::AddHoverDamage(Point from, Point to) {
  const int title_from = TitleButtonAt(from), title_to = TitleButtonAt(to);
  const std::vector<Tool> tools = Current().Tools();
  const int tool_from = ToolButtonAt(from, tools.size());
  const int tool_to = ToolButtonAt(to, tools.size());
  // If the mouse stays over the same title and tool buttons, nothing changes, so nothing is marked
  // for repaint.
  if (title_from == title_to && tool_from == tool_to) return;
  // This painter only measures caption text for CaptionRect; it draws nothing.
  Painter painter(*frame_, paint_caches_);
  for (const int b : {title_from, title_to}) {
    // Both the old and the new button are repainted. A −1 has no button, and an unchanged title
    // button needs nothing.
    if (b < 0 || title_from == title_to) continue;
    const Rect& r = layout_.title_buttons[static_cast<size_t>(b)];
    // The 2-pixel growth matches the active highlight in PaintTitleButtons, and the glyph's hover
    // colour changes inside it.
    damage_.Add(Rect{r.left - 2, r.top - 2, r.right + 2, r.bottom + 2});
    damage_.Add(CaptionRect(painter, TitleCaption(b), TitleCaptionAnchor(b), b == kButtonExit));
  }
  for (const int k : {tool_from, tool_to}) {
    if (k < 0 || tool_from == tool_to) continue;
    damage_.Add(
        CaptionRect(painter, tools[static_cast<size_t>(k)].caption, ToolCaptionAnchor(k), false));
  }
}

void CMyRivoDesignerDlg::PaintTitleButtons(Painter& painter) {
  for (int b = 0; b < kTitleButtonCount; ++b) {
    if (b == kButtonRunTest && !OffersTestRun()) continue;
    const Rect& r = layout_.title_buttons[static_cast<size_t>(b)];
    Colour backdrop = workspace_.settings.background;
    if (active_[static_cast<size_t>(b)]) {
      backdrop = workspace_.settings.selection;
      painter.FillRect(Rect{r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}, backdrop);
    }
    // Only buttons from Upload onward take the hover colour, which relies on the order of the
    // button constants.
    const bool hover = r.Contains(mouse_) && b >= kButtonUpload;
    PaintTitleGlyph(painter, TitleGlyphOf(b, Current().OffersBack()), r,
                    TitleGlyphColour(backdrop, hover));
  }
  // The title caption is painted after every button, so no button covers it.
  if (const int b = TitleButtonAt(mouse_); b >= 0)
    PaintCaption(painter, TitleCaption(b), TitleCaptionAnchor(b), b == kButtonExit);
  PaintDownloadBar(painter);
}

void CMyRivoDesignerDlg::Compose(Surface& frame) {
  Painter painter(frame, paint_caches_);
  ComposeAll(painter);
}

void CMyRivoDesignerDlg::Compose(Surface& frame, const DamageList& damage) {
  // Cairo rounds the antialiased edges of a shape that a clip or a
  // surface's edge cuts a little differently near the cut. So each part is
  // painted a margin larger on a scratch frame, which ends at the margin,
  // and only the part itself is taken: it matches a frame painted whole to
  // the bit.
  constexpr int kMargin = 16;
  std::vector<Rect> grown;
  int64_t painted = 0;
  for (const Rect& r : damage.rects()) {
    grown.push_back(
        Intersection(Rect{r.left - kMargin, r.top - kMargin, r.right + kMargin, r.bottom + kMargin},
                     layout_.window));
    // Areas are added up per rectangle, so overlapping parts count twice towards the threshold
    // below.
    painted += int64_t{grown.back().Width()} * grown.back().Height();
  }
  // Parts that together cover most of the window cost more than the whole.
  const int64_t window = int64_t{layout_.window.Width()} * layout_.window.Height();
  // Repaints the whole frame once the parts reach 60% of the window. For a 1000×600 window that is
  // 360,000 pixels.
  if (painted * 5 >= window * 3) return Compose(frame);
  // The scratch surface is kept between calls and made again only when the frame's size changes.
  if (!scratch_ || scratch_->width() != frame.width() || scratch_->height() != frame.height())
    scratch_ = std::make_unique<Surface>(frame.width(), frame.height(), frame.scale());
  for (size_t i = 0; i < grown.size(); ++i) {
    const Rect& r = damage.rects()[i];
    {
      Surface part = Surface::PartOf(*scratch_, scratch_->DeviceRect(grown[i]));
      // The offset lets ComposeAll paint in window coordinates on the smaller part.
      Painter painter(part, paint_caches_, Point{grown[i].left, grown[i].top});
      ComposeAll(painter);
    }
    // Only the damaged rectangle is copied, never its margin, whose edges were cut by the part's
    // boundary.
    frame.CopyFrom(*scratch_, frame.DeviceRect(r));
  }
}

void CMyRivoDesignerDlg::ComposeAll(Painter& painter) {
  // The background around what the screen covers itself.
  const Rect& w = layout_.window;
  // The background fills only the strips above, left of, right of and below the covered area, so
  // the screen's own paint is not drawn over twice.
  const Rect covered = Intersection(Current().OpaqueArea(), w);
  const Colour background = workspace_.settings.background;
  if (covered.Empty()) {
    painter.FillRect(w, background);
  } else {
    painter.FillRect(Rect{w.left, w.top, w.right, covered.top}, background);
    painter.FillRect(Rect{w.left, covered.top, covered.left, covered.bottom}, background);
    painter.FillRect(Rect{covered.right, covered.top, w.right, covered.bottom}, background);
    painter.FillRect(Rect{w.left, covered.bottom, w.right, w.bottom}, background);
  }
  // A screen that covers the window paints alone, with no tabs, tools or title buttons.
  if (Current().CoversWindow()) {
    Current().Paint(painter);
    return;
  }
  // Everything from here on is painted after the background, and the title buttons come last so
  // they lie above the screen.
  PaintTitleArea(painter);
  const std::vector<Tool> tools = Current().Tools();
  PaintToolRow(painter, tools);
  Current().Paint(painter);
  // The hover caption of the tool button under the mouse.
  if (const int k = ToolButtonAt(mouse_, tools.size()); k >= 0)
    PaintCaption(painter, tools[static_cast<size_t>(k)].caption, ToolCaptionAnchor(k), false);
  PaintTitleButtons(painter);
}

}  // namespace rivo
