// kyp-export --pdf, run as the user runs it, its PDF read back with poppler's tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/import.h"
#include "model/tipos.h"
#include "present/report_lines.h"
#include "report/band_layout.h"
#include "report/report_definition.h"
#include "tables/lista_standard.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

namespace fs = std::filesystem;

const std::string kSampleLog = std::string(KYP_SOURCE_DIR) + "/examples/log";

struct Result {
  int status = -1;
  std::string output;  // stdout and stderr
};

Result Shell(const std::string& command) {
  Result run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

Result Export(const std::string& arguments) { return Shell(Quoted(KYP_EXPORT) + " --pdf " + arguments); }

bool HaveTool(const char* tool) { return Shell(std::string("command -v ") + tool).status == 0; }

// Lines of pdfimages -list after its two heading lines.
int ImageCount(const std::string& pdf) {
  const Result run = Shell("pdfimages -list " + Quoted(pdf));
  std::istringstream in(run.output);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines - 2;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class ExportPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
      if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
    ImportFolder(datalogger, kSampleLog);
  }
  int MeasurementCount(std::string_view group = {}) const {
    int count = 0;
    for (const auto& g : datalogger.Groups)
      if (group.empty() || g->Name == group) count += g->Points->TotalMeasurementCount();
    return count;
  }

  Tdatalogger datalogger;
  test::TempDir dir;
};

TEST_F(ExportPdf, TheSampleReport) {
  const std::string pdf = dir / "sample.pdf";
  const Result run = Export(Quoted(pdf) + " --line 'Impianto di prova' " + Quoted(kSampleLog));
  ASSERT_EQ(run.status, 0) << run.output;

  const int measurements = MeasurementCount();
  const report::ReportDefinition def = report::ReadReportDefinition(std::string(KYP_SOURCE_DIR) + "/report/KYP.rav");
  const int pages = report::LayOutReport(def, measurements).back().page;
  const Result info = Shell("pdfinfo " + Quoted(pdf));
  EXPECT_NE(info.output.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("Creator:         Datalogger viewer for Feldator KYP \n"), std::string::npos);
  EXPECT_EQ(ImageCount(pdf), 3 * measurements);

  const std::string text = Shell("pdftotext " + Quoted(pdf) + " -").output;
  EXPECT_NE(text.find("Modello: FELDATOR KYP"), std::string::npos);
  EXPECT_NE(text.find("Impianto di prova"), std::string::npos);
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  const Tmedida& first = *datalogger.GetGroup(0)->Points->Get(0)->Get(0);
  for (const std::string& line : BuildMeasureLines(first, standards, oscillators)) {
    if (Trimmed(line).empty()) continue;
    EXPECT_NE(text.find(Trimmed(line)), std::string::npos) << line;
  }
}

TEST_F(ExportPdf, NamedGroupOnly) {
  const std::string pdf = dir / "one.pdf";
  const std::string group = datalogger.GetGroup(1)->Name;
  const Result run = Export(Quoted(pdf) + " --group " + Quoted(group) + " " + Quoted(kSampleLog));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ImageCount(pdf), 3 * MeasurementCount(group));
}

TEST_F(ExportPdf, FailuresAndWrongCalls) {
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  const std::string missing = dir / "no-such-folder/out.pdf";
  const Case cases[] = {
      {Quoted(missing) + " " + Quoted(kSampleLog), 1, "Unable to write to " + missing + ": "},
      {Quoted(dir / "a.pdf") + " --definition " + Quoted(dir / "none.rav") + " " + Quoted(kSampleLog), 1,
       "The following reporting project does not exist:\n\"" + dir / "none.rav" + "\""},
      {Quoted(dir / "a.pdf") + " --group NOSUCH " + Quoted(kSampleLog), 1, "No group named NOSUCH"},
      {Quoted(dir / "a.pdf") + " --line 1 --line 2 --line 3 --line 4 --line 5 --line 6 --line 7 --line 8 --line 9 " +
           Quoted(kSampleLog),
       2, "at most 8 --line texts"},
      {Quoted(dir / "a.pdf"), 2, "one OUT.pdf and one FOLDER"},
  };
  for (const Case& c : cases) {
    const Result run = Export(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
  EXPECT_FALSE(fs::exists(dir / "a.pdf"));
}

}  // namespace
}  // namespace kyp
