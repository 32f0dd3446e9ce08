#include "ui/report_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "model/tipos.h"
#include "present/measure_context.h"
#include "present/report_summary.h"
#include "present/status_texts.h"
#include "render/qt_text.h"
#include "report/compare_connection.h"
#include "report/report_definition.h"
#include "tables/ui_texts.h"
#include "ui/compare_command.h"
#include "ui/entry_object.h"
#include "ui/error_box.h"
#include "ui/main_window.h"

namespace kyp::report {

namespace tx = ui_text;

namespace {

constexpr QSize kClientSize{614, 202};

// The status window "Report Status": one line naming the page being made.
class StatusWindow : public QDialog {
 public:
  StatusWindow(QWidget* parent, Destination destination) : QDialog(parent), destination_(destination) {
    setObjectName("ReportStatus");
    setWindowTitle(Q(tx::kReportStatusTitle));
    auto* column = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setObjectName("StatusText");
    text_->setMinimumWidth(240);
    column->addWidget(text_);
    show();
    // The report runs on this thread, without the event loop: let the window system show the
    // window before the first page, or it stays unpainted to the end.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() != nullptr && !windowHandle()->isExposed() && waited.elapsed() < 500) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      QThread::msleep(1);
    }
  }
  void Page(int page) {
    text_->setText(ReportStatusText(destination_, page));
    // Paints this line and whatever the closed dialogs uncovered; clicks wait for the end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

 private:
  Destination destination_;
  QLabel* text_ = nullptr;
};

QString PdfFilter() { return Q(tx::kReportPdfName) + " (" + Q(tx::kReportPdfPattern) + ")"; }

}  // namespace

// ---- output set-up ------------------------------------------------------------------------------

std::optional<ReportOutput> AskReportOutput(QWidget* parent) {
  QDialog setup(parent);
  setup.setObjectName("OutputSetup");
  setup.setWindowTitle(Q(tx::kReportSetupTitle));
  setup.setMinimumWidth(280);
  auto* column = new QVBoxLayout(&setup);
  auto* printer = new QRadioButton(Mnemonic(Q(tx::kReportSetupPrinter), 'S'), &setup);
  printer->setObjectName("DestinationPrinter");
  auto* file = new QRadioButton(Mnemonic(Q(tx::kReportSetupFile), 'F'), &setup);
  file->setObjectName("DestinationFile");
  file->setChecked(true);
  auto* preview = new QRadioButton(Mnemonic(Q(tx::kReportSetupPreview), 'p'), &setup);
  preview->setObjectName("DestinationPreview");
  auto* buttons = new QDialogButtonBox(&setup);
  buttons->addButton(Mnemonic(Q(tx::kOkButton), 'A'), QDialogButtonBox::AcceptRole);
  buttons->addButton(Mnemonic(Q(tx::kReportCancelButton), 'n'), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &setup, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &setup, &QDialog::reject);
  column->addWidget(printer);
  column->addWidget(file);
  column->addWidget(preview);
  column->addWidget(buttons);
  if (setup.exec() != QDialog::Accepted) return std::nullopt;

  ReportOutput output;
  if (preview->isChecked()) {
    // The preview asks for a printer itself when the user prints from it.
    output.destination = Destination::Printer;
    output.preview = true;
    output.printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return output;
  }
  if (printer->isChecked()) {
    output.destination = Destination::Printer;
    output.printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(output.printer.get(), parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return output;
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString name = QFileDialog::getSaveFileName(parent, Q(tx::kReportSetupTitle),
                                                    QDir(folder).filePath(Q(tx::kReportDefaultPdfName)), PdfFilter());
  if (name.isEmpty()) return std::nullopt;
  output.file = QFile::encodeName(name).toStdString();
  return output;
}

int PrintReport(const ReportDefinition& def, DataConnection& header, DataConnection& detail, QPrinter& printer,
                const PageProgress& progress, const ReportExtras& extras) {
  printer.setCreator(Q(tx::kReportPdfCreator));
  printer.setDocName(Q(tx::kReportJobTitle));
  // The margins are the definition's to apply; the printer prints on the whole sheet.
  printer.setFullPage(true);
  printer.setPageLayout(ReportPageLayout(def));
  // Printing to a file leaves the printer without a name: the file is what failed then.
  const QString file = printer.outputFileName();
  const std::string target =
      file.isEmpty() ? printer.printerName().toStdString() : QFile::encodeName(file).toStdString();
  return PaintReport(def, header, detail, printer, target, progress, extras);
}

// ---- dialog -------------------------------------------------------------------------------------

TFreport::TFreport(QWidget* parent) : QDialog(parent) {
  setObjectName("Freport");
  setModal(true);
  setFixedSize(kClientSize);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(8, 4, 201, 30);
  // The caption is longer than the list is wide: let it take two lines rather than cut it.
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  LB1 = new QListWidget(this);
  LB1->setObjectName("LB1");
  LB1->setSelectionMode(QAbstractItemView::MultiSelection);
  LB1->setGeometry(8, 36, 201, 113);
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(224, 4, 377, 30);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  // Long lines wrap as they will in the report's header; the lines stay those typed.
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setGeometry(224, 36, 377, 113);
  CrearReport = new QPushButton(this);
  CrearReport->setObjectName("CrearReport");
  CrearReport->setGeometry(224, 162, 100, 28);
  Button1 = new QPushButton(this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(501, 162, 100, 28);
  CBCompare = new QCheckBox(this);
  CBCompare->setObjectName("CBCompare");
  CBCompare->setGeometry(8, 162, 201, 28);
  CBCompare->setChecked(true);
  CBCompare->hide();

  rvDatos.Measures = &MeasureList;
  DefinitionFile = DefaultDefinitionFile();
  SetCaptions();

  connect(Memo1, &QPlainTextEdit::textChanged, this, &TFreport::LimitMemo);
  connect(CrearReport, &QPushButton::clicked, this, &TFreport::CrearReportClick);
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

TFreport::~TFreport() = default;

void TFreport::SetCaptions() {
  setWindowTitle(Q(tx::kReportCaption));
  Label1->setText(Q(tx::kReportLabel1));
  Label2->setText(Q(tx::kReportLabel2));
  CrearReport->setText(Mnemonic(Q(tx::kReportCreateButton), 'C'));
  Button1->setText(Mnemonic(Q(tx::kReportCancelButton), 'n'));
  CBCompare->setText(Mnemonic(Q(tx::kIncludeCompare), 'I'));
}

void TFreport::SetComparison(const VisitComparison* c) {
  comparison_ = c;
  CBCompare->setVisible(c != nullptr);
}

void TFreport::SetDatalogger(Tdatalogger* d) {
  datalogger_ = d;
  if (!d) return;
  LoadGroupChoices();
  Headerdefinition.SetDatalogger(*d);
}

void TFreport::LoadGroupChoices() {
  LB1->setUpdatesEnabled(false);
  LB1->clear();
  if (datalogger_) {
    for (const auto& g : datalogger_->Groups) {
      if (!g->Points->HasAnyMeasurement()) continue;
      auto* item = new QListWidgetItem(Q(g->Name), LB1);
      item->setData(Qt::UserRole, EntryObject(g.get()));
    }
  }
  LB1->setUpdatesEnabled(true);
  rvDatos.RowCursor = 0;
}

void TFreport::CollectSelected() {
  for (int i = 0; i < LB1->count(); ++i) {
    const QListWidgetItem* item = LB1->item(i);
    if (!item->isSelected()) continue;
    const auto* g = static_cast<const TGrupo*>(ObjectOfEntry(item->data(Qt::UserRole)));
    g->Points->CollectMeasurements(MeasureList);
  }
}

void TFreport::LimitMemo() {
  const QString text = Memo1->toPlainText();
  if (text.size() <= kMemoMaxLength) return;
  // A paste may overshoot: keep the first 640 characters, as a length-limited edit does.
  const QSignalBlocker block(Memo1);
  Memo1->setPlainText(text.left(kMemoMaxLength));
  Memo1->moveCursor(QTextCursor::End);
}

void TFreport::CrearReportClick() {
  if (LB1->selectedItems().isEmpty()) {
    // Said, so that the click is not taken for one that did nothing; the dialog stays.
    const QString text = Q(LB1->count() > 0 ? tx::kReportNoGroupSelected : tx::kReportNoGroupToReport);
    if (ShowNotice) {
      ShowNotice(text);
    } else {
      QMessageBox::information(this, windowTitle(), text);
    }
    return;
  }
  try {
    const ReportDefinition def = ReadDefinitionFile(QFile::encodeName(DefinitionFile).toStdString());
    const std::optional<ReportOutput> output = AskOutput ? AskOutput(this) : std::nullopt;
    if (!output) return;
    if (!RunReport(def, *output)) return;
  } catch (const std::exception& e) {
    if (ShowError) {
      ShowError(e);
    } else {
      QMessageBox::critical(this, windowTitle(), Q(e.what()));
    }
    return;
  }
  accept();
}

bool TFreport::RunReport(const ReportDefinition& def, const ReportOutput& output) {
  // Every run starts afresh, so that a run after a failed one reports the same rows, once.
  MeasureList.clear();
  CollectSelected();
  rvDatos.RowCursor = 0;
  Headerdefinition.HeaderRowCursor = 0;
  Headerdefinition.Lines = MemoLines(Memo1->toPlainText().toStdString());
  Headerdefinition.SetCreated(QDateTime::currentDateTime());
  rvDatos.Context = nullptr;
  Summary.Rows.clear();
  Summary.RowCursor = 0;
  if (Context != nullptr) {
    run_context_.emplace(LocaleContext(*Context));
    rvDatos.Context = &*run_context_;
    Headerdefinition.SetLimits(MeasureList, *run_context_);
    Summary.SetMeasures(MeasureList, *run_context_);
  }
  Headerdefinition.FailCount = FailCountText(Summary.Rows);
  ReportExtras extras{&Summary, {}};
  if (datalogger_ != nullptr) extras.info = ReportPdfInfo(*datalogger_, MeasureList);

  if (output.preview) {
    Preview(def, *output.printer, extras);
    return false;
  }
  StatusWindow status(this, output.destination);
  auto progress = [&status](int page) { status.Page(page); };
  std::optional<CompareConnection> compared;
  DataConnection& detail = Details(compared);
  if (output.destination == Destination::Printer) {
    PrintReport(def, Headerdefinition, detail, *output.printer, progress, extras);
  } else {
    WriteReportPdf(def, Headerdefinition, detail, output.file, progress, extras);
    WrittenFile = QFile::decodeName(QByteArray::fromStdString(output.file));
  }
  return true;
}

DataConnection& TFreport::Details(std::optional<CompareConnection>& compared) {
  if (comparison_ == nullptr || !CBCompare->isChecked()) return rvDatos;
  return compared.emplace(rvDatos, *comparison_);
}

void TFreport::Preview(const ReportDefinition& def, QPrinter& printer, const ReportExtras& extras) {
  QPrintPreviewDialog preview(&printer, this);
  preview.setObjectName("ReportPreview");
  // The preview paints the pages again whenever it is asked to (and when the user prints from
  // it): every time from the first row. A failure cannot leave Qt's signal; it is shown once
  // the preview is closed.
  std::exception_ptr failure;
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
    rvDatos.RowCursor = 0;
    Headerdefinition.HeaderRowCursor = 0;
    Summary.RowCursor = 0;
    try {
      std::optional<CompareConnection> compared;
      PrintReport(def, Headerdefinition, Details(compared), *target, {}, extras);
    } catch (...) {
      failure = std::current_exception();
    }
  });
  if (ShowPreview) {
    ShowPreview(preview);
  } else {
    preview.exec();
  }
  if (failure) std::rethrow_exception(failure);
}

void ShowReport(TForm1& form) {
  TFreport dialog(&form);
  dialog.SetDatalogger(form.Datalogger.get());
  dialog.Context = form.Context.get();
  if (form.Compare != nullptr) dialog.SetComparison(form.Compare->Comparison());
  dialog.ShowError = [](const std::exception& e) { ShowException(e); };
  dialog.exec();
  if (!dialog.WrittenFile.isEmpty()) form.ShowStatus(Q(SavedFileText(dialog.WrittenFile.toStdString())));
}

}  // namespace kyp::report
