#include "report/pdf_outline.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>

namespace kyp::report {

namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;

class SinkPipeline : public Pipeline {
 public:
  explicit SinkPipeline(const PdfSink& sink) : Pipeline("report file", nullptr), sink_(sink) {}
  void write(unsigned char const* data, size_t len) override {
    if (!sink_(data, len)) throw std::runtime_error("the report file could not be written");
  }
  void finish() override {}

 private:
  const PdfSink& sink_;
};

// The outline items of entries under parent, linked as the format wants them; returns the
// number of items below parent, all levels counted (every level shown open).
int AddItems(QPDF& pdf, QPDFObjectHandle parent, const std::vector<Bookmark>& entries,
             const std::vector<QPDFPageObjectHelper>& pages, double page_height) {
  QPDFObjectHandle previous;
  int count = 0;
  for (const Bookmark& b : entries) {
    QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(b.title));
    item.replaceKey("/Parent", parent);
    const std::size_t index = static_cast<std::size_t>(b.page - 1);
    if (b.page >= 1 && index < pages.size()) {
      QPDFObjectHandle dest = QPDFObjectHandle::newArray();
      dest.appendItem(pages[index].getObjectHandle());
      dest.appendItem(QPDFObjectHandle::newName("/XYZ"));
      dest.appendItem(QPDFObjectHandle::newNull());
      dest.appendItem(QPDFObjectHandle::newReal((page_height - b.top) * kPointsPerMillimetre, 2));
      dest.appendItem(QPDFObjectHandle::newNull());
      item.replaceKey("/Dest", dest);
    }
    if (previous.isInitialized()) {
      previous.replaceKey("/Next", item);
      item.replaceKey("/Prev", previous);
    } else {
      parent.replaceKey("/First", item);
    }
    parent.replaceKey("/Last", item);
    previous = item;
    ++count;
    if (!b.children.empty()) {
      const int below = AddItems(pdf, item, b.children, pages, page_height);
      item.replaceKey("/Count", QPDFObjectHandle::newInteger(below));
      count += below;
    }
  }
  return count;
}

void SetInfo(QPDF& pdf, const PdfInfo& info) {
  QPDFObjectHandle trailer = pdf.getTrailer();
  QPDFObjectHandle dictionary = trailer.getKey("/Info");
  if (!dictionary.isDictionary()) {
    dictionary = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    trailer.replaceKey("/Info", dictionary);
  }
  if (!info.title.empty()) dictionary.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(info.title));
  if (!info.subject.empty()) dictionary.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(info.subject));
}

}  // namespace

void FinishPdf(const std::string& pages_pdf, const PdfInfo& info, const std::vector<Bookmark>& outline,
               double page_height, const PdfSink& sink) {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(pages_pdf.c_str());
  SetInfo(pdf, info);
  if (!outline.empty()) {
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(AddItems(pdf, outlines, outline, pages, page_height)));
    QPDFObjectHandle root = pdf.getRoot();
    root.replaceKey("/Outlines", outlines);
    root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
  }
  SinkPipeline pipeline(sink);
  QPDFWriter writer(pdf);
  writer.setOutputPipeline(&pipeline);
  writer.write();
}

}  // namespace kyp::report
