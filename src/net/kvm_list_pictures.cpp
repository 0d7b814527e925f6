#include "net/kvm_list_pictures.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/panel_name.h"
#include "platform/painter.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

constexpr Colour kBackground = Rgb(32, 56, 100);
constexpr Colour kHighlightBar = Rgb(255, 192, 0);
constexpr Colour kText = Rgb(255, 255, 255);
constexpr Colour kHighlightedText = Rgb(0, 0, 0);
constexpr Colour kPromptBox = Rgb(0, 0, 64);
constexpr Colour kWarningText = Rgb(255, 77, 115);
constexpr Colour kRequestText = Rgb(255, 255, 64);

// The part of a sheet that holds name cells; refilled for every further
// sheet, while the glyph strip and the right margin stay as drawn.
constexpr Rect kMainArea{0, kKvmCellAreaTop, kKvmCellColumns* kKvmCellWidth, kKvmSheetHeight};

constexpr int kGlyphHeight = 22;
constexpr int kLargeHeight = 22;
constexpr int kNameHeight = 15;
constexpr int kHalfCell = kKvmCellHeight / 2;

// ---- Fonts ----

// The seat cuts each glyph out of the strip by its place, so the strip needs
// a fixed-pitch face. "Courier New" is what the seats were made for; where it
// is neither installed nor aliased to a metric-compatible face, fontconfig
// would hand out a proportional one, so the first candidate that measures
// fixed-pitch wins.
std::string GlyphFace(Painter& painter) {
  static constexpr std::array<const char*, 4> kCandidates = {"Courier New", "Liberation Mono",
                                                             "DejaVu Sans Mono", "monospace"};
  for (const char* face : kCandidates) {
    const FontStyle font{face, kGlyphHeight, 0, false};
    const int narrow = painter.MeasureText("iiiiiiiiii", font).width;
    const int wide = painter.MeasureText("WWWWWWWWWW", font).width;
    if (narrow > 0 && narrow == wide) return face;
  }
  return kCandidates[0];
}

struct SheetFonts {
  FontStyle glyphs;
  FontStyle large;  // prompts and button labels
  FontStyle names;  // name cells and the small labels
};

// ---- The glyph strip, prompts, buttons and icons ----

// The 95 printable ASCII characters, space to "~", in code order.
std::string PrintableAscii() {
  std::string text;
  for (char c = ' '; c <= '~'; ++c)
    text += c;
  return text;
}

void DrawGlyphStrip(Painter& painter, const FontStyle& font) {
  const std::string glyphs = PrintableAscii();
  painter.Text(glyphs, Point{0, 1}, TextAnchor::kLeftTop, font, kText);
  const int width = painter.MeasureText(glyphs, font).width;
  painter.FillRect(Rect{0, kHalfCell, width + 2, 2 * kHalfCell}, kHighlightBar);
  painter.Text(glyphs, Point{0, 25}, TextAnchor::kLeftTop, font, kHighlightedText);
}

struct Prompt {
  const char* english;
  Point at;
  TextAnchor anchor;
  Colour colour;
  bool small;  // the interface font of height 15 instead of 22
};

constexpr int kPromptCentre = 1810;
constexpr int kPromptLeft = 1705;

constexpr std::array<Prompt, 13> kPrompts = {{
    {"Type User and Password", {kPromptCentre, 0}, TextAnchor::kCentreTop, kText, false},
    {"User or Password Error", {kPromptCentre, 24}, TextAnchor::kCentreTop, kWarningText, false},
    {"Send a push request.", {kPromptLeft, 48}, TextAnchor::kLeftTop, kHighlightBar, false},
    {"Request for control.", {kPromptLeft, 72}, TextAnchor::kLeftTop, kRequestText, false},
    {"Request for talk.", {kPromptLeft, 96}, TextAnchor::kLeftTop, kRequestText, false},
    {"Occupied control!", {kPromptLeft, 120}, TextAnchor::kLeftTop, kWarningText, false},
    {"Time out.", {kPromptLeft, 144}, TextAnchor::kLeftTop, kHighlightBar, false},
    {"Refused!", {kPromptLeft, 168}, TextAnchor::kLeftTop, kWarningText, false},
    {"Waiting...", {kPromptLeft, 192}, TextAnchor::kLeftTop, kText, false},
    {"Talking...", {kPromptLeft, 216}, TextAnchor::kLeftTop, kText, false},
    {"KVM", {1705, 243}, TextAnchor::kLeftTop, kText, true},
    {"Mark", {1765, 243}, TextAnchor::kLeftTop, kText, true},
    {"Audio", {1825, 243}, TextAnchor::kLeftTop, kText, true},
}};

void DrawPrompts(Painter& painter, const KvmListSources& sources, const SheetFonts& fonts) {
  painter.FillRect(Rect{1700, 0, 1920, 48}, kPromptBox);
  for (const Prompt& prompt : kPrompts) {
    const std::string text =
        sources.code_page.ToUtf8(sources.translation.Translate(prompt.english));
    painter.Text(text, prompt.at, prompt.anchor, prompt.small ? fonts.names : fonts.large,
                 prompt.colour);
  }
}

// Each button has its own fill and edge so the seat can tell them apart at
// a glance; the labels are white on all of them.
struct ButtonLook {
  const char* english;
  Colour brush;
  Colour pen;
};

constexpr std::array<ButtonLook, 5> kButtons = {{
    {"Retry", Rgb(0, 112, 192), Rgb(96, 192, 255)},
    {"OK", Rgb(0, 128, 64), Rgb(0, 255, 128)},
    {"Cancel", Rgb(96, 96, 96), Rgb(180, 180, 180)},
    {"Call", Rgb(0, 160, 160), Rgb(0, 255, 255)},
    {"Hang", Rgb(176, 0, 32), Rgb(255, 77, 115)},
}};

void DrawButtons(Painter& painter, const KvmListSources& sources, const SheetFonts& fonts) {
  constexpr int kLeft = 1640, kTop = 120, kWidth = 60, kHeight = 32, kRadius = 10;
  for (size_t i = 0; i < kButtons.size(); ++i) {
    const ButtonLook& button = kButtons[i];
    const int top = kTop + static_cast<int>(i) * kHeight;
    const Rect box{kLeft, top, kLeft + kWidth, top + kHeight};
    painter.FillRoundRect(box, kRadius, button.brush);
    painter.FrameRoundRect(box, kRadius, button.pen);
    const std::string label =
        sources.code_page.ToUtf8(sources.translation.Translate(button.english));
    painter.Text(label, Point{kLeft + kWidth / 2, top + 4}, TextAnchor::kCentreTop, fonts.large,
                 kText);
  }
}

enum class Pointing { kUp, kDown, kLeft, kRight };

// A triangle filling the 16 x 16 box at `at` less a 2-pixel margin.
void DrawArrow(Painter& painter, Point at, Pointing pointing, Colour colour) {
  const int l = at.x + 2, t = at.y + 2, r = at.x + 14, b = at.y + 14;
  const int cx = at.x + 8, cy = at.y + 8;
  std::array<Point, 3> points;
  switch (pointing) {
    case Pointing::kUp:
      points = {Point{cx, t}, Point{r, b}, Point{l, b}};
      break;
    case Pointing::kDown:
      points = {Point{l, t}, Point{r, t}, Point{cx, b}};
      break;
    case Pointing::kLeft:
      points = {Point{l, cy}, Point{r, t}, Point{r, b}};
      break;
    case Pointing::kRight:
      points = {Point{l, t}, Point{r, cy}, Point{l, b}};
      break;
  }
  painter.FillPolygon(points, colour);
}

void DrawCheckBox(Painter& painter, Point at, bool ticked) {
  const Rect box{at.x, at.y, at.x + 16, at.y + 16};
  painter.FrameRect(box, kText);
  if (!ticked) return;
  const std::array<Point, 3> tick = {Point{at.x + 3, at.y + 8}, Point{at.x + 7, at.y + 12},
                                     Point{at.x + 13, at.y + 4}};
  painter.Polyline(tick, kText, 2);
}

// The icons of the right margin. Their places are what the seat cuts; their
// shapes are ours: plain, in the sheet's own colours.
void DrawMarginIcons(Painter& painter) {
  // Arrows for the seat's scroll and page marks, left of the prompt box.
  DrawArrow(painter, Point{1644, 4}, Pointing::kUp, kText);
  DrawArrow(painter, Point{1664, 4}, Pointing::kDown, kText);
  DrawArrow(painter, Point{1644, 26}, Pointing::kLeft, kText);
  DrawArrow(painter, Point{1664, 26}, Pointing::kRight, kText);

  // Close: a white cross on a red square.
  painter.FillRect(Rect{1668, 48, 1700, 72}, Rgb(220, 40, 40));
  painter.Line(Point{1678, 54}, Point{1689, 65}, kText, 2);
  painter.Line(Point{1689, 54}, Point{1678, 65}, kText, 2);

  DrawCheckBox(painter, Point{1680, 76}, false);
  DrawCheckBox(painter, Point{1680, 100}, true);
}

// Status dots (blue, cyan, green, yellow, red), 18 x 18 each, in a column
// centred on (1895, 973), and the seat's tool icons along the top of the
// bottom-right corner.
void DrawCornerIcons(Painter& painter) {
  constexpr std::array<Colour, 5> kDots = {Rgb(0, 0, 255), Rgb(0, 255, 255), Rgb(0, 255, 0),
                                           Rgb(255, 255, 0), Rgb(255, 0, 0)};
  constexpr int kDotX = 1895, kDotY = 973, kDotPitch = 24, kDotRadius = 9;
  for (size_t i = 0; i < kDots.size(); ++i) {
    const int cy = kDotY + (static_cast<int>(i) - 2) * kDotPitch;
    painter.FillEllipse(
        Rect{kDotX - kDotRadius, cy - kDotRadius, kDotX + kDotRadius, cy + kDotRadius}, kDots[i]);
  }

  // Screen: a monitor on its stand.
  painter.FrameRect(Rect{1650, 710, 1678, 730}, kText, 2);
  painter.FillRect(Rect{1661, 730, 1667, 735}, kText);
  painter.FillRect(Rect{1656, 735, 1672, 738}, kText);

  // Audio: a speaker with one sound wave.
  painter.FillRect(Rect{1700, 718, 1706, 730}, kText);
  const std::array<Point, 4> cone = {Point{1706, 718}, Point{1714, 711}, Point{1714, 737},
                                     Point{1706, 730}};
  painter.FillPolygon(cone, kText);
  painter.Arc(Rect{1708, 714, 1724, 734}, -50, 100, kText, 2);

  // Mark: a flag on its pole.
  painter.Line(Point{1750, 710}, Point{1750, 738}, kText, 2);
  const std::array<Point, 3> flag = {Point{1751, 711}, Point{1772, 717}, Point{1751, 724}};
  painter.FillPolygon(flag, kHighlightBar);

  // User: head and shoulders.
  painter.FillEllipse(Rect{1802, 710, 1814, 722}, kText);
  const std::array<Point, 4> shoulders = {Point{1797, 738}, Point{1801, 725}, Point{1815, 725},
                                          Point{1819, 738}};
  painter.FillPolygon(shoulders, kText);
}

// ---- Name cells ----

enum class NameAlign { kCentred, kLeft };

struct NameCell {
  std::string name;  // UTF-8
  NameAlign align = NameAlign::kLeft;
  std::string hotkey;  // UTF-8; only inputs have one, and not every input
};

// Every name the seat can switch to, in the order the seat numbers them: the
// seat file lists the same records in the same order.
std::vector<NameCell> CollectNames(const KvmListSources& sources) {
  const DesignModel& model = sources.model;
  auto utf8 = [&](const std::string& bytes) { return sources.code_page.ToUtf8(bytes); };
  std::vector<NameCell> cells;
  for (const SignalGroup& group : model.signal_groups)
    cells.push_back(NameCell{utf8(group.name), NameAlign::kCentred, {}});
  for (const InputNode& input : model.inputs)
    cells.push_back(NameCell{utf8(input.name), NameAlign::kLeft, utf8(input.hotkey)});
  for (const MultiInput& grid : model.multi_inputs)
    cells.push_back(NameCell{utf8(grid.name), NameAlign::kLeft, {}});
  // A wall on several pages is one cell per page, as the seat file has it.
  for (int32_t page = 0; page < model.page_count && page < kMaxPages; ++page) {
    const Page& p = model.pages[static_cast<size_t>(page)];
    for (size_t slot = 0; slot < model.panels.size(); ++slot) {
      const PanelItem& panel = model.panels[slot];
      if (p.owned.Owns(ItemKind::kPanel, static_cast<int32_t>(slot)) && panel.uuid != -1 &&
          panel.clone == -1) {
        cells.push_back(NameCell{utf8(PanelName(model, panel)), NameAlign::kCentred, {}});
      }
    }
  }
  for (const KvmDef& kvm : model.kvms)
    cells.push_back(NameCell{utf8(kvm.name), NameAlign::kLeft, {}});
  return cells;
}

// One cell: the name in white on the background above, and on the
// highlight bar in black below, for the seat's unselected and selected rows.
void DrawNameCell(Painter& painter, int cell, const NameCell& entry, const FontStyle& font) {
  const Point origin = KvmCellOrigin(cell);
  const int x0 = origin.x, y0 = origin.y;
  painter.FillRect(Rect{x0, y0 + kHalfCell, x0 + kKvmCellWidth, y0 + kKvmCellHeight},
                   kHighlightBar);
  struct Half {
    int top;
    Colour colour;
  };
  // A long name is cut at a character to the room its cell leaves beside
  // the hot key, and ends in "…".
  const int hotkey = entry.hotkey.empty() ? 0 : painter.MeasureText(entry.hotkey, font).width + 5;
  const std::string name = painter.FitText(entry.name, font, kKvmCellWidth - 10 - hotkey);
  for (const Half half : {Half{y0, kText}, Half{y0 + kHalfCell, kHighlightedText}}) {
    // Nothing spills into the neighbouring cell, which the seat would cut
    // along with it.
    PainterStateSaver saved(painter);
    painter.ClipTo(Rect{x0, half.top, x0 + kKvmCellWidth, half.top + kHalfCell});
    const int text_top = half.top + 3;
    if (entry.align == NameAlign::kCentred) {
      painter.Text(name, Point{x0 + kKvmCellWidth / 2, text_top}, TextAnchor::kCentreTop, font,
                   half.colour);
    } else {
      painter.Text(name, Point{x0 + 5, text_top}, TextAnchor::kLeftTop, font, half.colour);
    }
    if (!entry.hotkey.empty()) {
      painter.Text(entry.hotkey, Point{x0 + kKvmCellWidth - 5, text_top}, TextAnchor::kRightTop,
                   font, half.colour);
    }
  }
}

// Gdk-pixbuf writes JPEG at quality 90 (Picture::Save). That is the quality
// we want here: the seat cuts glyphs and names 15 to 22 pixels high out of
// these sheets and shows them unscaled, so their edges must stay clean of
// ringing, while a sheet of 1920 x 1080 stays a few hundred kilobytes for
// the upload to every seat.
bool SaveSheet(const Surface& sheet, const std::string& path) {
  return sheet.ToPicture().Save(path, PictureFormat::kJpeg);
}

}  // namespace

Point KvmCellOrigin(int cell) {
  return Point{(cell / kKvmCellRows) * kKvmCellWidth,
               (cell % kKvmCellRows) * kKvmCellHeight + kKvmCellAreaTop};
}

std::string KvmListSheetPath(const std::string& first_sheet_path, int sheet) {
  if (sheet == 0) return first_sheet_path;
  const size_t stem = first_sheet_path.size() >= 4 ? first_sheet_path.size() - 4 : 0;
  return first_sheet_path.substr(0, stem) + "_" + std::to_string(sheet) + ".jpg";
}

int BuildKvmListPictures(const std::string& first_sheet_path, const KvmListSources& sources) {
  // Sheet 0 of an earlier run is the first sheet itself; no run writes a
  // "_0" name. Removing them all first means a seat never receives a stale
  // sheet from a design that had more names.
  for (int sheet = 0; sheet < kKvmMaxSheets; ++sheet)
    RemoveFile(KvmListSheetPath(first_sheet_path, sheet));

  Surface sheet(kKvmSheetWidth, kKvmSheetHeight);
  sheet.Fill(kBackground);
  Painter painter(sheet);

  const std::string interface_face =
      !sources.interface_face.empty()
          ? sources.interface_face
          : sources.code_page.ToUtf8(sources.translation.Translate("Arial"));
  SheetFonts fonts;
  fonts.glyphs = FontStyle{GlyphFace(painter), kGlyphHeight, 0, false};
  fonts.large = FontStyle{interface_face, kLargeHeight, 0, false};
  fonts.names = FontStyle{interface_face, kNameHeight, 0, false};

  DrawGlyphStrip(painter, fonts.glyphs);
  DrawPrompts(painter, sources, fonts);
  DrawButtons(painter, sources, fonts);
  DrawMarginIcons(painter);
  DrawCornerIcons(painter);

  int sheets_written = 0;
  int cell = 0;
  for (const NameCell& entry : CollectNames(sources)) {
    // A sheet is saved only once a name is left over for the next one, so
    // exactly 147 names make one sheet.
    if (cell == kKvmCellsPerSheet) {
      if (!SaveSheet(sheet, KvmListSheetPath(first_sheet_path, sheets_written))) return 0;
      ++sheets_written;
      painter.FillRect(kMainArea, kBackground);
      cell = 0;
    }
    DrawNameCell(painter, cell++, entry, fonts.names);
  }
  if (!SaveSheet(sheet, KvmListSheetPath(first_sheet_path, sheets_written))) return 0;
  return sheets_written + 1;
}

}  // namespace rivo
