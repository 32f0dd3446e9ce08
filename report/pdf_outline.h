#pragma once
// What Qt's PDF writer leaves out: the bookmarks and the document's title and subject. The
// pages are written first; this copies them, with the outline and the information added, to
// where the finished file goes. Plain C++ over libqpdf.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "report/bookmarks.h"

namespace kyp::report {

struct PdfInfo {
  std::string title;
  std::string subject;
};

// Receives the finished file's bytes; false stops the copy (the output failed).
using PdfSink = std::function<bool(const unsigned char* data, std::size_t size)>;

// Reads the PDF at pages_pdf, adds info (empty fields left as they are) and the bookmarks
// (each pointing at its page, at top millimetres below the top of a page page_height high;
// the viewer opens with the bookmarks shown) and writes the result to sink. Throws
// std::runtime_error with qpdf's reason when the file cannot be read or the sink fails.
void FinishPdf(const std::string& pages_pdf, const PdfInfo& info, const std::vector<Bookmark>& outline,
               double page_height, const PdfSink& sink);

}  // namespace kyp::report
