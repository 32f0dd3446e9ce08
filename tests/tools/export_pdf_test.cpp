// kyp-export --pdf, run as the user runs it, its PDF read back with poppler's tools.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/import.h"
#include "model/tipos.h"
#include "model/limit_sets.h"
#include "present/picture.h"
#include "present/report_lines.h"
#include "present/report_marks.h"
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

// With config as the configuration folder, so that no user's limits file counts.
Result RunExport(const std::string& arguments, const std::string& config) {
  return Shell("XDG_CONFIG_HOME=" + Quoted(config) + " " + Quoted(KYP_EXPORT) + " --pdf " + arguments);
}

bool HaveTool(const char* tool) { return Shell(std::string("command -v ") + tool).status == 0; }

// The report's images are the pictures only (the charts are lines and text): one per
// measurement whose picture loads.
int PictureCount(const Tdatalogger& d, std::string_view group = {}) {
  int count = 0;
  for (const auto& g : d.Groups) {
    if (!group.empty() && g->Name != group) continue;
    for (const auto& p : g->Points->Points)
      for (const auto& m : p->Measurements) count += !LoadPicture(m->PicturePath).Picture.Empty();
  }
  return count;
}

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
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages", "qpdf"})
      if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
    ImportFolder(datalogger, kSampleLog);
  }
  int MeasurementCount(std::string_view group = {}) const {
    int count = 0;
    for (const auto& g : datalogger.Groups)
      if (group.empty() || g->Name == group) count += g->Points->TotalMeasurementCount();
    return count;
  }

  Result Export(const std::string& arguments) const { return RunExport(arguments, dir.path()); }

  Tdatalogger datalogger;
  test::TempDir dir;
};

// A header line wider than the page: it wraps at a blank, never inside a word (and without
// "fi", which the PDF holds as one ligature).
constexpr const char* kLongLine =
    "Impianto condominiale via Roma 12, controllo completo di tutte le prese dopo il rifacimento della dorsale "
    "e la sostituzione dei partitori al terzo piano";

TEST_F(ExportPdf, TheSampleReport) {
  const std::string pdf = dir / "sample.pdf";
  const Result run =
      Export(Quoted(pdf) + " --line 'Impianto di prova' --line '" + kLongLine + "' " + Quoted(kSampleLog));
  ASSERT_EQ(run.status, 0) << run.output;

  const int measurements = MeasurementCount();
  const report::ReportDefinition def = report::ReadReportDefinition(std::string(KYP_SOURCE_DIR) + "/report/KYP.rav");
  const report::ReportLayout layout = report::LayOutReport(def, {measurements, measurements});
  const int pages = layout.pages;
  const Result info = Shell("pdfinfo " + Quoted(pdf));
  EXPECT_NE(info.output.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("Creator:         Datalogger viewer for Feldator KYP \n"), std::string::npos);
  EXPECT_NE(info.output.find("Title:           Report datalogger FELDATOR KYP – " + datalogger.SerialNumber + "\n"),
            std::string::npos) << info.output;
  std::string groups;
  for (const auto& g : datalogger.Groups) groups += (groups.empty() ? "" : ", ") + g->Name;
  EXPECT_NE(info.output.find("Subject:         " + groups + "\n"), std::string::npos) << info.output;

  // Page 1: the summary with its count line, against the shipped limits; the page count.
  const std::string page1 = Shell("pdftotext -f 1 -l 1 " + Quoted(pdf) + " -").output;
  EXPECT_NE(page1.find("misure fuori limiti"), std::string::npos) << page1;
  EXPECT_NE(page1.find("Pagina 1 di " + std::to_string(pages)), std::string::npos) << page1;
  const std::string wrapped = Shell("pdftotext -f 1 -l 1 -layout " + Quoted(pdf) + " -").output;
  const std::string long_line(kLongLine);
  std::size_t split = std::string::npos;
  for (std::size_t at = long_line.find(' '); at != std::string::npos; at = long_line.find(' ', at + 1))
    if (wrapped.find(long_line.substr(0, at) + "\n") != std::string::npos) split = at;
  ASSERT_NE(split, std::string::npos) << "the long line breaks at a blank\n" << wrapped;
  EXPECT_NE(wrapped.find(long_line.substr(split + 1)), std::string::npos) << wrapped;

  // One bookmark per group and, below it, per point, each on the page of its first measurement.
  std::vector<int> detail_pages;
  for (const report::PlacedBand& b : layout.bands)
    if (b.kind == report::BandKind::Detail) detail_pages.push_back(b.page);
  const nlohmann::json outlines =
      nlohmann::json::parse(Shell("qpdf --json --json-key=outlines " + Quoted(pdf)).output)["outlines"];
  ASSERT_EQ(outlines.size(), datalogger.Groups.size()) << outlines.dump(1);
  std::size_t row = 0;
  for (std::size_t g = 0; g < datalogger.Groups.size(); ++g) {
    const TGrupo& group = *datalogger.Groups[g];
    SCOPED_TRACE(group.Name);
    EXPECT_EQ(outlines[g]["title"], group.Name);
    EXPECT_EQ(outlines[g]["destpageposfrom1"], detail_pages[row]);
    const nlohmann::json& kids = outlines[g]["kids"];
    ASSERT_EQ(kids.size(), group.Points->Points.size());
    for (std::size_t p = 0; p < kids.size(); ++p) {
      EXPECT_EQ(kids[p]["title"], group.Points->Points[p]->Name);
      EXPECT_EQ(kids[p]["destpageposfrom1"], detail_pages[row]);
      row += group.Points->Points[p]->Measurements.size();
    }
  }
  const int pictures = PictureCount(datalogger);
  ASSERT_GT(pictures, 0);
  ASSERT_LT(pictures, measurements);
  EXPECT_EQ(ImageCount(pdf), pictures);

  const std::string text = Shell("pdftotext " + Quoted(pdf) + " -").output;
  EXPECT_NE(text.find("Modello: FELDATOR KYP"), std::string::npos);
  EXPECT_NE(text.find("Impianto di prova"), std::string::npos);
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  const Tmedida& first = *datalogger.GetGroup(0)->Points->Get(0)->Get(0);
  for (const std::string& line : BuildMeasureLines(first, {standards, oscillators})) {
    if (Trimmed(line).empty()) continue;
    EXPECT_NE(text.find(Trimmed(line)), std::string::npos) << line;
  }
  // The charts' texts, titles and ticks; the first spectrum spans 656 to 676 MHz.
  for (const char* chart_text : {"Spettro", "Frequenza in (MHz)", "Potenza en (dBuV)", "Livello en (dBuV)",
                                 "Línea di sincronismo", "Tempo in (uS)", "Tensione in (V)", "660", "670"})
    EXPECT_NE(text.find(chart_text), std::string::npos) << chart_text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(Trimmed(line));
  return lines;
}

// The layout lines of one measurement's band: from its name to the next band's group line.
std::vector<std::string> BandLines(const std::vector<std::string>& lines, const std::string& group_name,
                                   const std::string& point_name, const std::string& measure_name) {
  const std::string group = "Gruppo: " + group_name;
  const std::string point = "Punto di misura: " + point_name;
  const std::string name = "Nome: " + measure_name;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i].find(name) == std::string::npos || lines[i - 1].find(point) == std::string::npos ||
        lines[i - 2].find(group) == std::string::npos)
      continue;
    std::vector<std::string> band;
    for (std::size_t j = i - 2; j < lines.size() && (j == i - 2 || lines[j].find("Gruppo: ") == std::string::npos); ++j)
      band.push_back(lines[j]);
    return band;
  }
  return {};
}

bool EndsWith(const std::string& s, const std::string& tail) { return s.size() >= tail.size() && s.ends_with(tail); }

TEST_F(ExportPdf, LimitMarksVerdictAndConclusion) {
  // No user's file: the shipped sets.
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  const LimitFile shipped = ShippedLimitFile();
  const LimitSet& set = DefaultLimitSet(shipped);
  ASSERT_EQ(set.Name, "Generale");
  TPuntodemedida* point = nullptr;
  for (const auto& g : datalogger.Groups)
    if (g->Name == "TORRE_NORD") point = g->Points->Get(0);
  ASSERT_NE(point, nullptr);
  const Tmedida& failing = *point->Get(4);
  ASSERT_EQ(failing.Name, "M0005");
  const ValueRows rows = MeasureValueRows(failing, {standards, oscillators}, RowOrder::Report);
  const MeasureJudgement judgement = JudgeMeasurement(failing, rows, set);
  ASSERT_EQ(judgement.Result, Verdict::Fail);
  ASSERT_EQ(judgement.Outcome(RowKey::Power), RowOutcome::Low);

  const std::string pdf = dir / "limits.pdf";
  const Result run = Export(Quoted(pdf) + " " + Quoted(kSampleLog));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> lines = Lines(Shell("pdftotext -layout " + Quoted(pdf) + " -").output);
  // The band's lines, marks and verdict without the charts beside them (from 142 mm on).
  const std::vector<std::string> left =
      Lines(Shell("pdftotext -layout -x 0 -y 0 -W 400 -H 842 " + Quoted(pdf) + " -").output);
  const std::vector<std::string> band = BandLines(left, "TORRE_NORD", point->Name, failing.Name);
  ASSERT_FALSE(band.empty());
  const std::vector<std::string> texts = BuildMeasureLines(rows);
  const std::vector<std::string> marks = LineMarks(rows, judgement);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (marks[i].empty()) continue;
    const bool marked = std::ranges::any_of(band, [&](const std::string& l) {
      return l.starts_with(Trimmed(texts[i])) && EndsWith(l, " " + marks[i]);
    });
    EXPECT_TRUE(marked) << texts[i] << " " << marks[i];
  }
  EXPECT_TRUE(std::ranges::any_of(band, [](const std::string& l) { return EndsWith(l, "FAIL"); }));
  const bool conclusion = std::ranges::any_of(lines, [](const std::string& l) {
    return l.starts_with("Esito: FAIL") && EndsWith(l, "Limiti: Generale");
  });
  EXPECT_TRUE(conclusion);

  const std::string none = dir / "none.pdf";
  const Result unjudged = Export(Quoted(none) + " --no-limits " + Quoted(kSampleLog));
  ASSERT_EQ(unjudged.status, 0) << unjudged.output;
  const std::string text = Shell("pdftotext -layout " + Quoted(none) + " -").output;
  // The summary's column "Esito" stays, empty.
  for (const char* word : {"PASS", "FAIL", "Esito:", "Limiti", "fuori limiti", " LO\n", " HI\n"})
    EXPECT_EQ(text.find(word), std::string::npos) << word;
}

TEST_F(ExportPdf, NamedGroupOnly) {
  const std::string pdf = dir / "one.pdf";
  const std::string group = datalogger.GetGroup(1)->Name;
  const Result run = Export(Quoted(pdf) + " --group " + Quoted(group) + " " + Quoted(kSampleLog));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ImageCount(pdf), PictureCount(datalogger, group));
}

TEST_F(ExportPdf, AnInstalledCopyFindsTheDefinitionInItsShareFolderQuietly) {
  // A prefix of its own, no data folder anywhere else and no session runtime folder.
  const std::string bin = dir.mkdir("prefix/bin"), tmp = dir.mkdir("tmp");
  fs::copy_file(KYP_EXPORT, bin + "/kyp-export");
  fs::copy_file(KYP_EXPORT_PDF_PROGRAM, bin + "/kyp-export-pdf");  // which kyp-export --pdf runs
  const std::string run = "env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM XDG_CONFIG_HOME=" + Quoted(dir.path()) +
                          " XDG_DATA_HOME=" + Quoted(dir / "none") + " XDG_DATA_DIRS=" + Quoted(dir / "none") +
                          " TMPDIR=" + Quoted(tmp) + " " + Quoted(bin + "/kyp-export") + " --pdf " +
                          Quoted(dir / "out.pdf") + " " + Quoted(kSampleLog);
  const Result missing = Shell(run);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.output, "The following reporting project does not exist:\n\"" + bin + "/KYP.rav\"\n\"" +
                                dir / "none/kyp/KYP.rav" + "\"\n\"" + dir / "prefix/share/kyp/KYP.rav" + "\"\n");

  fs::create_directories(dir / "prefix/share/kyp");
  fs::copy_file(std::string(KYP_SOURCE_DIR) + "/report/KYP.rav", dir / "prefix/share/kyp/KYP.rav");
  const Result found = Shell(run);
  EXPECT_EQ(found.status, 0);
  EXPECT_EQ(found.output, "");
  EXPECT_TRUE(fs::exists(dir / "out.pdf"));
  // The private runtime folder went with the program.
  EXPECT_TRUE(fs::is_empty(tmp));
}

TEST_F(ExportPdf, FailuresAndWrongCalls) {
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  const std::string missing = dir / "no-such-folder/out.pdf";
  const std::string empty = dir.mkdir("empty/log");
  const Case cases[] = {
      {Quoted(missing) + " " + Quoted(kSampleLog), 1, "Unable to write to " + missing + ": "},
      {Quoted(dir / "a.pdf") + " --definition " + Quoted(dir / "none.rav") + " " + Quoted(kSampleLog), 1,
       "The following reporting project does not exist:\n\"" + dir / "none.rav" + "\""},
      {Quoted(dir / "a.pdf") + " --group NOSUCH " + Quoted(kSampleLog), 1, "No group named NOSUCH"},
      {Quoted(dir / "a.pdf") + " --group torre_nord --group Nord " + Quoted(kSampleLog), 1,
       "No group named Nord; the groups are: CONDOMINIO_VIA_ROMA, HOTEL_LAGO, TORRE_NORD\n"},
      {Quoted(dir / "a.pdf") + " --group NOSUCH " + Quoted(empty), 1, "No group named NOSUCH; the folder has no groups\n"},
      {Quoted(dir / "a.pdf") + " --line 1 --line 2 --line 3 --line 4 --line 5 --line 6 --line 7 --line 8 --line 9 " +
           Quoted(kSampleLog),
       2, "at most 8 --line texts"},
      {Quoted(dir / "a.pdf"), 2, "one OUT.pdf and one FOLDER"},
      {Quoted(dir / "a.pdf") + " --limit-set Nessuno " + Quoted(kSampleLog), 1, "no such limit set: \"Nessuno\""},
      {Quoted(dir / "a.pdf") + " --no-limits --limit-set Generale " + Quoted(kSampleLog), 2, "--no-limits goes with"},
  };
  for (const Case& c : cases) {
    const Result run = Export(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
  EXPECT_FALSE(fs::exists(dir / "a.pdf"));

  // A damaged file fails the report unless told to keep going; then the report is written
  // without it and the status says that something was left out.
  const std::string card = dir.mkdir("card");
  fs::copy(kSampleLog, card + "/log", fs::copy_options::recursive);
  std::ofstream(card + "/log/HOTEL_LAGO/prog/P01.prg") << "[Main]\r\nBand=300\r\n";
  const Result strict = Export(Quoted(dir / "d.pdf") + " " + Quoted(card));
  EXPECT_EQ(strict.status, 1) << strict.output;
  const std::string damaged = "Range check error: " + card + "/log/HOTEL_LAGO/prog/P01.prg [Main] Band=300\n";
  EXPECT_NE(strict.output.find(damaged), std::string::npos) << strict.output;
  EXPECT_FALSE(fs::exists(dir / "d.pdf"));
  const Result kept = Export(Quoted(dir / "d.pdf") + " --keep-going " + Quoted(card));
  EXPECT_EQ(kept.status, 4) << kept.output;
  EXPECT_NE(kept.output.find(damaged), std::string::npos) << kept.output;
  // Only a program file is damaged: every measurement is reported, its picture embedded once.
  EXPECT_EQ(ImageCount(dir / "d.pdf"), PictureCount(datalogger));

  // The report is written all the same; the status tells a script that a measurement fails.
  const Result failing = Export(Quoted(dir / "b.pdf") + " --fail-on-limits " + Quoted(kSampleLog));
  EXPECT_EQ(failing.status, 3) << failing.output;
  EXPECT_TRUE(fs::exists(dir / "b.pdf"));
  // Only the reported groups count, as in the report's conclusion: under a set that judges the
  // digital terrestrial level alone, HOTEL_LAGO passes and TORRE_NORD fails.
  const std::string solo = dir.write("solo.json", R"({"Solo": {"terrestrial": {"digital": {"level_min": 30}}}})");
  for (const auto& [group, status] : {std::pair{"HOTEL_LAGO", 0}, std::pair{"TORRE_NORD", 3}}) {
    const Result run = Export(Quoted(dir / "c.pdf") + " --group " + group + " --limits " + Quoted(solo) +
                              " --fail-on-limits " + Quoted(kSampleLog));
    EXPECT_EQ(run.status, status) << group << "\n" << run.output;
  }
}

}  // namespace
}  // namespace kyp
