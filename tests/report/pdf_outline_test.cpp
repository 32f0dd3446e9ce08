#include "report/pdf_outline.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "tests/support/temp_dir.h"

namespace kyp::report {
namespace {

bool HasTool(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string Output(const std::string& command) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  ::pclose(p);
  return out;
}

// Three A4 pages with their number on each, as the engine writes them.
std::string ThreePages(const test::TempDir& dir) {
  const std::string path = dir / "pages.pdf";
  QPdfWriter writer(QString::fromStdString(path));
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setTitle("from Qt");
  QPainter painter(&writer);
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) writer.newPage();
    painter.drawText(100, 100, QString("Pagina %1").arg(page));
  }
  painter.end();
  return path;
}

// Writes the finished file to path.
PdfSink FileSink(std::ofstream& out) {
  return [&out](const unsigned char* data, std::size_t size) {
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return out.good();
  };
}

TEST(FinishPdfTest, BookmarksAndInformationAsAPdfToolListsThem) {
  for (const char* tool : {"qpdf", "pdfinfo"})
    if (!HasTool(tool)) GTEST_SKIP() << tool << " is not installed (qpdf, poppler-utils)";
  test::TempDir dir;
  const std::string pages = ThreePages(dir);
  const std::string finished = dir / "report.pdf";
  const std::vector<Bookmark> outline = {
      {"CONDOMINIO_VIA_ROMA", 1, 80, {{"P001", 1, 80, {}}, {"P002", 2, 10, {}}}},
      {"TORRE_NORD – ingresso", 3, 107, {{"P001", 3, 107, {}}}},
  };
  {
    std::ofstream out(finished, std::ios::binary);
    FinishPdf(pages, {"Report datalogger FELDATOR KYP – KYP0412073", "CONDOMINIO_VIA_ROMA, TORRE_NORD"}, outline,
              297, FileSink(out));
  }
  const nlohmann::json json = nlohmann::json::parse(Output("qpdf --json --json-key=outlines '" + finished + "'"));
  const nlohmann::json& roots = json["outlines"];
  ASSERT_EQ(roots.size(), 2u) << json.dump(1);
  struct Expected {
    const nlohmann::json& item;
    const char* title;
    int page;
    double top;  // points from the bottom edge
  } expected[] = {
      {roots[0], "CONDOMINIO_VIA_ROMA", 1, (297 - 80) * 72 / 25.4},
      {roots[0]["kids"][0], "P001", 1, (297 - 80) * 72 / 25.4},
      {roots[0]["kids"][1], "P002", 2, (297 - 10) * 72 / 25.4},
      {roots[1], "TORRE_NORD – ingresso", 3, (297 - 107) * 72 / 25.4},
      {roots[1]["kids"][0], "P001", 3, (297 - 107) * 72 / 25.4},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.title);
    EXPECT_EQ(e.item["title"], e.title);
    EXPECT_EQ(e.item["destpageposfrom1"], e.page);
    ASSERT_EQ(e.item["dest"].size(), 5u);
    EXPECT_EQ(e.item["dest"][1], "/XYZ");
    EXPECT_NEAR(e.item["dest"][3].get<double>(), e.top, 0.01);
  }
  EXPECT_EQ(roots[0]["kids"].size(), 2u);
  EXPECT_EQ(roots[1]["kids"].size(), 1u);

  const std::string info = Output("pdfinfo '" + finished + "'");
  EXPECT_NE(info.find("Title:           Report datalogger FELDATOR KYP – KYP0412073\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Subject:         CONDOMINIO_VIA_ROMA, TORRE_NORD\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  EXPECT_EQ(Output("pdftotext -f 3 -l 3 '" + finished + "' -").find("Pagina 3"), 0u);
}

TEST(FinishPdfTest, NothingToAddKeepsThePagesAndTheirInformation) {
  if (!HasTool("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed (poppler-utils)";
  test::TempDir dir;
  const std::string finished = dir / "report.pdf";
  {
    std::ofstream out(finished, std::ios::binary);
    FinishPdf(ThreePages(dir), {}, {}, 297, FileSink(out));
  }
  const std::string info = Output("pdfinfo '" + finished + "'");
  EXPECT_NE(info.find("Title:           from Qt\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
}

TEST(FinishPdfTest, FailuresAreThrown) {
  test::TempDir dir;
  const std::string damaged = dir.write("damaged.pdf", std::string("%PDF-1.4\nnothing else"));
  const PdfSink ignore = [](const unsigned char*, std::size_t) { return true; };
  EXPECT_THROW(FinishPdf(dir / "missing.pdf", {}, {}, 297, ignore), std::runtime_error);
  EXPECT_THROW(FinishPdf(damaged, {}, {}, 297, ignore), std::runtime_error);
  const PdfSink full = [](const unsigned char*, std::size_t) { return false; };
  EXPECT_THROW(FinishPdf(ThreePages(dir), {"Title", ""}, {}, 297, full), std::runtime_error);
}

}  // namespace
}  // namespace kyp::report
