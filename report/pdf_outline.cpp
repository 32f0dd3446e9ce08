#include "report/pdf_outline.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kyp::report {

namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;

[[noreturn]] void Fail(const std::string& path, const char* what) {
  throw std::runtime_error(path + ": " + what);
}

std::string Ref(int number) { return std::to_string(number) + " 0 R"; }

// The pages in order. Qt writes them all as kids of the one page tree node: those are taken as
// they are, without reading a page (a report has hundreds); any other tree is walked.
std::vector<QPDFObjectHandle> Pages(QPDF& pdf) {
  QPDFObjectHandle tree = pdf.getRoot().getKey("/Pages");
  QPDFObjectHandle kids = tree.getKey("/Kids");
  QPDFObjectHandle count = tree.getKey("/Count");
  if (kids.isArray() && count.isInteger() && kids.getArrayNItems() == count.getIntValue())
    return kids.getArrayAsVector();
  std::vector<QPDFObjectHandle> pages;
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) pages.push_back(page.getObjectHandle());
  return pages;
}

// The objects of the update, each its number and its text. New objects are numbered from the
// trailer's /Size on: qpdf's own numbering would read every object of the file first.
class Update {
 public:
  explicit Update(int first_free) : next_(first_free) {}
  int Reserve() { return next_++; }
  void Put(int number, int generation, std::string text) { objects_.push_back({number, generation, std::move(text)}); }
  int Size() const { return next_; }

  struct Object {
    int number, generation;
    std::string text;
  };
  std::vector<Object>& Objects() { return objects_; }

 private:
  int next_;
  std::vector<Object> objects_;
};

// The outline items of entries under parent (object number), linked as the format wants them;
// returns the number of items below parent, all levels counted (every level shown open), and
// the numbers of its first and last item.
struct Items {
  int count = 0, first = 0, last = 0;
};
Items AddItems(Update& update, int parent, const std::vector<Bookmark>& entries,
               std::vector<QPDFObjectHandle>& pages, double page_height) {
  Items items;
  std::vector<int> numbers;
  for (std::size_t i = 0; i < entries.size(); ++i) numbers.push_back(update.Reserve());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Bookmark& b = entries[i];
    std::string text = "<< /Title " + QPDFObjectHandle::newUnicodeString(b.title).unparse() + " /Parent " + Ref(parent);
    const std::size_t index = static_cast<std::size_t>(b.page - 1);
    if (b.page >= 1 && index < pages.size()) {
      text += " /Dest [ " + pages[index].unparse() + " /XYZ null " +
              QPDFObjectHandle::newReal((page_height - b.top) * kPointsPerMillimetre, 2).unparse() + " null ]";
    }
    if (i > 0) text += " /Prev " + Ref(numbers[i - 1]);
    if (i + 1 < entries.size()) text += " /Next " + Ref(numbers[i + 1]);
    if (!b.children.empty()) {
      const Items below = AddItems(update, numbers[i], b.children, pages, page_height);
      text += " /First " + Ref(below.first) + " /Last " + Ref(below.last) + " /Count " + std::to_string(below.count);
      items.count += below.count;
    }
    update.Put(numbers[i], 0, text + " >>");
    ++items.count;
  }
  if (!numbers.empty()) {
    items.first = numbers.front();
    items.last = numbers.back();
  }
  return items;
}

// A dictionary's text with keys added after those it has.
std::string WithKeys(QPDFObjectHandle dictionary, const std::string& keys) {
  std::string text = dictionary.unparse();
  const std::size_t end = text.rfind(">>");
  return text.substr(0, end) + keys + " >>";
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Where the file's last cross-reference section starts, when it is a table (the kind Qt
// writes); none for a cross-reference stream, which an appended table may not follow.
std::optional<long> LastXrefTable(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return std::nullopt;
  const long size = std::ftell(f);
  const long tail = size < 1024 ? size : 1024;
  std::string end(static_cast<std::size_t>(tail), '\0');
  if (std::fseek(f, size - tail, SEEK_SET) != 0 || std::fread(end.data(), 1, end.size(), f) != end.size())
    return std::nullopt;
  const std::size_t at = end.rfind("startxref");
  if (at == std::string::npos) return std::nullopt;
  char* stop = nullptr;
  const long offset = std::strtol(end.c_str() + at + 9, &stop, 10);
  if (stop == end.c_str() + at + 9 || offset <= 0 || offset >= size) return std::nullopt;
  char keyword[4] = {};
  if (std::fseek(f, offset, SEEK_SET) != 0 || std::fread(keyword, 1, 4, f) != 4) return std::nullopt;
  if (std::memcmp(keyword, "xref", 4) != 0) return std::nullopt;
  return offset;
}

// Appends the objects, a cross-reference table for them only, and a trailer that points back
// at the previous table.
void Append(const std::string& path, std::FILE* f, long previous_xref, Update& update, const std::string& trailer) {
  auto& objects = update.Objects();
  std::sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  if (std::fseek(f, 0, SEEK_END) != 0) Fail(path, std::strerror(errno));
  const long start = std::ftell(f);
  std::string text = "\n";
  std::vector<long> offsets;
  for (const auto& o : objects) {
    offsets.push_back(start + static_cast<long>(text.size()));
    text += std::to_string(o.number) + " " + std::to_string(o.generation) + " obj\n" + o.text + "\nendobj\n";
  }
  const long xref = start + static_cast<long>(text.size());
  text += "xref\n";
  for (std::size_t i = 0; i < objects.size();) {
    std::size_t run = i + 1;  // a subsection per run of consecutive numbers
    while (run < objects.size() && objects[run].number == objects[run - 1].number + 1) ++run;
    text += std::to_string(objects[i].number) + " " + std::to_string(run - i) + "\n";
    for (; i < run; ++i) {
      char entry[21];
      std::snprintf(entry, sizeof entry, "%010ld %05d n\r\n", offsets[i], objects[i].generation);
      text += entry;
    }
  }
  text += "trailer\n<< /Size " + std::to_string(update.Size()) + trailer + " /Prev " +
          std::to_string(previous_xref) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  if (std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fflush(f) != 0)
    Fail(path, std::strerror(errno));
}

}  // namespace

void FinishPdf(const std::string& path, const PdfInfo& info, const std::vector<Bookmark>& outline,
               double page_height) {
  if (info.title.empty() && info.subject.empty() && outline.empty()) return;
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(path.c_str());
  QPDFObjectHandle trailer = pdf.getTrailer();
  QPDFObjectHandle size = trailer.getKey("/Size");
  if (!size.isInteger()) Fail(path, "the file has no object count");
  Update update(static_cast<int>(size.getIntValue()));
  std::string trailer_keys;

  QPDFObjectHandle root = trailer.getKey("/Root");
  if (!outline.empty()) {
    std::vector<QPDFObjectHandle> pages = Pages(pdf);
    const int outlines = update.Reserve();
    const Items items = AddItems(update, outlines, outline, pages, page_height);
    update.Put(outlines, 0,
               "<< /Type /Outlines /First " + Ref(items.first) + " /Last " + Ref(items.last) + " /Count " +
                   std::to_string(items.count) + " >>");
    QPDFObjectHandle catalog = root.shallowCopy();
    catalog.removeKey("/Outlines");
    catalog.removeKey("/PageMode");
    update.Put(root.getObjectID(), root.getGeneration(),
               WithKeys(catalog, " /Outlines " + Ref(outlines) + " /PageMode /UseOutlines"));
  }
  trailer_keys += " /Root " + root.unparse();

  QPDFObjectHandle old_info = trailer.getKey("/Info");
  if (!info.title.empty() || !info.subject.empty()) {
    QPDFObjectHandle fields = old_info.isDictionary() ? old_info.shallowCopy() : QPDFObjectHandle::newDictionary();
    if (!info.title.empty()) fields.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(info.title));
    if (!info.subject.empty()) fields.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(info.subject));
    const bool same_object = old_info.isIndirect();
    const int number = same_object ? old_info.getObjectID() : update.Reserve();
    update.Put(number, same_object ? old_info.getGeneration() : 0, fields.unparse());
    trailer_keys += " /Info " + (same_object ? old_info.unparse() : Ref(number));
  } else if (old_info.isDictionary()) {
    trailer_keys += " /Info " + old_info.unparse();
  }
  if (trailer.hasKey("/ID")) trailer_keys += " /ID " + trailer.getKey("/ID").unparse();

  File f(std::fopen(path.c_str(), "r+b"));
  if (!f) Fail(path, std::strerror(errno));
  const std::optional<long> xref = LastXrefTable(f.get());
  if (!xref) Fail(path, "its cross-reference is no table: no update is appended to it");
  Append(path, f.get(), *xref, update, trailer_keys);
}

}  // namespace kyp::report
