#include "report/report_engine.h"

#include <QImage>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "present/chart.h"
#include "render/drawing.h"
#include "report/connections.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/run_command.h"

namespace kyp::report {
namespace {

using test::HasTool;
using test::Output;

namespace fs = std::filesystem;

DrawingPtr Picture(QColor colour) {
  QImage image(kPictureImageSize, QImage::Format_RGB32);
  image.fill(colour);
  return std::make_shared<const render::Drawing>(render::Drawing{image, QSizeF(kPictureImageSize)});
}

DrawingPtr LevelChart(double level) {
  Chart chart;
  chart.Kind = ChartKind::Area;
  chart.Title = "Spettro";
  chart.BottomTitle = "Frequenza in (MHz)";
  chart.LeftTitle = "Livello en (dBuV)";
  chart.X = {470, 478};
  chart.Y = {0, 60};
  chart.Points = {{470, level}, {478, level}};
  return std::make_shared<const render::Drawing>(render::ChartDrawing(chart, QSizeF(kSpectrumImageSize)));
}

// The two connections as the report dialog defines them, over rows held in memory.
std::unique_ptr<MemoryConnection> Header() {
  const std::vector<ColumnDef> columns = HeaderConnection().Columns();
  std::vector<Value> row = {std::string("Modello: FELDATOR KYP"), std::string("Num. serie: 04711")};
  for (int i = 1; i <= 8; ++i) row.emplace_back(i <= 2 ? "Impianto via Roma " + std::to_string(i) : std::string());
  row.resize(columns.size(), std::string());
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name == "FieldLinee") row[i] = std::string("Impianto via Roma 1\nImpianto via Roma 2");
  return std::make_unique<MemoryConnection>(columns, std::vector<std::vector<Value>>{row});
}

// Rows 1 to 4 in group G1, point P1; 5 and 6 in G1, P2; the others in G2, P1.
std::unique_ptr<MemoryConnection> Measurements(int count) {
  const std::vector<ColumnDef> columns = MeasureConnection().Columns();
  std::vector<std::vector<Value>> rows;
  for (int r = 0; r < count; ++r) {
    std::vector<Value> row;
    for (int line = 1; line <= 17; ++line) row.push_back("Riga " + std::to_string(line) + " misura " + std::to_string(r + 1) + "   ");
    row.push_back(Picture(QColor(40, 90, 160)));
    row.push_back(LevelChart(30));
    row.push_back(DrawingPtr());  // no sync line
    row.resize(columns.size() - 2, std::string());  // nothing judged
    row.emplace_back(r < 6 ? "G1" : "G2");
    row.emplace_back(r < 4 || r >= 6 ? "P1" : "P2");
    rows.push_back(std::move(row));
  }
  return std::make_unique<MemoryConnection>(columns, rows);
}

// The summary's rows: "Sommario 1" and so on, the third one failing.
std::unique_ptr<MemoryConnection> Summary(int count) {
  const std::vector<ColumnDef> columns = SummaryConnection().Columns();
  std::vector<std::vector<Value>> rows;
  for (int r = 0; r < count; ++r) {
    std::vector<Value> row(columns.size(), std::string());
    row[0] = "Sommario " + std::to_string(r + 1);
    row[8] = std::string(r == 2 ? "FAIL" : "PASS");
    row[9] = std::string(r == 2 ? "#C81E1E" : "");
    row[10] = std::string(r == 2 ? "#C81E1E" : "#1E8C3A");
    rows.push_back(std::move(row));
  }
  return std::make_unique<MemoryConnection>(columns, rows);
}

ReportDefinition Shipped() { return ReadReportDefinition(KYP_SOURCE_DIR "/report/KYP.rav"); }
// The shipped definition as it was before the summary, the colours and the page count.
ReportDefinition OldStyle() { return ReadReportDefinition(KYP_SOURCE_DIR "/tests/report/old_style.rav"); }

// The shipped definition wants the summary's rows.
int WriteShipped(DataConnection& detail, const std::string& pdf, int summary_rows = 1) {
  auto summary = Summary(summary_rows);
  return WriteReportPdf(Shipped(), *Header(), detail, pdf, {}, {summary.get(), {}});
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Whatever is left in the folder besides the files named.
std::vector<std::string> Leftovers(const std::string& folder, const std::vector<std::string>& expected) {
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) left.push_back(name);
  }
  return left;
}

TEST(ReportEngineTest, StatusTextsCarryThePageNumber) {
  EXPECT_EQ(ReportStatusText(Destination::File, 3).toStdString(), "Generando pagina 3");
  EXPECT_EQ(ReportStatusText(Destination::Printer, 12).toStdString(), "Stampare pagina 12");
}

// A definition without the new keys prints as it did: two measurements below the header on
// page 1, three on each later page, no summary, "Pagina 3" without the count, no bookmarks.
TEST(ReportEngineTest, AnOldStyleDefinitionPrintsAsBefore) {
  for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages", "qpdf"})
    if (!HasTool(tool)) GTEST_SKIP() << tool << " is not installed (poppler-utils, qpdf)";
  test::TempDir dir;
  const std::string pdf = dir / "report.pdf";
  std::vector<int> progress;
  const int pages = WriteReportPdf(OldStyle(), *Header(), *Measurements(7), pdf, [&](int p) { progress.push_back(p); });
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));

  const std::string info = Output("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("\nPages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("\nCreator:         Datalogger viewer for Feldator KYP \n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;

  const std::string text = Output("pdftotext -layout '" + pdf + "' -");
  for (const char* expected : {"Modello: FELDATOR KYP", "Num. serie: 04711", "Impianto via Roma 2", "Riga 1 misura 1",
                               "Riga 17 misura 7", "Pagina 1", "Pagina 3", "Spettro", "Frequenza in (MHz)", "470"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  EXPECT_EQ(text.find("Pagina 1 di"), std::string::npos);
  // Page 1 ends with measurement 2, page 2 with measurement 5: no measurement split.
  const std::string page1 = Output("pdftotext -f 1 -l 1 '" + pdf + "' -");
  EXPECT_NE(page1.find("Riga 17 misura 2"), std::string::npos);
  EXPECT_EQ(page1.find("misura 3"), std::string::npos);
  const std::string page2 = Output("pdftotext -f 2 -l 2 '" + pdf + "' -");
  EXPECT_NE(page2.find("Riga 1 misura 3"), std::string::npos);
  EXPECT_NE(page2.find("Riga 17 misura 5"), std::string::npos);
  EXPECT_EQ(page2.find("misura 6"), std::string::npos);

  const std::string images = Output("pdfimages -list '" + pdf + "'");
  int image_rows = 0;
  std::istringstream lines(images);
  for (std::string line; std::getline(lines, line);)
    if (line.find(" image ") != std::string::npos) ++image_rows;
  // The pictures only: the charts are lines and text.
  EXPECT_EQ(image_rows, 7) << images;
  EXPECT_EQ(Output("qpdf --json --json-key=outlines '" + pdf + "'").find("\"title\""), std::string::npos);
}

// The shipped layout: the header and the summary on page 1, then three measurements a page,
// "Pagina 1 di 4", a bookmark per group and per point, the PDF's title and subject.
TEST(ReportEngineTest, PdfOfTheShippedLayout) {
  for (const char* tool : {"pdfinfo", "pdftotext", "qpdf"})
    if (!HasTool(tool)) GTEST_SKIP() << tool << " is not installed (poppler-utils, qpdf)";
  test::TempDir dir;
  const std::string pdf = dir / "report.pdf";
  std::vector<int> progress;
  auto summary = Summary(7);
  const int pages = WriteReportPdf(Shipped(), *Header(), *Measurements(7), pdf, [&](int p) { progress.push_back(p); },
                                   {summary.get(), {"Report datalogger FELDATOR KYP – 04711", "G1, G2"}});
  EXPECT_EQ(pages, 4);
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4}));

  const std::string info = Output("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("\nPages:           4\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Report datalogger FELDATOR KYP – 04711\n"), std::string::npos) << info;
  EXPECT_NE(info.find("\nSubject:         G1, G2\n"), std::string::npos) << info;
  EXPECT_NE(info.find("\nCreator:         Datalogger viewer for Feldator KYP \n"), std::string::npos) << info;

  const std::string page1 = Output("pdftotext -f 1 -l 1 '" + pdf + "' -");
  for (const char* expected : {"Modello: FELDATOR KYP", "Impianto via Roma 2", "Gruppo", "MER / C/N", "Esito",
                               "Sommario 1", "Sommario 7", "FAIL", "PASS", "Pagina 1 di 4"})
    EXPECT_NE(page1.find(expected), std::string::npos) << expected;
  EXPECT_EQ(page1.find("misura"), std::string::npos) << "the details start a page of their own";
  const std::string page2 = Output("pdftotext -f 2 -l 2 '" + pdf + "' -");
  EXPECT_NE(page2.find("Riga 17 misura 3"), std::string::npos);
  EXPECT_EQ(page2.find("misura 4"), std::string::npos);
  EXPECT_NE(page2.find("nessuna immagine"), std::string::npos) << "the sync line's empty box";
  EXPECT_NE(Output("pdftotext -f 4 -l 4 '" + pdf + "' -").find("Pagina 4 di 4"), std::string::npos);

  // Each bookmark at its first measurement: G1/P1 row 1 (page 2), G1/P2 row 5 (page 3, the
  // second band), G2/P1 row 7 (page 4).
  const nlohmann::json outlines =
      nlohmann::json::parse(Output("qpdf --json --json-key=outlines '" + pdf + "'"))["outlines"];
  ASSERT_EQ(outlines.size(), 2u) << outlines.dump(1);
  auto where = [](const nlohmann::json& item) {
    return std::pair(item["title"].get<std::string>(), item["destpageposfrom1"].get<int>());
  };
  EXPECT_EQ(where(outlines[0]), std::pair(std::string("G1"), 2));
  ASSERT_EQ(outlines[0]["kids"].size(), 2u);
  EXPECT_EQ(where(outlines[0]["kids"][0]), std::pair(std::string("P1"), 2));
  EXPECT_EQ(where(outlines[0]["kids"][1]), std::pair(std::string("P2"), 3));
  // Page 3's second band: 10 mm margin and one band of 89 mm from the top of 297.
  EXPECT_NEAR(outlines[0]["kids"][1]["dest"][3].get<double>(), (297 - 99) * 72 / 25.4, 0.01);
  EXPECT_EQ(where(outlines[1]), std::pair(std::string("G2"), 4));
  ASSERT_EQ(outlines[1]["kids"].size(), 1u);
  EXPECT_EQ(where(outlines[1]["kids"][0]), std::pair(std::string("P1"), 4));
}

// A connection that cannot tell how many rows it holds is read whole before the first page,
// so that the pages can still be counted.
TEST(ReportEngineTest, RowsOfAConnectionThatCannotCountThem) {
  if (!HasTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  class Uncounted : public MemoryConnection {
   public:
    using MemoryConnection::MemoryConnection;
    std::optional<std::size_t> RowsLeft() override { return std::nullopt; }
  };
  auto measurements = Measurements(4);
  std::vector<std::vector<Value>> rows;
  while (!measurements->Eof()) {
    RowWriter w;
    measurements->GetRow(w);
    rows.push_back(w.Take());
  }
  Uncounted detail(measurements->Columns(), rows);
  test::TempDir dir;
  const std::string pdf = dir / "report.pdf";
  EXPECT_EQ(WriteShipped(detail, pdf, 4), 3);
  const std::string text = Output("pdftotext '" + pdf + "' -");
  EXPECT_NE(text.find("Riga 17 misura 4"), std::string::npos);
  EXPECT_NE(text.find("Pagina 3 di 3"), std::string::npos);
}

TEST(ReportEngineTest, UnknownColumnStopsBeforeAnyFile) {
  test::TempDir dir;
  ReportDefinition def = Shipped();
  def.detail->items[0].column = "FieldMedGruppo";
  const std::string pdf = dir / "report.pdf";
  EXPECT_THROW(WriteReportPdf(def, *Header(), *Measurements(2), pdf, {}, {Summary(1).get(), {}}), DefinitionError);
  EXPECT_TRUE(Leftovers(dir.path(), {}).empty());
}

TEST(ReportEngineTest, FolderThatCannotBeWrittenNamesTheFile) {
  test::TempDir dir;
  // /proc refuses new files even to root.
  for (const std::string& pdf : {dir / "no such folder/report.pdf", std::string("/proc/kyp-report.pdf")}) {
    SCOPED_TRACE(pdf);
    try {
      WriteShipped(*Measurements(1), pdf);
      ADD_FAILURE() << "written";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Unable to write to " + pdf + ": ", 0), 0u) << e.what();
    }
    EXPECT_FALSE(fs::exists(pdf));
  }
}

// The finished report is renamed over the chosen name: a pipe, a device or a folder there
// would be replaced.
TEST(ReportEngineTest, ANameThatIsNotARegularFileIsLeftAsItIs) {
  test::TempDir dir;
  const std::string fifo = dir / "pipe.pdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(dir / "folder.pdf");
  fs::create_symlink(fifo, dir / "link.pdf");
  for (const char* name : {"pipe.pdf", "folder.pdf", "link.pdf"}) {
    SCOPED_TRACE(name);
    const std::string pdf = dir / name;
    try {
      WriteShipped(*Measurements(1), pdf);
      ADD_FAILURE() << "written";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + pdf + ": not a regular file");
    }
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(dir / "link.pdf"));
  EXPECT_TRUE(fs::is_directory(dir / "folder.pdf"));
  EXPECT_EQ(Leftovers(dir.path(), {"pipe.pdf", "folder.pdf", "link.pdf"}), std::vector<std::string>{});
}

// A row source that fails half-way through the report.
class FailingConnection : public MemoryConnection {
 public:
  using MemoryConnection::MemoryConnection;
  void GetRow(RowWriter& row) override {
    if (++rows_ == 4) throw KypError("Cannot read measurement 4");
    MemoryConnection::GetRow(row);
  }

 private:
  int rows_ = 0;
};

// Stands in for a full disk: the process may write files of a few kilobytes only.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

TEST(ReportEngineTest, FailedReportLeavesTheChosenFileAsItWas) {
  struct Case {
    const char* name;
    bool disk_full;
  } cases[] = {{"a connection fails", false}, {"the disk is full", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string pdf = dir.write("report.pdf", "the previous report");
    auto measurements = Measurements(8);
    std::vector<ColumnDef> columns = measurements->Columns();
    std::vector<std::vector<Value>> rows;
    while (!measurements->Eof()) {
      RowWriter w;
      measurements->GetRow(w);
      rows.push_back(w.Take());
    }
    FailingConnection failing(columns, rows);
    MemoryConnection sound(columns, rows);
    try {
      std::unique_ptr<FileSizeLimit> limit;
      if (c.disk_full) limit = std::make_unique<FileSizeLimit>(16 * 1024);
      WriteShipped(c.disk_full ? static_cast<DataConnection&>(sound) : failing, pdf);
      ADD_FAILURE() << "written";
    } catch (const IoError& e) {
      EXPECT_TRUE(c.disk_full) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("Unable to write to " + pdf + ": ", 0), 0u) << e.what();
    } catch (const KypError& e) {
      EXPECT_FALSE(c.disk_full) << e.what();
    }
    EXPECT_TRUE(Slurp(pdf) == "the previous report");
    EXPECT_EQ(Leftovers(dir.path(), {"report.pdf"}), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kyp::report
