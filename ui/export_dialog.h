#pragma once
// Archivio → "Esporta…": the measurements of the group selected in the group list, or of every
// group, written as an Excel workbook or a CSV file by the writers kyp-export uses.
#include <QDialog>
#include <QString>

#include <string>

class QComboBox;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QToolButton;

namespace kyp {

class TGrupo;
class TRadioGroup;
class Tdatalogger;
struct MeasureContext;

enum class ExportFormat { Workbook, Csv };

struct ExportChoice {
  const TGrupo* Group = nullptr;  // none: every group
  ExportFormat Format = ExportFormat::Workbook;
  std::string Path;               // ends with the format's extension
};

// The file name with the format's extension, added when it has another or none.
std::string WithExtension(const std::string& path, ExportFormat format);

class TFexport : public QDialog {
 public:
  // group: the group selected in the group list; none offers every group only.
  TFexport(const TGrupo* group, QWidget* parent = nullptr);

  // What the user chose; the path as typed, with the format's extension.
  ExportChoice Choice() const;
  // The save dialog for the file name; the filter chosen there sets the format.
  void BExportBrowseClick();

  TRadioGroup* RGExportGroups = nullptr;  // the group (when there is one), every group
  QComboBox* CBExportFormat = nullptr;    // "Cartella di lavoro Excel (*.xlsx)", "CSV (*.csv)"
  QLineEdit* EExportFile = nullptr;
  QToolButton* BExportBrowse = nullptr;
  QPushButton* BExport = nullptr;
  QPushButton* BCancel = nullptr;

 private:
  const TGrupo* group_;
};

// Writes what choice names: a workbook, or a CSV with the locale's decimal separator and a
// byte-order mark (spreadsheets read it as UTF-8 then). Throws IoError naming the file.
void ExportMeasurements(const Tdatalogger& d, const MeasureContext& context, const ExportChoice& choice);

// The command: the dialog, then the file; the window's status bar names the file written.
// Throws what ExportMeasurements throws.
void RunExportCommand(QMainWindow& window, const Tdatalogger& d, const MeasureContext& context, const TGrupo* group);

}  // namespace kyp
