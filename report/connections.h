#pragma once
// The report's data connections: the header row (meter model, serial number, eight lines of
// free text, when the report was made, the conclusion against a limit set), one row per
// measurement (17 text lines, the picture, spectrum and sync-line drawings, and against a limit
// set a mark per line and the verdict) and the summary table's rows. No widgets: the drawings
// are painted on the page by render/.
#include <QDateTime>
#include <QImage>
#include <QSize>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "present/report_summary.h"
#include "report/data_connection.h"
#include "report/pdf_outline.h"
#include "report/row_pipeline.h"

namespace kyp {
struct MeasureContext;
class TListaOscLocalFI;
enum class Verdict;
class Tdatalogger;
class Tmedida;
}  // namespace kyp

namespace kyp::report {

// The boxes the drawings are laid out for; the definition's boxes scale them onto the page.
inline constexpr QSize kPictureImageSize{241, 181};
inline constexpr QSize kSpectrumImageSize{286, 223};
inline constexpr QSize kSyncLineImageSize{286, 223};
// Header lines of free text that reach the report.
inline constexpr int kHeaderLineCount = 8;

// The measurements to report, in report order: (measurement name, measurement).
using MeasureItems = std::vector<std::pair<std::string, Tmedida*>>;

QImage WhiteImage(QSize size);
// The picture upright on a white image of the given size, scaled to fill it with its aspect
// ratio kept, centred; "Immagine non leggibile" centred when it does not decode, white when
// there is none.
QImage PictureImage(const Tmedida& m, QSize size);

// The drawings of a measurement's three images; none (a white box) when it has no such data.
// The picture is drawn as PictureImage at kPictureImageSize.
DrawingPtr PictureGraphic(const Tmedida& m);
DrawingPtr SpectrumGraphic(const Tmedida& m, const TListaOscLocalFI& oscillators);
DrawingPtr SyncLineGraphic(const Tmedida& m);

// "Modello: FELDATOR KYP", "Num. serie: 04711".
std::string HeaderText(std::string_view label, std::string_view text);
// The lines of a multi-line text as a memo counts them: none for an empty text, and a final
// line break opens no further line.
std::vector<std::string> MemoLines(std::string_view text);

class HeaderConnection : public DataConnection {
 public:
  // Sets KYPname and KYPSerial from the datalogger's model and serial number.
  void SetDatalogger(const Tdatalogger& d);

  // The conclusion over measures by the context's limits ("Esito: FAIL"; empty when nothing was
  // judged) and the set's name ("Limiti: Generale"); no limits: both empty. Call it once the
  // measurements are chosen, before the header row is read. Returns the conclusion (Unjudged
  // without limits).
  Verdict SetLimits(const MeasureItems& measures, const MeasureContext& context);

  // "Creato: 25/12/2026 14:51".
  void SetCreated(const QDateTime& when);

  std::vector<ColumnDef> Columns() override;
  bool Eof() override { return HeaderRowCursor > 0; }
  std::optional<std::size_t> RowsLeft() override { return Eof() ? 0 : 1; }
  // KYPname, KYPSerial, the first eight of Lines padded with empty texts, Conclusion,
  // LimitSetName; then the eight lines as one text (a line break between), Created, FailCount
  // and the conclusion's colour.
  void GetRow(RowWriter& row) override;

  std::string KYPname;
  std::string KYPSerial;
  std::vector<std::string> Lines;
  std::string Conclusion;
  std::string ConclusionColor;  // "#RRGGBB" of the conclusion's verdict, empty without one
  std::string LimitSetName;
  std::string Created;
  std::string FailCount;  // "3 su 25 misure fuori limiti", empty when nothing was judged
  int HeaderRowCursor = 0;
};

// Its rows are written ahead on worker threads (IndexedRows): the measurements and the context
// are only read.
class MeasureConnection : public DataConnection, public IndexedRows {
 public:
  std::vector<ColumnDef> Columns() override;
  bool Eof() override;
  std::optional<std::size_t> RowsLeft() override;
  // The 17 lines, the picture, the spectrum and the sync line of the measurement at RowCursor,
  // then judged by the context's limits the 17 marks ("HI", "LO" or empty) and the verdict
  // ("PASS", "FAIL", or empty when nothing was judged; all empty without limits), the verdict's
  // colour, and the names of the group and the point (for the bookmarks). Past the end nothing
  // is written. The cursor moves on either way.
  void GetRow(RowWriter& row) override;

  int NextIndex() const override { return RowCursor; }
  int RowCount() const override;
  void WriteRow(int index, RowWriter& row) const override;
  void SkipRow() override { ++RowCursor; }

  // Borrowed; they must outlive the reading. A row needs both. The context's decimal separator
  // is that of the number texts: the viewer gives the locale's.
  const MeasureItems* Measures = nullptr;
  const MeasureContext* Context = nullptr;
  int RowCursor = 0;
};

// The PDF's title ("Report datalogger FELDATOR KYP – " and the serial number) and subject (the
// groups of measures, in their order, ", " between).
PdfInfo ReportPdfInfo(const Tdatalogger& d, const MeasureItems& measures);

// The summary table: a row per reported measurement (group, point, measurement, type,
// frequency, channel, level, MER or C/N, verdict), the row's colour (red when it fails) and the
// verdict's.
class SummaryConnection : public DataConnection {
 public:
  // The rows of measures, judged by the context's limits.
  void SetMeasures(const MeasureItems& measures, const MeasureContext& context);

  std::vector<ColumnDef> Columns() override;
  bool Eof() override { return RowCursor >= Rows.size(); }
  std::optional<std::size_t> RowsLeft() override { return Rows.size() - std::min(RowCursor, Rows.size()); }
  void GetRow(RowWriter& row) override;

  std::vector<SummaryRow> Rows;
  std::size_t RowCursor = 0;
};

}  // namespace kyp::report
