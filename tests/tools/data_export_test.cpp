// kyp-export --csv and --xlsx run as a script runs them, on the committed sample.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/run_command.h"

namespace kyp {
namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(KYP_SOURCE_DIR) + "/examples/log";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the built kyp-export with a configuration folder of the test's own (no user's limits).
int Export(const test::TempDir& dir, const std::string& args, std::string& out) {
  const std::string command = "XDG_CONFIG_HOME='" + dir.mkdir("config") + "' '" + KYP_EXPORT + "' " + args +
                              " 2>'" + (dir / "stderr.txt") + "'";
  return test::RunCommand(command, out);
}

// Fields of a CSV without quoted separators, record by record (CR LF).
std::vector<std::vector<std::string>> Records(const std::string& text, char separator) {
  std::vector<std::vector<std::string>> records;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    std::vector<std::string> fields;
    std::stringstream line(text.substr(at, end - at));
    for (std::string field; std::getline(line, field, separator);) fields.push_back(field);
    if (!text.empty() && text[end - 1] == separator) fields.emplace_back();
    records.push_back(fields);
    at = end + 2;
  }
  return records;
}

bool IsNumber(std::string field, char decimal) {
  if (decimal != '.')
    for (char& c : field)
      if (c == decimal) c = '.';
  double v = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  return ec == std::errc() && end == field.data() + field.size();
}

TEST(DataCsv, EveryQuantityColumnOfTheSampleHoldsNumbersOnly) {
  const test::TempDir dir;
  for (const char* mode : {"", " --decimal-comma"}) {
    const char decimal = *mode != '\0' ? ',' : '.';
    std::string out;
    ASSERT_EQ(Export(dir, std::string("--csv") + mode + " '" + kSample + "'", out), 0) << mode;
    const auto records = Records(out, decimal == ',' ? ';' : ',');
    ASSERT_GT(records.size(), 20u);
    const std::vector<std::string>& header = records.front();
    int quantity_columns = 0;
    for (std::size_t c = 0; c < header.size(); ++c) {
      const std::string& name = header[c];
      const bool quantity = name.find(" (") != std::string::npos || name.starts_with("BER") || name == "Errori";
      quantity_columns += quantity;
      int numbers = 0;
      for (std::size_t r = 1; r < records.size(); ++r) {
        ASSERT_EQ(records[r].size(), header.size()) << "record " << r;
        const std::string& field = records[r][c];
        if (name == "date e ora") {
          EXPECT_EQ(field.size(), 19u) << field;
          EXPECT_EQ(field[10], 'T') << field;
        }
        if (!quantity || field.empty()) continue;
        EXPECT_TRUE(IsNumber(field, decimal)) << name << ": " << field << mode;
        ++numbers;
      }
      if (quantity) EXPECT_GT(numbers, 0) << name;
    }
    EXPECT_EQ(quantity_columns, 12) << mode;
    EXPECT_EQ(header.back(), "Esito");
  }
}

TEST(DataCsv, TextKeepsTheDisplayTextsAndBomMarksUtf8) {
  const test::TempDir dir;
  const std::string before = ReadFile(std::string(KYP_SOURCE_DIR) + "/tests/tools/sample_text.csv");
  ASSERT_FALSE(before.empty());
  std::string out;
  ASSERT_EQ(Export(dir, "--csv --text '" + kSample + "'", out), 0);
  EXPECT_EQ(out, before);
  ASSERT_EQ(Export(dir, "--csv '" + kSample + "' --bom --text", out), 0);
  EXPECT_EQ(out, "\xEF\xBB\xBF" + before);
  ASSERT_EQ(Export(dir, "--csv --bom '" + kSample + "'", out), 0);
  EXPECT_TRUE(out.starts_with("\xEF\xBB\xBFGruppo,Punto di misura,Nome,date e ora,Tipo,Frequenza (MHz),"));
}

TEST(DataCsv, WrongCallsAreRefused) {
  const test::TempDir dir;
  for (const std::string& args : {std::string("--csv"), "--csv --txt '" + kSample + "'",
                                  "--csv '" + kSample + "' '" + kSample + "'", std::string("--xlsx"),
                                  "--xlsx '" + (dir / "a.xlsx") + "'"}) {
    std::string out;
    EXPECT_EQ(Export(dir, args, out), 2) << args;
    EXPECT_EQ(out, "") << args;
  }
}

TEST(Workbook, IsWrittenWholeOrNotAtAll) {
  const test::TempDir dir;
  std::string out;
  const std::string book = dir / "misure.xlsx";
  ASSERT_EQ(Export(dir, "--xlsx '" + book + "' '" + kSample + "'", out), 0) << ReadFile(dir / "stderr.txt");
  EXPECT_EQ(out, "");
  EXPECT_TRUE(ReadFile(book).starts_with("PK\x03\x04"));
  EXPECT_EQ(Export(dir, "--fail-on-limits --xlsx '" + book + "' '" + kSample + "'", out), 3);

  const std::string folder = dir.mkdir("folder.xlsx");
  const struct { std::string path; std::string reason; } failures[] = {
      {dir / "missing/misure.xlsx", "No such file or directory"},
      {folder, "not a regular file"},
  };
  for (const auto& f : failures) {
    EXPECT_EQ(Export(dir, "--xlsx '" + f.path + "' '" + kSample + "'", out), 1) << f.path;
    EXPECT_EQ(ReadFile(dir / "stderr.txt"), "Unable to write to " + f.path + ": " + f.reason + "\n");
  }
  EXPECT_FALSE(fs::exists(dir / "missing"));
  EXPECT_TRUE(fs::is_empty(folder));
  // Nothing is left beside the workbook either.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"config", "folder.xlsx", "misure.xlsx", "stderr.txt"}));
}

}  // namespace
}  // namespace kyp
