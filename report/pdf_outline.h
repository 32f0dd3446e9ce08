#pragma once
// What Qt's PDF writer leaves out: the bookmarks and the document's title and subject. They
// are added once every page is written, as an update appended to the file: the pages stay as
// they were written, and nothing of the (large) file is read but its cross-reference table.
// Plain C++ over libqpdf.
#include <string>
#include <vector>

#include "report/bookmarks.h"

namespace kyp::report {

struct PdfInfo {
  std::string title;
  std::string subject;
};

// Adds info (empty fields left as they are) and the bookmarks to the PDF at path, each
// bookmark pointing at its page, top millimetres below the top of a page page_height high;
// with bookmarks the viewer opens showing them. Throws std::runtime_error with the reason
// when the file cannot be read or written.
void FinishPdf(const std::string& path, const PdfInfo& info, const std::vector<Bookmark>& outline,
               double page_height);

}  // namespace kyp::report
