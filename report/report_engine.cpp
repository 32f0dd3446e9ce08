#include "report/report_engine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <filesystem>
#include <optional>
#include <system_error>

#include "files/config_paths.h"
#include "render/drawing.h"
#include "render/qt_text.h"
#include "report/band_layout.h"
#include "report/row_pipeline.h"
#include "tables/ui_texts.h"

namespace kyp::report {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kPdfResolution = 300;
// Enough to cover one slow row without holding more than a few pages' worth.
constexpr int kRowsAheadPerWorker = 4;

Qt::Alignment AlignmentOf(Align align) {
  switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: break;
  }
  return Qt::AlignRight;
}

class BandPainter {
 public:
  BandPainter(QPainter& painter, const ReportDefinition& def, double dots_per_mm)
      : painter_(painter), def_(def), scale_(dots_per_mm) {}

  void Paint(const Band& band, double top, const Row& row, int page) {
    for (const BandItem& item : band.items) {
      const QRectF box((def_.margin_left + item.x) * scale_, (top + item.y) * scale_, item.width * scale_,
                       item.height * scale_);
      switch (item.kind) {
        case ItemKind::Field: DrawText(item, box, Q(row.String(item.column))); break;
        case ItemKind::Text: DrawText(item, box, Q(item.text)); break;
        case ItemKind::PageNumber: DrawText(item, box, Q(item.text).replace("%p", QString::number(page))); break;
        case ItemKind::Image: DrawGraphic(box, row.Graphic(item.column)); break;
      }
    }
  }

 private:
  void DrawText(const BandItem& item, const QRectF& box, const QString& text) {
    QFont font = def_.font_family.empty() ? QFont() : QFont(Q(def_.font_family));
    font.setPointSizeF(item.font_size);
    font.setBold(item.bold);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(box, AlignmentOf(item.align) | Qt::AlignVCenter | Qt::TextSingleLine, text);
  }

  // No drawing leaves the box white.
  void DrawGraphic(const QRectF& box, const render::Drawing* drawing) {
    if (drawing != nullptr) render::PaintDrawing(painter_, box, *drawing);
  }

  QPainter& painter_;
  const ReportDefinition& def_;
  double scale_;
};

}  // namespace

QPageLayout ReportPageLayout(const ReportDefinition& def) {
  return QPageLayout(QPageSize(QSizeF(def.page_width, def.page_height), QPageSize::Millimeter),
                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

int PaintReport(const ReportDefinition& def, DataConnection& header, DataConnection& detail,
                QPagedPaintDevice& device, const std::string& target, const PageProgress& progress) {
  const std::vector<ColumnDef> header_columns = header.Columns();
  const std::vector<ColumnDef> detail_columns = detail.Columns();
  CheckColumns(def, header_columns, detail_columns);
  const Row header_row = header.Eof() ? Row() : ReadRow(header, header_columns);

  const IoError failure = UnableToWrite(target);
  QPainter painter;
  if (!painter.begin(&device)) throw failure;
  BandPainter bands(painter, def, device.logicalDpiY() / kMillimetresPerInch);
  BandPlacer placer(def);
  if (progress) progress(1);

  // Paints what the placer returned; a band on a later page first turns the page.
  int page = 1;
  auto place = [&](const std::vector<PlacedBand>& placed, const Row& detail_row) {
    for (const PlacedBand& b : placed) {
      if (b.page != page) {
        if (!device.newPage()) throw failure;
        page = b.page;
        if (progress) progress(page);
      }
      bands.Paint(*def.band(b.kind), b.top, b.kind == BandKind::Detail ? detail_row : header_row, page);
    }
  };
  place(placer.Start(), Row());
  // The rows' pictures and charts are made ahead on other threads; the pages stay in order here.
  const int workers = DefaultRowWorkers();
  RowPipeline rows(detail, detail_columns, workers, kRowsAheadPerWorker * workers);
  while (!rows.Done()) place(placer.NextDetail(), rows.Next());
  place(placer.Finish(), Row());
  if (!painter.end()) throw failure;
  return page;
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
                   const std::string& pdf_path, const PageProgress& progress) {
  const QString name = QFile::decodeName(pdf_path.c_str());
  auto failure = [&](const QSaveFile& file) {
    return UnableToWrite(pdf_path, file.errorString().toStdString());
  };
  // The finished file is renamed over the chosen name: never over a device, a pipe or a
  // folder that the name stands for.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(pdf_path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw UnableToWrite(pdf_path, ui_text::kNotARegularFile);
  // QSaveFile writes beside the chosen name and renames only on commit; dropped without a
  // commit, it removes its temporary file.
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) throw failure(file);
  int pages = 0;
  {
    QPdfWriter writer(&file);
    writer.setCreator(Q(ui_text::kReportPdfCreator));
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(ReportPageLayout(def));
    pages = PaintReport(def, header, detail, writer, pdf_path, progress);
  }
  if (!file.commit()) throw failure(file);
  return pages;
}

}  // namespace kyp::report
