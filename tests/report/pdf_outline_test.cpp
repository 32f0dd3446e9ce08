#include "report/pdf_outline.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/temp_dir.h"
#include "tests/tools/run_command.h"

namespace kyp::report {
namespace {

using test::HasTool;
using test::Output;

struct Result {
  int status = -1;
  std::string output;  // stdout and stderr
};

Result Shell(const std::string& command) {
  Result run;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return run;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) run.output.append(buf, n);
  const int status = ::pclose(p);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Three A4 pages with their number on each, as the engine writes them.
std::string ThreePages(const test::TempDir& dir) {
  const std::string path = dir / "pages.pdf";
  QPdfWriter writer(QString::fromStdString(path));
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setCreator("Qt PDF writer");
  QPainter painter(&writer);
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) writer.newPage();
    painter.drawText(100, 100, QString("Pagina %1").arg(page));
  }
  painter.end();
  return path;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The same pages with cross-reference streams, which an appended table may not follow.
std::string WithXrefStreams(const test::TempDir& dir, const std::string& source) {
  const std::string path = dir / "streams.pdf";
  QPDF pdf;
  pdf.processFile(source.c_str());
  QPDFWriter writer(pdf, path.c_str());
  writer.setObjectStreamMode(qpdf_o_generate);
  writer.write();
  return path;
}

TEST(FinishPdfTest, BookmarksAndInformationAsAPdfToolListsThem) {
  for (const char* tool : {"qpdf", "pdfinfo", "pdftotext"})
    if (!HasTool(tool)) GTEST_SKIP() << tool << " is not installed (qpdf, poppler-utils)";
  const std::vector<Bookmark> outline = {
      {"CONDOMINIO_VIA_ROMA", 1, 80, {{"P001", 1, 80, {}}, {"P002", 2, 10, {}}}},
      {"TORRE_NORD – ingresso", 3, 107, {{"P001", 3, 107, {}}}},
  };
  test::TempDir dir;
  const std::string pdf = ThreePages(dir);
  const std::string before = Slurp(pdf);
  {
    FinishPdf(pdf, {"Report datalogger FELDATOR KYP – KYP0412073", "CONDOMINIO_VIA_ROMA, TORRE_NORD"}, outline, 297);
    const Result check = Shell("qpdf --check '" + pdf + "'");
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;

    const nlohmann::json json = nlohmann::json::parse(Shell("qpdf --json --json-key=outlines '" + pdf + "'").output);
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

    const std::string info = Shell("pdfinfo '" + pdf + "'").output;
    EXPECT_NE(info.find("Title:           Report datalogger FELDATOR KYP – KYP0412073\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Subject:         CONDOMINIO_VIA_ROMA, TORRE_NORD\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Qt PDF writer\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    EXPECT_EQ(Shell("pdftotext -f 3 -l 3 '" + pdf + "' -").output.find("Pagina 3"), 0u);
  }
  // Appended: the pages as they were written come first, unchanged.
  EXPECT_EQ(Slurp(pdf).substr(0, before.size()), before);
}

TEST(FinishPdfTest, NothingToAddLeavesTheFileAsItIs) {
  test::TempDir dir;
  const std::string pdf = ThreePages(dir);
  const std::string before = Slurp(pdf);
  FinishPdf(pdf, {}, {}, 297);
  EXPECT_EQ(Slurp(pdf), before);
}

TEST(FinishPdfTest, FailuresAreThrownAndLeaveTheFileAsItWas) {
  test::TempDir dir;
  const std::string damaged = dir.write("damaged.pdf", std::string("%PDF-1.4\nnothing else"));
  EXPECT_THROW(FinishPdf(dir / "missing.pdf", {"Title", ""}, {}, 297), std::runtime_error);
  EXPECT_THROW(FinishPdf(damaged, {"Title", ""}, {}, 297), std::runtime_error);
  // Qt writes cross-reference tables; a file with streams in their place gets no update.
  const std::string streams = WithXrefStreams(dir, ThreePages(dir));
  const std::string before = Slurp(streams);
  EXPECT_THROW(FinishPdf(streams, {"Title", ""}, {{"G1", 1, 10, {}}}, 297), std::runtime_error);
  EXPECT_EQ(Slurp(streams), before);
}

}  // namespace
}  // namespace kyp::report
