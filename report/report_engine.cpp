#include "report/report_engine.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "files/config_paths.h"
#include "files/text.h"
#include "render/drawing.h"
#include "render/qt_text.h"
#include "report/band_layout.h"
#include "report/bookmarks.h"
#include "report/row_pipeline.h"
#include "tables/ui_texts.h"

namespace kyp::report {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kPdfResolution = 300;

Qt::Alignment AlignmentOf(Align align) {
  switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: break;
  }
  return Qt::AlignRight;
}

QColor ColorOf(Rgb c) { return QColor(c.r, c.g, c.b); }

// The definition's fonts, measured on the device they are painted on.
class DeviceMetrics : public TextMetrics {
 public:
  DeviceMetrics(const ReportDefinition& def, QPaintDevice& device, double dots_per_mm)
      : def_(def), device_(device), scale_(dots_per_mm) {}

  QFont Font(double font_size, bool bold) const {
    QFont font = def_.font_family.empty() ? QFont() : QFont(Q(def_.font_family));
    font.setPointSizeF(font_size);
    font.setBold(bold);
    return font;
  }
  double Width(std::string_view text, double font_size, bool bold) const override {
    return Metrics(font_size, bold).horizontalAdvance(Q(text)) / scale_;
  }
  double LineHeight(double font_size, bool bold) const override {
    return Metrics(font_size, bold).height() / scale_;
  }

 private:
  const QFontMetricsF& Metrics(double font_size, bool bold) const {
    const std::pair<double, bool> key{font_size, bold};
    auto it = metrics_.find(key);
    if (it == metrics_.end()) it = metrics_.emplace(key, QFontMetricsF(Font(font_size, bold), &device_)).first;
    return it->second;
  }

  const ReportDefinition& def_;
  QPaintDevice& device_;
  double scale_;
  mutable std::map<std::pair<double, bool>, QFontMetricsF> metrics_;
};

// Paints what the layout of a band says, in millimetres scaled to the device.
class BandPainter {
 public:
  BandPainter(QPainter& painter, const ReportDefinition& def, QPaintDevice& device, double dots_per_mm)
      : painter_(painter), def_(def), metrics_(def, device, dots_per_mm), scale_(dots_per_mm) {}

  void Paint(const Band& band, double top, const Row& row, PageNumbers numbers) {
    const BandPaint paint = LayOutBand(def_, band, top, row, numbers, metrics_);
    for (const Shape& shape : paint.shapes) {
      painter_.save();
      if (shape.kind == ShapeKind::Badge) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ColorOf(shape.color));
        const double radius = std::min(shape.box.height / 4, kBadgeRadius) * scale_;
        painter_.drawRoundedRect(Rect(shape.box), radius, radius);
      } else {
        painter_.setPen(QPen(ColorOf(shape.color), kFrameWidth * scale_));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(Rect(shape.box));
      }
      painter_.restore();
    }
    // No drawing leaves the box white.
    for (const ImagePiece& image : paint.images)
      if (const render::Drawing* drawing = row.Graphic(image.column))
        render::PaintDrawing(painter_, Rect(image.box), *drawing);
    for (const TextPiece& text : paint.texts) {
      painter_.setFont(metrics_.Font(text.font_size, text.bold));
      painter_.setPen(ColorOf(text.color));
      painter_.drawText(Rect(text.box), AlignmentOf(text.align) | Qt::AlignVCenter | Qt::TextSingleLine,
                        Q(text.text));
    }
  }

 private:
  static constexpr double kBadgeRadius = 1.2;  // millimetres
  static constexpr double kFrameWidth = 0.2;

  QRectF Rect(const Box& b) const { return QRectF(b.x * scale_, b.y * scale_, b.width * scale_, b.height * scale_); }

  QPainter& painter_;
  const ReportDefinition& def_;
  DeviceMetrics metrics_;
  double scale_;
};

// The rows of a connection in reading order: read as the bands need them when the connection
// tells its count (its pictures and charts made ahead on other threads when it can, the pages
// staying in order here), else all read beforehand so that the pages can be counted.
class RowSource {
 public:
  RowSource(DataConnection* connection, std::vector<ColumnDef> columns)
      : connection_(connection), columns_(std::move(columns)) {
    if (connection_ == nullptr) return;
    if (const std::optional<std::size_t> left = connection_->RowsLeft()) {
      count_ = *left;
      const int workers = DefaultRowWorkers();
      rows_.emplace(*connection_, columns_, workers, kRowsAheadPerWorker * workers);
      return;
    }
    while (!connection_->Eof()) read_.push_back(ReadRow(*connection_, columns_));
    count_ = read_.size();
    connection_ = nullptr;
  }
  // The pipeline holds the columns.
  RowSource(const RowSource&) = delete;
  RowSource& operator=(const RowSource&) = delete;
  const std::vector<ColumnDef>& Columns() const { return columns_; }
  int Count() const { return static_cast<int>(count_); }
  // The next row; an empty one when the connection ends before its count.
  Row Next() {
    if (connection_ != nullptr) return rows_->Done() ? Row() : rows_->Next();
    return next_ < read_.size() ? std::move(read_[next_++]) : Row();
  }

 private:
  // Enough to cover one slow row without holding more than a few pages' worth.
  static constexpr int kRowsAheadPerWorker = 4;

  DataConnection* connection_;
  std::vector<ColumnDef> columns_;
  std::optional<RowPipeline> rows_;
  std::vector<Row> read_;
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

struct Painted {
  int pages = 1;
  std::vector<Bookmark> outline;
};

Painted PaintPages(const ReportDefinition& def, DataConnection& header, DataConnection& detail,
                   QPagedPaintDevice& device, const std::string& target, const PageProgress& progress,
                   const ReportExtras& extras) {
  const std::vector<ColumnDef> header_columns = header.Columns();
  std::vector<ColumnDef> detail_columns = detail.Columns();
  std::vector<ColumnDef> summary_columns = extras.summary ? extras.summary->Columns() : std::vector<ColumnDef>();
  CheckColumns(def, header_columns, detail_columns, summary_columns);
  // Known before any row is read, as the count is.
  std::vector<BandKind> detail_bands = detail.RowBands();
  RowSource details(&detail, std::move(detail_columns));
  RowSource summary(extras.summary, std::move(summary_columns));
  const Row header_row = header.Eof() ? Row() : ReadRow(header, header_columns);
  const ReportLayout layout = LayOutReport(def, {summary.Count(), details.Count(), std::move(detail_bands)});

  const IoError failure = UnableToWrite(target);
  QPainter painter;
  if (!painter.begin(&device)) throw failure;
  BandPainter bands(painter, def, device, device.logicalDpiY() / kMillimetresPerInch);
  BookmarkTree bookmarks;
  static const std::vector<std::string> kNoBookmarks;
  const std::vector<std::string>& bookmark_columns = def.detail ? def.detail->bookmark_columns : kNoBookmarks;
  if (progress) progress(1);

  // A band on a later page first turns the page.
  int page = 1;
  int detail_taken = 0;
  for (const PlacedBand& b : layout.bands) {
    if (b.page != page) {
      if (!device.newPage()) throw failure;
      page = b.page;
      if (progress) progress(page);
    }
    const Band& band = *def.band(b.kind);
    const PageNumbers numbers{page, layout.pages};
    if (ReadsDetailRows(b.kind)) {
      // A row whose band the definition lacks (a comparison's) is placed nowhere: passed over.
      while (detail_taken < b.row) {
        details.Next();
        ++detail_taken;
      }
      const Row row = details.Next();
      ++detail_taken;
      if (b.kind != BandKind::Detail) {
        bands.Paint(band, b.top, row, numbers);
        continue;
      }
      std::vector<std::string> path;
      for (const std::string& column : bookmark_columns) path.emplace_back(Trim(row.String(column)));
      if (!path.empty()) bookmarks.Add(path, page, b.top);
      bands.Paint(band, b.top, row, numbers);
    } else if (b.kind == BandKind::Summary) {
      bands.Paint(band, b.top, summary.Next(), numbers);
    } else {
      bands.Paint(band, b.top, header_row, numbers);
    }
  }
  if (!painter.end()) throw failure;
  return {layout.pages, bookmarks.Roots()};
}

}  // namespace

QPageLayout ReportPageLayout(const ReportDefinition& def) {
  return QPageLayout(QPageSize(QSizeF(def.page_width, def.page_height), QPageSize::Millimeter),
                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

int PaintReport(const ReportDefinition& def, DataConnection& header, DataConnection& detail,
                QPagedPaintDevice& device, const std::string& target, const PageProgress& progress,
                const ReportExtras& extras) {
  return PaintPages(def, header, detail, device, target, progress, extras).pages;
}

QString ReportStatusText(Destination destination, int page) {
  const auto format = destination == Destination::File ? ui_text::kReportStatusFile : ui_text::kReportStatusPrint;
  return Q(format).replace("%p", QString::number(page));
}

namespace {
std::string ProgramFolder() { return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(); }
}  // namespace

QString DefaultDefinitionFile() {
  const std::optional<std::string> found = FindDataFile(DefinitionPlaces(ProgramFolder()));
  return found ? QFile::decodeName(found->c_str()) : QString();
}

ReportDefinition ReadDefinitionFile(const std::string& path) {
  // Looked for again: a definition put in place since the dialog opened is found.
  return path.empty() ? ReadDefaultReportDefinition(ProgramFolder()) : ReadReportDefinition(path);
}

int WriteReportPdf(const ReportDefinition& def, DataConnection& header, DataConnection& detail,
                   const std::string& pdf_path, const PageProgress& progress, const ReportExtras& extras) {
  const QString name = QFile::decodeName(pdf_path.c_str());
  auto failure = [&](const QFileDevice& file) {
    return UnableToWrite(pdf_path, file.errorString().toStdString());
  };
  // The finished file is renamed over the chosen name: never over a device, a pipe or a
  // folder that the name stands for.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(pdf_path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw UnableToWrite(pdf_path, ui_text::kNotARegularFile);
  // QSaveFile writes beside the chosen name and renames only on commit; dropped without a
  // commit, it removes its temporary file. The pages go to a file of their own beside it
  // first: the bookmarks are added to it once every page is written.
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) throw failure(file);
  QTemporaryFile pages(QFileInfo(name).dir().filePath(Q(ui_text::kReportPagesFileTemplate)));
  if (!pages.open()) throw failure(pages);
  Painted painted;
  {
    QPdfWriter writer(&pages);
    writer.setCreator(Q(ui_text::kReportPdfCreator));
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(ReportPageLayout(def));
    painted = PaintPages(def, header, detail, writer, pdf_path, progress, extras);
  }
  if (!pages.flush()) throw failure(pages);
  try {
    FinishPdf(QFile::encodeName(pages.fileName()).toStdString(), extras.info, painted.outline, def.page_height);
  } catch (const std::runtime_error& e) {
    throw UnableToWrite(pdf_path, e.what());
  }
  // The finished file into the chosen one, a piece at a time.
  if (!pages.seek(0)) throw failure(pages);
  constexpr qint64 kPiece = 1 << 16;
  while (!pages.atEnd()) {
    const QByteArray piece = pages.read(kPiece);
    if (piece.isEmpty() || file.write(piece) != piece.size()) throw piece.isEmpty() ? failure(pages) : failure(file);
  }
  if (!file.commit()) throw failure(file);
  return painted.pages;
}

}  // namespace kyp::report
