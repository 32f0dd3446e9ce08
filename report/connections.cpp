#include "report/connections.h"

#include <QPainter>

#include "model/tipos.h"
#include "present/chart.h"
#include "present/limits.h"
#include "present/measure_context.h"
#include "present/picture.h"
#include "present/report_lines.h"
#include "present/report_marks.h"
#include "render/drawing.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"

namespace kyp::report {

namespace tx = ui_text;

namespace {

ColumnDef StringColumn(std::string_view name, int width, std::string_view description = {}) {
  return {std::string(name), ColumnType::String, width, std::string(name), std::string(description)};
}

// The widths of the 17 text-line columns, in order.
constexpr int kMeasureTextWidths[kMeasureLineCount] = {41, 31, 41, 51, 41, 41, 50, 41, 41,
                                                       41, 41, 41, 41, 41, 41, 41, 41};
static_assert(tx::kMeasureTextColumns.size() == kMeasureLineCount);

}  // namespace

QImage WhiteImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

namespace {

QImage ShownPictureImage(const ShownPicture& shown, QSize size) {
  QImage image = WhiteImage(size);
  QPainter painter(&image);
  if (shown.Unreadable) {
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, Q(tx::kPictureUnreadable));
  } else if (!shown.Picture.Empty()) {
    const PictureRect box = FillPicture(shown.Picture.Width, shown.Picture.Height, size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(box.X, box.Y, box.Width, box.Height), render::ToImage(shown.Picture));
  }
  painter.end();
  return image;
}

}  // namespace

QImage PictureImage(const Tmedida& m, QSize size) {
  return ShownPictureImage(LoadShownPictureForBox(m.PicturePath, size.width(), size.height()), size);
}

DrawingPtr PictureGraphic(const Tmedida& m) {
  // Decoded at the scale it prints at: a meter's 640 x 480 at half size.
  const ShownPicture shown =
      LoadShownPictureForBox(m.PicturePath, kPictureImageSize.width(), kPictureImageSize.height());
  if (shown.Picture.Empty() && !shown.Unreadable) return nullptr;
  return std::make_shared<const render::Drawing>(
      render::Drawing{ShownPictureImage(shown, kPictureImageSize), QSizeF(kPictureImageSize)});
}

DrawingPtr SpectrumGraphic(const Tmedida& m, const TListaOscLocalFI& oscillators) {
  if (!m.HasSpectrum()) return nullptr;
  Chart chart = SpectrumChart(BuildSpectrum(m, oscillators), tx::kReportChart1Title);
  return std::make_shared<const render::Drawing>(render::ChartDrawing(std::move(chart), kSpectrumImageSize));
}

DrawingPtr SyncLineGraphic(const Tmedida& m) {
  if (!m.HasSyncLine()) return nullptr;
  Chart chart = SyncLineChart(BuildSyncLine(m.VideoHeader, m.VideoData), tx::kReportChart2Title);
  return std::make_shared<const render::Drawing>(render::ChartDrawing(std::move(chart), kSyncLineImageSize));
}

std::string HeaderText(std::string_view label, std::string_view text) {
  // kReportHeaderFormat filled by hand: printf would cut a text at a NUL byte.
  constexpr std::string_view format = tx::kReportHeaderFormat;
  constexpr std::size_t label_at = format.find("%s");
  constexpr std::size_t text_at = format.find("%s", label_at + 2);
  static_assert(text_at != std::string_view::npos, "kReportHeaderFormat holds the label's %s, then the text's");
  std::string out(format.substr(0, label_at));
  out.append(label).append(format.substr(label_at + 2, text_at - label_at - 2)).append(text);
  return out.append(format.substr(text_at + 2));
}

std::vector<std::string> MemoLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// ---- header -------------------------------------------------------------------------------------

void HeaderConnection::SetDatalogger(const Tdatalogger& d) {
  KYPname = HeaderText(tx::kReportModelLabel, d.Model);
  KYPSerial = HeaderText(tx::kReportSerialLabel, d.SerialNumber);
}

Verdict HeaderConnection::SetLimits(const MeasureItems& measures, const MeasureContext& context) {
  Conclusion.clear();
  ConclusionColor.clear();
  LimitSetName.clear();
  if (context.Limits == nullptr) return Verdict::Unjudged;
  const Verdict conclusion = ReportConclusion(measures, context);
  if (conclusion != Verdict::Unjudged) Conclusion = HeaderText(tx::kReportConclusionLabel, VerdictText(conclusion));
  ConclusionColor = VerdictColor(conclusion);
  LimitSetName = HeaderText(tx::kReportLimitSetLabel, context.Limits->Name);
  return conclusion;
}

void HeaderConnection::SetCreated(const QDateTime& when) {
  Created = HeaderText(tx::kReportCreatedLabel, when.toString(Q(tx::kReportCreatedFormat)).toStdString());
}

std::vector<ColumnDef> HeaderConnection::Columns() {
  std::vector<ColumnDef> columns = {StringColumn(tx::kHeaderColumns[0], 80, tx::kHeaderModelDescription),
                                    StringColumn(tx::kHeaderColumns[1], 80, tx::kHeaderSerialDescription)};
  for (int i = 1; i <= kHeaderLineCount; ++i)
    columns.push_back(StringColumn(std::string(tx::kHeaderLinePrefix) + std::to_string(i), 80));
  columns.push_back(StringColumn(tx::kHeaderConclusionColumn, 80, tx::kHeaderConclusionDescription));
  columns.push_back(StringColumn(tx::kHeaderLimitSetColumn, 80, tx::kHeaderLimitSetDescription));
  columns.push_back(StringColumn(tx::kHeaderAllLinesColumn, 640, tx::kHeaderAllLinesDescription));
  columns.push_back(StringColumn(tx::kHeaderCreatedColumn, 80, tx::kHeaderCreatedDescription));
  columns.push_back(StringColumn(tx::kHeaderFailCountColumn, 80, tx::kHeaderFailCountDescription));
  columns.push_back(StringColumn(tx::kHeaderConclusionColorColumn, 7, tx::kColorColumnDescription));
  return columns;
}

void HeaderConnection::GetRow(RowWriter& row) {
  row.WriteString(KYPname);
  row.WriteString(KYPSerial);
  for (std::size_t i = 0; i < kHeaderLineCount; ++i) row.WriteString(i < Lines.size() ? Lines[i] : std::string());
  row.WriteString(Conclusion);
  row.WriteString(LimitSetName);
  std::string all;
  for (std::size_t i = 0; i < kHeaderLineCount && i < Lines.size(); ++i) all += (i > 0 ? "\n" : "") + Lines[i];
  row.WriteString(std::move(all));
  row.WriteString(Created);
  row.WriteString(FailCount);
  row.WriteString(ConclusionColor);
  ++HeaderRowCursor;
}

// ---- measurements -------------------------------------------------------------------------------

std::vector<ColumnDef> MeasureConnection::Columns() {
  std::vector<ColumnDef> columns;
  for (int i = 0; i < kMeasureLineCount; ++i)
    columns.push_back(StringColumn(tx::kMeasureTextColumns[static_cast<std::size_t>(i)], kMeasureTextWidths[i]));
  for (auto [name, description] : {std::pair{tx::kPictureColumn, tx::kPictureColumnDescription},
                                   std::pair{tx::kSpectrumColumn, tx::kSpectrumColumnDescription},
                                   std::pair{tx::kSyncLineColumn, tx::kSyncLineColumnDescription}})
    columns.push_back({std::string(name), ColumnType::Graphic, 50, std::string(tx::kImageColumnDisplayName),
                       std::string(description)});
  for (int i = 1; i <= kMeasureLineCount; ++i)
    columns.push_back(StringColumn(std::string(tx::kMeasureMarkPrefix) + std::to_string(i), 2,
                                   tx::kMeasureMarkDescription));
  columns.push_back(StringColumn(tx::kMeasureVerdictColumn, 4, tx::kMeasureVerdictDescription));
  columns.push_back(StringColumn(tx::kMeasureVerdictColorColumn, 7, tx::kColorColumnDescription));
  columns.push_back(StringColumn(tx::kMeasureGroupNameColumn, 23, tx::kMeasureGroupNameDescription));
  columns.push_back(StringColumn(tx::kMeasurePointNameColumn, 41, tx::kMeasurePointNameDescription));
  return columns;
}

int MeasureConnection::RowCount() const { return Measures ? static_cast<int>(Measures->size()) : 0; }

bool MeasureConnection::Eof() { return RowCursor >= RowCount(); }

std::optional<std::size_t> MeasureConnection::RowsLeft() {
  const int count = Measures ? static_cast<int>(Measures->size()) : 0;
  return static_cast<std::size_t>(std::max(0, count - std::max(RowCursor, 0)));
}

void MeasureConnection::GetRow(RowWriter& row) {
  WriteRow(RowCursor, row);
  ++RowCursor;
}

void MeasureConnection::WriteRow(int index, RowWriter& row) const {
  if (index >= 0 && index < RowCount()) {
    const Tmedida& m = *(*Measures)[static_cast<std::size_t>(index)].second;
    const ValueRows rows = MeasureValueRows(m, *Context, RowOrder::Report);
    for (std::string& line : BuildMeasureLines(rows)) row.WriteString(std::move(line));
    row.WriteGraphic(PictureGraphic(m));
    row.WriteGraphic(SpectrumGraphic(m, Context->Oscillators));
    row.WriteGraphic(SyncLineGraphic(m));
    const MeasureJudgement judgement =
        Context->Limits != nullptr ? JudgeMeasurement(m, rows, *Context->Limits) : MeasureJudgement{};
    for (std::string& mark : LineMarks(rows, judgement)) row.WriteString(std::move(mark));
    row.WriteString(std::string(VerdictText(judgement.Result)));
    row.WriteString(std::string(VerdictColor(judgement.Result)));
    const TGrupo* group = m.GetGroup();
    const auto* point = dynamic_cast<const TPuntodemedida*>(m.Owner);
    row.WriteString(group != nullptr ? group->Name : std::string());
    row.WriteString(point != nullptr ? point->Name : std::string());
  }
}

PdfInfo ReportPdfInfo(const Tdatalogger& d, const MeasureItems& measures) {
  PdfInfo info{std::string(tx::kReportPdfTitle) + d.SerialNumber, {}};
  const TGrupo* last = nullptr;
  for (const auto& [name, m] : measures) {
    const TGrupo* group = m->GetGroup();
    if (group == nullptr || group == last) continue;
    if (last != nullptr) info.subject += tx::kReportPdfSubjectSeparator;
    info.subject += group->Name;
    last = group;
  }
  return info;
}

// ---- summary ------------------------------------------------------------------------------------

void SummaryConnection::SetMeasures(const MeasureItems& measures, const MeasureContext& context) {
  Rows = ReportSummaryRows(measures, context);
  RowCursor = 0;
}

std::vector<ColumnDef> SummaryConnection::Columns() {
  std::vector<ColumnDef> columns;
  for (const auto& [name, width] : tx::kSummaryColumns) columns.push_back(StringColumn(name, width));
  columns.push_back(StringColumn(tx::kSummaryColorColumn, 7, tx::kColorColumnDescription));
  columns.push_back(StringColumn(tx::kSummaryVerdictColorColumn, 7, tx::kColorColumnDescription));
  return columns;
}

void SummaryConnection::GetRow(RowWriter& row) {
  if (RowCursor < Rows.size()) {
    const SummaryRow& r = Rows[RowCursor];
    for (const std::string* text : {&r.Group, &r.Point, &r.Measurement, &r.Type, &r.Frequency, &r.Channel,
                                    &r.Level, &r.Quality})
      row.WriteString(*text);
    row.WriteString(std::string(VerdictText(r.Result)));
    row.WriteString(std::string(r.Result == Verdict::Fail ? VerdictColor(r.Result) : std::string_view()));
    row.WriteString(std::string(VerdictColor(r.Result)));
  }
  ++RowCursor;
}

}  // namespace kyp::report
