#include "report/data_export.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>

#include "files/errors.h"
#include "files/output_file.h"
#include "files/text.h"
#include "model/tipos.h"
#include "present/data_table.h"
#include "present/spectrum.h"
#include "tables/ui_texts.h"
#include "tables/value_lists.h"

namespace kyp {
namespace {

namespace t = ui_text;

// Excel's own "good" and "bad" cell styles.
constexpr lxw_color_t kPassFill = 0xC6EFCE, kPassFont = 0x006100;
constexpr lxw_color_t kFailFill = 0xFFC7CE, kFailFont = 0x9C0006;
constexpr double kMaxColumnWidth = 60;
// Two columns per spectrum, and Excel's 16,384 columns per sheet.
constexpr int kSpectraPerSheet = 8192;
constexpr lxw_row_t kSpectrumHeaderRows = 2;

// The width that shows text whole, in characters.
double WidthOf(std::string_view text, bool bold = false) {
  return std::min(static_cast<double>(CharCount(text)) + (bold ? 3 : 2), kMaxColumnWidth);
}

std::string MeasurementTitle(const Tmedida& m) {
  const TCompoBase* point = m.Owner;
  const TGrupo* group = m.GetGroup();
  std::string title = group != nullptr ? DecodeText(group->Name) : std::string();
  title += '/';
  if (point != nullptr) title += DecodeText(point->Name);
  return title + '/' + DecodeText(m.Name);
}

// The workbook being written: every call's failure is kept, the first one is reported.
class Workbook {
 public:
  Workbook(const std::string& temporary, std::string path) : path_(std::move(path)) {
    // Rows go out as they are written, so that a card of thousands of spectra takes little memory.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    book_ = workbook_new_opt(temporary.c_str(), &options);
    if (book_ == nullptr) throw UnableToWrite(path_, errno != 0 ? errno : ENOMEM);
  }
  ~Workbook() {
    if (book_ != nullptr) workbook_close(book_);  // only after a failure: the file is dropped
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  lxw_workbook* Book() const { return book_; }

  lxw_worksheet* AddSheet(const std::string& name) {
    lxw_worksheet* sheet = workbook_add_worksheet(book_, name.c_str());
    if (sheet == nullptr) throw UnableToWrite(path_, lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
    return sheet;
  }
  lxw_format* Format(const char* number_format) {
    lxw_format* f = workbook_add_format(book_);
    if (number_format != nullptr) format_set_num_format(f, number_format);
    return f;
  }

  void Check(lxw_error error) {
    if (error != LXW_NO_ERROR && first_error_ == LXW_NO_ERROR) first_error_ = error;
  }

  void Close() {
    Check(workbook_close(book_));
    book_ = nullptr;
    if (first_error_ != LXW_NO_ERROR) throw UnableToWrite(path_, lxw_strerror(first_error_));
  }

 private:
  lxw_workbook* book_ = nullptr;
  std::string path_;
  lxw_error first_error_ = LXW_NO_ERROR;
};

struct Formats {
  lxw_format* header;
  lxw_format* fixed2;
  lxw_format* integer;
  lxw_format* scientific;
  lxw_format* date_time;
  lxw_format* pass;
  lxw_format* fail;
  lxw_format* frequency;

  explicit Formats(Workbook& book)
      : header(book.Format(nullptr)),
        fixed2(book.Format("0.00")),
        integer(book.Format("0")),
        scientific(book.Format("0.0E+00")),
        date_time(book.Format("dd/mm/yyyy hh:mm:ss")),
        pass(book.Format(nullptr)),
        fail(book.Format(nullptr)),
        frequency(book.Format("0.000")) {
    format_set_bold(header);
    format_set_bg_color(pass, kPassFill);
    format_set_font_color(pass, kPassFont);
    format_set_bg_color(fail, kFailFill);
    format_set_font_color(fail, kFailFont);
  }

  lxw_format* ForNumber(DataFormat f) const {
    switch (f) {
      case DataFormat::Integer: return integer;
      case DataFormat::Scientific: return scientific;
      default: return fixed2;
    }
  }
};

void WriteCell(Workbook& book, lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const DataValue& value,
               DataFormat format, const Formats& f, lxw_format* text_format) {
  if (const auto* number = std::get_if<double>(&value)) {
    book.Check(worksheet_write_number(sheet, row, col, *number, f.ForNumber(format)));
  } else if (const auto* v = std::get_if<DateTimeValue>(&value); v != nullptr && v->Year >= 1900) {
    lxw_datetime when{v->Year, v->Month, v->Day, v->Hour, v->Minute, static_cast<double>(v->Second)};
    book.Check(worksheet_write_datetime(sheet, row, col, &when, f.date_time));
  } else if (v != nullptr) {
    // A year Excel cannot hold: the date as the CSV writes it.
    book.Check(worksheet_write_string(sheet, row, col, DataText(value, format).c_str(), text_format));
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    book.Check(worksheet_write_string(sheet, row, col, text->c_str(), text_format));
  }
}

void WriteMeasures(Workbook& book, const Formats& f, const DataTable& table) {
  lxw_worksheet* sheet = book.AddSheet(std::string(t::kSheetMeasures));
  const auto columns = static_cast<lxw_col_t>(table.Columns.size());
  std::vector<double> widths(table.Columns.size());
  for (std::size_t c = 0; c < table.Columns.size(); ++c) {
    widths[c] = WidthOf(table.Columns[c].Name, true);
    for (const DataTable::Row& row : table.Rows) {
      const bool date = std::holds_alternative<DateTimeValue>(row.Cells[c]);
      const std::string shown = date ? std::string("00/00/0000 00:00:00") : DataText(row.Cells[c], table.Columns[c].Format);
      widths[c] = std::max(widths[c], WidthOf(shown));
    }
    book.Check(worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c], nullptr));
  }
  worksheet_freeze_panes(sheet, 1, 0);
  if (columns > 0)
    book.Check(worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(table.Rows.size()), columns - 1));

  for (lxw_col_t c = 0; c < columns; ++c)
    book.Check(worksheet_write_string(sheet, 0, c, table.Columns[c].Name.c_str(), f.header));
  lxw_row_t r = 1;
  for (const DataTable::Row& row : table.Rows) {
    for (lxw_col_t c = 0; c < columns; ++c) {
      const DataColumn& column = table.Columns[c];
      lxw_format* text_format = nullptr;
      if (column.Key == RowKey::Verdict) text_format = row.Result == Verdict::Fail ? f.fail : f.pass;
      WriteCell(book, sheet, r, c, row.Cells[c], column.Format, f, text_format);
    }
    ++r;
  }
}

struct Spectrum {
  std::string Title;
  std::vector<ChartPoint> Points;
};

void WriteSpectrumSheet(Workbook& book, const Formats& f, const std::string& name, std::span<const Spectrum> spectra) {
  lxw_worksheet* sheet = book.AddSheet(name);
  for (std::size_t i = 0; i < spectra.size(); ++i) {
    const auto col = static_cast<lxw_col_t>(2 * i);
    const double width = std::max({WidthOf(spectra[i].Title, true) / 2, WidthOf(t::kSpectrumFrequencyColumn, true),
                                   WidthOf(t::kSpectrumLevelColumn, true)});
    book.Check(worksheet_set_column(sheet, col, col + 1, width, nullptr));
  }
  worksheet_freeze_panes(sheet, kSpectrumHeaderRows, 0);
  // Row by row, as the workbook streams them.
  for (std::size_t i = 0; i < spectra.size(); ++i)
    book.Check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(2 * i), spectra[i].Title.c_str(), f.header));
  for (std::size_t i = 0; i < spectra.size(); ++i) {
    const auto col = static_cast<lxw_col_t>(2 * i);
    book.Check(worksheet_write_string(sheet, 1, col, std::string(t::kSpectrumFrequencyColumn).c_str(), f.header));
    book.Check(worksheet_write_string(sheet, 1, col + 1, std::string(t::kSpectrumLevelColumn).c_str(), f.header));
  }
  std::size_t longest = 0;
  for (const Spectrum& s : spectra) longest = std::max(longest, s.Points.size());
  for (std::size_t p = 0; p < longest; ++p) {
    const auto row = static_cast<lxw_row_t>(kSpectrumHeaderRows + p);
    for (std::size_t i = 0; i < spectra.size(); ++i) {
      if (p >= spectra[i].Points.size()) continue;
      const auto col = static_cast<lxw_col_t>(2 * i);
      book.Check(worksheet_write_number(sheet, row, col, spectra[i].Points[p].x, f.frequency));
      book.Check(worksheet_write_number(sheet, row, col + 1, spectra[i].Points[p].y, f.fixed2));
    }
  }
}

void WriteSpectra(Workbook& book, const Formats& f, const DataTable& table, const MeasureContext& context) {
  std::vector<Spectrum> spectra;
  for (const DataTable::Row& row : table.Rows)
    if (row.Measurement != nullptr && row.Measurement->HasSpectrum())
      spectra.push_back({MeasurementTitle(*row.Measurement), BuildSpectrum(*row.Measurement, context.Oscillators).Points});
  const std::string first(t::kSheetSpectra);
  if (spectra.empty()) {
    book.AddSheet(first);
    return;
  }
  for (std::size_t start = 0, sheet = 1; start < spectra.size(); start += kSpectraPerSheet, ++sheet) {
    const std::size_t n = std::min<std::size_t>(kSpectraPerSheet, spectra.size() - start);
    const std::string name = sheet == 1 ? first : first + " (" + std::to_string(sheet) + ")";
    WriteSpectrumSheet(book, f, name, std::span<const Spectrum>(spectra).subspan(start, n));
  }
}

void WriteLimits(Workbook& book, const Formats& f, const LimitSet& set) {
  lxw_worksheet* sheet = book.AddSheet(std::string(t::kSheetLimits));
  const std::string set_name = DecodeText(set.Name);
  const std::string comment = DecodeText(set.Comment);
  double band_width = WidthOf(t::kLimitsBandColumn, true);
  for (std::string_view band : kBandList.Entries) band_width = std::max(band_width, WidthOf(band));
  book.Check(worksheet_set_column(sheet, 0, 0, band_width, nullptr));
  book.Check(worksheet_set_column(sheet, 1, 1, std::max(WidthOf(t::kLimitsSignalColumn, true), WidthOf(set_name)), nullptr));
  for (std::size_t i = 0; i < t::kLimitsBoundColumns.size(); ++i) {
    const auto col = static_cast<lxw_col_t>(2 + i);
    book.Check(worksheet_set_column(sheet, col, col, WidthOf(t::kLimitsBoundColumns[i], true), nullptr));
  }
  book.Check(worksheet_write_string(sheet, 0, 0, std::string(t::kLimitsSetHeading).c_str(), f.header));
  book.Check(worksheet_write_string(sheet, 0, 1, set_name.c_str(), nullptr));
  if (!comment.empty()) {
    book.Check(worksheet_write_string(sheet, 1, 0, std::string(t::kLimitsCommentHeading).c_str(), f.header));
    book.Check(worksheet_write_string(sheet, 1, 1, comment.c_str(), nullptr));
  }
  constexpr lxw_row_t kHeaderRow = 3;
  book.Check(worksheet_write_string(sheet, kHeaderRow, 0, std::string(t::kLimitsBandColumn).c_str(), f.header));
  book.Check(worksheet_write_string(sheet, kHeaderRow, 1, std::string(t::kLimitsSignalColumn).c_str(), f.header));
  for (std::size_t i = 0; i < t::kLimitsBoundColumns.size(); ++i)
    book.Check(worksheet_write_string(sheet, kHeaderRow, static_cast<lxw_col_t>(2 + i),
                                      std::string(t::kLimitsBoundColumns[i]).c_str(), f.header));

  constexpr std::string_view kSignals[] = {t::kLimitsSignalAnalogue, t::kLimitsSignalFm, t::kLimitsSignalDigital};
  lxw_row_t row = kHeaderRow + 1;
  for (int band = 0; band < kBandCount; ++band)
    for (int signal = 0; signal < 3; ++signal) {
      const LimitRules& r = set.For(static_cast<LimitBand>(band), static_cast<LimitSignal>(signal));
      // In the order of kLimitsBoundColumns; the ratios in scientific form.
      const std::optional<double> bounds[] = {r.Level.Min, r.Level.Max,   r.CnMin,  r.MerMin, r.BerBeforeMax,
                                              r.BerAfterMax, r.ErrorsMax, r.Va.Min, r.Va.Max};
      if (std::ranges::none_of(bounds, [](const auto& b) { return b.has_value(); })) continue;
      book.Check(worksheet_write_string(sheet, row, 0, std::string(kBandList.Text(band)).c_str(), nullptr));
      book.Check(worksheet_write_string(sheet, row, 1, std::string(kSignals[signal]).c_str(), nullptr));
      for (std::size_t i = 0; i < std::size(bounds); ++i) {
        if (!bounds[i]) continue;
        lxw_format* format = i == 4 || i == 5 ? f.scientific : i == 6 ? f.integer : f.fixed2;
        book.Check(worksheet_write_number(sheet, row, static_cast<lxw_col_t>(2 + i), *bounds[i], format));
      }
      ++row;
    }
}

}  // namespace

void WriteWorkbook(const std::string& path, const Tdatalogger& datalogger, const DataTable& table,
                   const MeasureContext& context) {
  WriteThroughTemporary(path, [&](const std::string& temporary) {
    Workbook book(temporary, path);
    const std::string title(t::kWorkbookTitle);
    const std::string serial = std::string(t::kReportSerialLabel) + ": " + DecodeText(datalogger.SerialNumber);
    const std::string creator(t::kReportPdfCreator);
    lxw_doc_properties properties{};
    properties.title = const_cast<char*>(title.c_str());
    properties.subject = const_cast<char*>(serial.c_str());
    properties.author = const_cast<char*>(creator.c_str());
    book.Check(workbook_set_properties(book.Book(), &properties));
    const Formats formats(book);
    WriteMeasures(book, formats, table);
    WriteSpectra(book, formats, table, context);
    if (context.Limits != nullptr) WriteLimits(book, formats, *context.Limits);
    book.Close();
  });
}

void WriteDataCsvFile(const std::string& path, const DataTable& table, char decimal, bool bom) {
  WriteThroughTemporary(path, [&](const std::string& temporary) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) WriteDataCsv(out, table, decimal, bom);
    out.close();
    if (!out) throw UnableToWrite(path, errno != 0 ? errno : EIO);
  });
}

}  // namespace kyp
