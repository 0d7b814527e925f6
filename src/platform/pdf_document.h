#pragma once

#include <string>

#include "platform/file_result.h"
#include "platform/geometry.h"
#include "platform/paint_target.h"

namespace rivo {

// A PDF document whose pages painters draw on, in vector form (Cairo's PDF
// surface): shapes stay shapes and text stays text that a reader finds and
// copies; pictures go in at the size they are drawn. A logical pixel is a
// point, 1/72 inch. The document is kept in memory and written whole by
// Finish.
class PdfDocument : public PaintTarget {
 public:
  // A document whose first page is `page` points large.
  PdfDocument(Size page, const std::string& title);
  ~PdfDocument();

  // Ends the page drawn so far and starts one `page` points large. No
  // painter may be drawing on the document meanwhile.
  void NextPage(Size page);
  int pages() const { return pages_; }

  // Ends the last page and writes the document to `path` through a
  // temporary file; the result names the file and why when it cannot.
  FileResult Finish(const std::string& path);

 private:
  std::string bytes_;
  int pages_ = 1;
};

}  // namespace rivo
