#include "ui/export_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "files/paths.h"
#include "files/text.h"
#include "model/tipos.h"
#include "present/data_table.h"
#include "report/data_export.h"
#include "tables/ui_texts.h"
#include "ui/named_controls.h"
#include "render/qt_text.h"
#include "ui/widgets.h"

namespace kyp {

namespace tx = ui_text;

namespace {

constexpr std::string_view kExtensions[] = {".xlsx", ".csv"};

std::string_view ExtensionFor(ExportFormat format) { return kExtensions[static_cast<int>(format)]; }

QString Filter(ExportFormat format) {
  return Q(format == ExportFormat::Workbook ? tx::kExportXlsxFilter : tx::kExportCsvFilter);
}

QString GroupChoiceText(const TGrupo& g) { return Q(tx::kExportGroupChoice).replace("%s", Q(DecodeText(g.Name))); }

}  // namespace

std::string WithExtension(const std::string& path, ExportFormat format) {
  const std::string_view wanted = ExtensionFor(format);
  if (EqualsIgnoreCase(ExtensionOf(path), wanted)) return path;
  return path + std::string(wanted);
}

TFexport::TFexport(const TGrupo* group, QWidget* parent) : QDialog(parent), group_(group) {
  setObjectName("Fexport");
  setModal(true);
  setWindowTitle(Q(tx::kExportTitle));
  auto* column = new QVBoxLayout(this);

  QStringList groups;
  if (group_ != nullptr) groups << GroupChoiceText(*group_);
  groups << Q(tx::kExportAllGroups);
  RGExportGroups = new TRadioGroup(groups, 1, this);
  RGExportGroups->setObjectName("RGExportGroups");
  RGExportGroups->setTitle(Q(tx::kExportGroups));
  RGExportGroups->SetItemIndex(0);
  column->addWidget(RGExportGroups);

  auto* form = new QFormLayout;
  CBExportFormat = NewList(this, "CBExportFormat");
  CBExportFormat->addItems({Filter(ExportFormat::Workbook), Filter(ExportFormat::Csv)});
  form->addRow(Q(tx::kExportFormat), CBExportFormat);
  auto* file_row = new QHBoxLayout;
  EExportFile = new QLineEdit(this);
  EExportFile->setObjectName("EExportFile");
  EExportFile->setMinimumWidth(320);
  BExportBrowse = new QToolButton(this);
  BExportBrowse->setObjectName("BExportBrowse");
  BExportBrowse->setText(Q(tx::kExportBrowse));
  file_row->addWidget(EExportFile, 1);
  file_row->addWidget(BExportBrowse);
  form->addRow(Q(tx::kExportFile), file_row);
  column->addLayout(form);

  auto* buttons = new QDialogButtonBox(this);
  BExport = buttons->addButton(Q(tx::kExportButton), QDialogButtonBox::AcceptRole);
  BExport->setObjectName("BExport");
  BCancel = buttons->addButton(Q(tx::kExportCancelButton), QDialogButtonBox::RejectRole);
  BCancel->setObjectName("BCancel");
  column->addWidget(buttons);

  // Nothing to write to until a name is there.
  BExport->setEnabled(false);
  connect(EExportFile, &QLineEdit::textChanged, this,
          [this](const QString& text) { BExport->setEnabled(!text.trimmed().isEmpty()); });
  connect(BExportBrowse, &QToolButton::clicked, this, [this] { BExportBrowseClick(); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ExportChoice TFexport::Choice() const {
  ExportChoice choice;
  // The first entry is the group's when there is one.
  choice.Group = group_ != nullptr && RGExportGroups->ItemIndex() == 0 ? group_ : nullptr;
  choice.Format = CBExportFormat->currentIndex() == 1 ? ExportFormat::Csv : ExportFormat::Workbook;
  choice.Path = WithExtension(QFile::encodeName(EExportFile->text().trimmed()).toStdString(), choice.Format);
  return choice;
}

void TFexport::BExportBrowseClick() {
  const QString filters = Filter(ExportFormat::Workbook) + ";;" + Filter(ExportFormat::Csv);
  QString filter = CBExportFormat->currentText();
  const QString start = EExportFile->text().isEmpty() ? QDir::homePath() : EExportFile->text();
  const QString name = QFileDialog::getSaveFileName(this, Q(tx::kExportTitle), start, filters, &filter);
  if (name.isEmpty()) return;
  CBExportFormat->setCurrentIndex(filter == Filter(ExportFormat::Csv) ? 1 : 0);
  EExportFile->setText(name);
}

void ExportMeasurements(const Tdatalogger& d, const MeasureContext& context, const ExportChoice& choice) {
  // The locale's separator, as on screen: the file is for this user's spreadsheet.
  const MeasureContext local = LocaleContext(context);
  const DataTable table = BuildDataTable(d, local, choice.Group);
  if (choice.Format == ExportFormat::Workbook) {
    WriteWorkbook(choice.Path, d, table, local);
  } else {
    WriteDataCsvFile(choice.Path, table, local.Decimal, true);
  }
}

void RunExportCommand(QMainWindow& window, const Tdatalogger& d, const MeasureContext& context, const TGrupo* group) {
  TFexport dialog(group, &window);
  if (dialog.exec() != QDialog::Accepted) return;
  const ExportChoice choice = dialog.Choice();
  ExportMeasurements(d, context, choice);
  QStatusBar* bar = window.statusBar();
  bar->setObjectName("StatusBar1");
  bar->showMessage(Q(tx::kExportWritten).replace("%s", QFile::decodeName(choice.Path.c_str())));
}

}  // namespace kyp
