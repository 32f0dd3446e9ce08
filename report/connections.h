#pragma once
// The report's two data connections: the header row (meter model, serial number, eight lines
// of free text, the conclusion against a limit set) and one row per measurement (17 text lines,
// three images, and against a limit set a mark per line and the verdict). No widgets: the
// images are drawn into QImages and handed over as BMP bytes.
#include <QImage>
#include <QSize>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/data_connection.h"

namespace kyp {
struct MeasureContext;
enum class Verdict;
class Tdatalogger;
class Tmedida;
}  // namespace kyp

namespace kyp::report {

inline constexpr QSize kPictureImageSize{241, 181};
inline constexpr QSize kSpectrumImageSize{286, 223};
inline constexpr QSize kSyncLineImageSize{286, 223};
// Header lines of free text that reach the report.
inline constexpr int kHeaderLineCount = 8;

// The measurements to report, in report order: (measurement name, measurement).
using MeasureItems = std::vector<std::pair<std::string, Tmedida*>>;

// Draws a measurement's chart into an image of the given size; white when it has no such data.
using ChartRenderer = std::function<QImage(const Tmedida&, QSize)>;
struct ChartImages {
  ChartRenderer Spectrum;
  ChartRenderer SyncLine;
};
// Plain white images of the asked size, for both charts.
ChartImages WhiteChartImages();
QImage WhiteImage(QSize size);

// The picture stretched over a white image of the given size (aspect ratio not kept); white
// when the picture is missing or does not decode.
QImage PictureImage(const Tmedida& m, QSize size);
// The image in BMP file format.
ImageBytes BmpBytes(const QImage& image);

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

  std::vector<ColumnDef> Columns() override;
  bool Eof() override { return HeaderRowCursor > 0; }
  // KYPname, KYPSerial, the first eight of Lines padded with empty texts, Conclusion and
  // LimitSetName.
  void GetRow(RowWriter& row) override;

  std::string KYPname;
  std::string KYPSerial;
  std::vector<std::string> Lines;
  std::string Conclusion;
  std::string LimitSetName;
  int HeaderRowCursor = 0;
};

class MeasureConnection : public DataConnection {
 public:
  std::vector<ColumnDef> Columns() override;
  bool Eof() override;
  // The 17 lines, the picture, the spectrum and the sync line of the measurement at RowCursor,
  // then judged by the context's limits the 17 marks ("HI", "LO" or empty) and the verdict
  // ("PASS", "FAIL", or empty when nothing was judged; all empty without limits). Past the end
  // nothing is written. The cursor moves on either way.
  void GetRow(RowWriter& row) override;

  // Borrowed; they must outlive the reading. A row needs both. The context's decimal separator
  // is that of the number texts: the viewer gives the locale's.
  const MeasureItems* Measures = nullptr;
  const MeasureContext* Context = nullptr;
  ChartImages Charts = WhiteChartImages();
  int RowCursor = 0;
};

}  // namespace kyp::report
