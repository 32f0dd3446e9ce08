#pragma once
// The about box: product name, picture, version and copyright line.
#include <QDialog>

class QLabel;
class QPushButton;

namespace kyp {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // program_path: the file whose version is shown; empty for the running program.
  explicit TAboutBox(QWidget* parent = nullptr, const std::string& program_path = std::string());

  QLabel* ProductName = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QPushButton* OKButton = nullptr;
};

}  // namespace kyp
