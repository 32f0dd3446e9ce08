#pragma once
// The report dialog: the user picks groups and types a few header lines; "Creare" reads the
// report definition, asks where the report goes and runs the report engine over the two
// connections, into a PDF file or onto a printer (printing needs the widgets' toolkit, so it
// lives here and not in report/).
#include <QDialog>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "present/measure_context.h"
#include "report/compare_connection.h"
#include "report/connections.h"
#include "report/report_engine.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPrintPreviewDialog;
class QPrinter;
class QPushButton;

namespace kyp {
class Tdatalogger;
class TForm1;
struct VisitComparison;
}  // namespace kyp

namespace kyp::report {

inline constexpr int kMemoMaxLength = 640;

// Where the report goes, as the output set-up dialog chose it.
struct ReportOutput {
  Destination destination = Destination::File;
  std::string file;                   // File: the PDF's name
  std::shared_ptr<QPrinter> printer;  // Printer: set up by the print dialog
  bool preview = false;               // Printer: shown in the print preview, printed from there
};
// The output set-up dialog "Opzioni di uscita", then the print dialog or the file dialog;
// none when the user cancels.
std::optional<ReportOutput> AskReportOutput(QWidget* parent);

// Prints the report on a printer the caller has set up (printer, copies, collation, duplex).
int PrintReport(const ReportDefinition& def, DataConnection& header, DataConnection& detail, QPrinter& printer,
                const PageProgress& progress = {}, const ReportExtras& extras = {});

class TFreport : public QDialog {
  Q_OBJECT

 public:
  explicit TFreport(QWidget* parent = nullptr);
  ~TFreport() override;

  // Borrowed from the main window. Setting the datalogger fills the group list.
  void SetDatalogger(Tdatalogger* d);
  Tdatalogger* Datalogger() const { return datalogger_; }

  void SetCaptions();
  // One item per group holding a measurement, in the datalogger's order.
  void LoadGroupChoices();
  // The comparison open in the window (borrowed), or none: "Includi confronto" is shown only
  // with one, and checked prints each group's comparison after its measurements.
  void SetComparison(const VisitComparison* c);
  // Appends the measurements of the selected groups, in list order, to MeasureList.
  void CollectSelected();
  // Runs the report and closes the dialog; a failure is shown and the dialog stays open, as it
  // does after a preview.
  void CrearReportClick();

  // DefaultDefinitionFile() unless set; empty: none was found, looked for again at each run.
  QString DefinitionFile;
  // Borrowed from the main window: the tables, the set the report judges by (none judges
  // nothing) and the locale's decimal separator. The report needs it.
  const MeasureContext* Context = nullptr;
  MeasureItems MeasureList;
  HeaderConnection Headerdefinition;
  MeasureConnection rvDatos;
  SummaryConnection Summary;

  // Seams: where the report goes, how a failure is shown, and how the preview is shown (modal
  // until the user closes it).
  std::function<std::optional<ReportOutput>(QWidget*)> AskOutput = AskReportOutput;
  std::function<void(const std::exception&)> ShowError;
  std::function<void(QPrintPreviewDialog&)> ShowPreview;
  // How "Creare" with no group selected says so; none: a message box.
  std::function<void(const QString&)> ShowNotice;
  // The PDF the last run wrote; empty when it printed or wrote none.
  QString WrittenFile;

  QLabel* Label1 = nullptr;
  QListWidget* LB1 = nullptr;
  QLabel* Label2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* CrearReport = nullptr;
  QPushButton* Button1 = nullptr;
  QCheckBox* CBCompare = nullptr;

 private:
  // False when the report was only previewed.
  bool RunReport(const ReportDefinition& def, const ReportOutput& output);
  void Preview(const ReportDefinition& def, QPrinter& printer, const ReportExtras& extras);
  // The rows the report's detail bands read: rvDatos, or with "Includi confronto" rvDatos with
  // each group's comparison after it, made in compared.
  DataConnection& Details(std::optional<CompareConnection>& compared);
  void LimitMemo();

  Tdatalogger* datalogger_ = nullptr;
  const VisitComparison* comparison_ = nullptr;
  // Context with the locale's separator of the last run, which rvDatos reads.
  std::optional<MeasureContext> run_context_;
};

// The main window's report command: the dialog, shown modally with the window's datalogger
// and tables.
void ShowReport(TForm1& form);

}  // namespace kyp::report
