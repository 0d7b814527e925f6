/*
 * Builds a PDF in memory: a Cairo PDF stream surface passes each chunk it writes to Append, which
 * grows bytes_. Painters draw on the current page, NextPage closes it and sizes the next one, and
 * Finish flushes the surface and checks its status before writing bytes_ to disk.
 */
#include "platform/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/text_file.h"

namespace rivo {
namespace {

cairo_surface_t* Native(void* surface) {
  return static_cast<cairo_surface_t*>(surface);
}

// Cairo's stream write callback, with `closure` set to bytes_; it always reports success, so Cairo
// never sees a write error.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PdfDocument::PdfDocument(Size page, const std::string& title) {
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(Append, &bytes_, page.width, page.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Rivo Designer");
  surface_ = surface;
  width_ = page.width;
  height_ = page.height;
}

PdfDocument::~PdfDocument() {
  cairo_surface_destroy(Native(surface_));
}

void PdfDocument::NextPage(Size page) {
  // The page is ended first so that the new size applies to the page that follows.
  cairo_surface_show_page(Native(surface_));
  cairo_pdf_surface_set_size(Native(surface_), page.width, page.height);
  width_ = page.width;
  height_ = page.height;
  ++pages_;
}

FileResult PdfDocument::Finish(const std::string& path) {
  // Finishing pushes the last page and the trailer through Append, so bytes_ is complete only
  // after this call; an error Cairo met while drawing also shows up in this status.
  cairo_surface_finish(Native(surface_));
  const cairo_status_t status = cairo_surface_status(Native(surface_));
  if (status != CAIRO_STATUS_SUCCESS) {
    return FileError{path, 0, cairo_status_to_string(status)};
  }
  return WriteFileAtomically(path, bytes_);
}

}  // namespace rivo
