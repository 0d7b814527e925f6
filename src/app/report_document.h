#pragma once

#include <memory>
#include <string>

#include "app/report_tables.h"
#include "platform/painter.h"
#include "platform/pdf_document.h"

namespace rivo {

// The pages of a report as they are written: A4 landscape, headings, lines
// of text and tables from the top down, a new page whenever the next piece
// does not fit. Text stays text in the PDF file.
class ReportDocument {
 public:
  static constexpr Size kPage{842, 595};  // A4 landscape, in points
  static constexpr int kMargin = 36;

  explicit ReportDocument(const std::string& title);

  // The painter of the current page.
  Painter& painter() { return *painter_; }
  int pages() const { return document_.pages(); }

  // Starts a new page; the first page is started already.
  void NewPage();
  // A heading, on a new page when less than `keep` points remain under it.
  void Heading(const std::string& text, int keep = 60);
  // One line of text.
  void Line(const std::string& text);
  // A table whose rows run on over as many pages as they need, the
  // header and the title (marked continued) repeated on each.
  void Table(const ReportTable& table, const std::string& continued);
  // The rest of the page under what is written so far, taken up.
  Rect TakeRest();

  FileResult Finish(const std::string& path);

 private:
  int Bottom() const { return kPage.height - kMargin; }
  int Width() const { return kPage.width - 2 * kMargin; }
  void TableHeader(const ReportTable& table, const std::vector<int>& widths);
  // The lines of each cell of `row` wrapped to its column, and the row's
  // height.
  int RowHeight(const std::vector<std::string>& row, const std::vector<int>& widths,
                std::vector<std::vector<std::string>>& lines);

  // The wrapped lines of a row's cells, at the current height.
  void DrawCells(const std::vector<std::vector<std::string>>& lines, const std::vector<int>& widths,
                 const FontStyle& font);

  PdfDocument document_;
  std::unique_ptr<Painter> painter_;
  int y_ = kMargin;
};

}  // namespace rivo
