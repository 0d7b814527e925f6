/*
 * Lays out a PDF report from the top down. y_ is the one running position on the page. Heading,
 * Line, TakeRest and Table each test it against Bottom(), start a new page through NewPage when
 * their piece would not fit, draw with the current page's painter and then advance y_. Table turns
 * column weights into widths and relies on RowHeight to wrap each row, DrawCells to set the
 * wrapped lines down and TableHeader for the shaded caption row. Each painter serves one page, so
 * NewPage and Finish release it before the document moves on.
 */
#include "app/report_document.h"

#include <algorithm>

namespace rivo {
namespace {

constexpr int kTextHeight = 11;
constexpr int kHeadingHeight = 18;
constexpr int kPadding = 3;
constexpr Colour kInk = Rgb(0, 0, 0);
constexpr Colour kRule = Rgb(160, 160, 160);
constexpr Colour kHeaderFill = Rgb(225, 230, 235);

FontStyle Body(bool bold = false) {
  FontStyle font;
  font.height = kTextHeight;
  font.bold = bold;
  return font;
}

}  // namespace

ReportDocument::ReportDocument(const std::string& title)
    : document_(kPage, title), painter_(std::make_unique<Painter>(document_)) {}

void ReportDocument::NewPage() {
  // The finished page's painter is released before the document turns to the next page, and a
  // fresh painter is made for the new one.
  painter_.reset();
  document_.NextPage(kPage);
  painter_ = std::make_unique<Painter>(document_);
  y_ = kMargin;
}

void ReportDocument::Heading(const std::string& text, int keep) {
  // A heading never breaks at the top of a page, which would leave that page empty. Example: at y_
  // 500 with Bottom() 559, 500 + 18 + 60 = 578 overruns, so the heading starts a new page.
  if (y_ > kMargin && y_ + kHeadingHeight + keep > Bottom()) NewPage();
  // Half a heading's height of space goes above it, except at the top of a page.
  if (y_ > kMargin) y_ += kHeadingHeight / 2;
  FontStyle font;
  font.height = kHeadingHeight;
  font.bold = true;
  painter_->Text(text, Point{kMargin, y_}, TextAnchor::kLeftTop, font, kInk);
  y_ += kHeadingHeight + kPadding * 2;
}

void ReportDocument::Line(const std::string& text) {
  if (y_ + kTextHeight > Bottom()) NewPage();
  painter_->Text(text, Point{kMargin, y_}, TextAnchor::kLeftTop, Body(), kInk);
  // Each line takes 14 points, its 11 of text plus padding.
  y_ += kTextHeight + kPadding;
}

Rect ReportDocument::TakeRest() {
  const Rect rest{kMargin, y_, kMargin + Width(), Bottom()};
  // With y_ at Bottom(), the next Heading or Line starts a new page.
  y_ = Bottom();
  return rest;
}

int ReportDocument::RowHeight(const std::vector<std::string>& row, const std::vector<int>& widths,
                              std::vector<std::vector<std::string>>& lines) {
  lines.clear();
  // An empty or missing cell still counts as one line, so no row is shorter than 11 + 2 * 3 = 17
  // points.
  size_t most = 1;
  for (size_t c = 0; c < widths.size(); ++c) {
    const std::string& cell = c < row.size() ? row[c] : std::string();
    lines.push_back(painter_->WrapText(cell, Body(), widths[c] - 2 * kPadding));
    most = std::max(most, lines.back().size());
  }
  // Example: cells that wrap to 2 and 3 lines give 3 * 11 + 2 * 3 = 39 points.
  return static_cast<int>(most) * kTextHeight + 2 * kPadding;
}

void ReportDocument::DrawCells(const std::vector<std::vector<std::string>>& lines,
                               const std::vector<int>& widths, const FontStyle& font) {
  int x = kMargin;
  for (size_t c = 0; c < widths.size(); ++c) {
    for (size_t l = 0; l < lines[c].size(); ++l) {
      // Lines sit 11 points apart under the top padding, and y_ is left for the caller to advance.
      const int y = y_ + kPadding + static_cast<int>(l) * kTextHeight;
      painter_->Text(lines[c][l], Point{x + kPadding, y}, TextAnchor::kLeftTop, font, kInk);
    }
    x += widths[c];
  }
}

void ReportDocument::TableHeader(const ReportTable& table, const std::vector<int>& widths) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> captions;
  for (const ReportColumn& column : table.columns)
    captions.push_back(column.caption);
  const int height = RowHeight(captions, widths, lines);
  painter_->FillRect(Rect{kMargin, y_, kMargin + Width(), y_ + height}, kHeaderFill);
  DrawCells(lines, widths, Body(true));
  y_ += height;
}

void ReportDocument::Table(const ReportTable& table, const std::string& continued) {
  int total = 0;
  for (const ReportColumn& column : table.columns)
    total += column.weight;
  std::vector<int> widths;
  int used = 0;
  for (size_t c = 0; c < table.columns.size(); ++c) {
    // The last column takes what the others leave, so the widths add up to exactly Width():
    // weights 1 and 4 over 770 points give 154 and 616. max(total, 1) keeps all-zero weights from
    // dividing by zero.
    const int width = c + 1 == table.columns.size()
                          ? Width() - used
                          : Width() * table.columns[c].weight / std::max(total, 1);
    widths.push_back(width);
    used += width;
  }
  Heading(table.title);
  TableHeader(table, widths);
  auto run_on = [&] {
    NewPage();
    Heading(table.title + " (" + continued + ")");
    TableHeader(table, widths);
  };
  // What a page holds under the header, as on the page just begun.
  const int page_room = Bottom() - y_;
  std::vector<std::vector<std::string>> lines;
  for (const std::vector<std::string>& row : table.rows) {
    const int height = RowHeight(row, widths, lines);
    // Only a row that would fit on a fresh page moves there whole. A taller row starts where it is
    // and is split below.
    if (y_ + height > Bottom() && height <= page_room) run_on();
    // A row taller than a page runs on too, its lines where they stop.
    for (;;) {
      // At least one line goes down on each pass, so the loop always moves on. Example: with y_
      // 500 and Bottom() 559, (559 - 500 - 6) / 11 = 4 lines fit. A row that fits already has all
      // its lines within room and leaves after one pass.
      const size_t room =
          static_cast<size_t>(std::max(1, (Bottom() - y_ - 2 * kPadding) / kTextHeight));
      std::vector<std::vector<std::string>> part;
      size_t most = 1;
      bool more = false;
      for (std::vector<std::string>& cell : lines) {
        const auto split = cell.begin() + static_cast<ptrdiff_t>(std::min(room, cell.size()));
        part.emplace_back(cell.begin(), split);
        cell.erase(cell.begin(), split);
        most = std::max(most, part.back().size());
        more = more || !cell.empty();
      }
      DrawCells(part, widths, Body());
      y_ += static_cast<int>(most) * kTextHeight + 2 * kPadding;
      if (!more) break;
      run_on();
    }
    // The rule lies inside the bottom padding of the row just drawn.
    painter_->Line(Point{kMargin, y_ - 1}, Point{kMargin + Width(), y_ - 1}, kRule);
  }
  // An empty table still shows its title and header, with a dash under them.
  if (table.rows.empty()) Line("-");
}

FileResult ReportDocument::Finish(const std::string& path) {
  // As in NewPage, the painter is released before the document is finished and written.
  painter_.reset();
  return document_.Finish(path);
}

}  // namespace rivo
