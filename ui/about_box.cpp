#include "ui/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/images.h"
#include "ui/version_info.h"

namespace kyp {
TAboutBox::TAboutBox(QWidget* parent, const std::string& program_path) : QDialog(parent) {
  setObjectName("AboutBox");
  setFixedSize(287, 241);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setGeometry(4, 4, 279, 200);

  ProductName = new QLabel(this);
  ProductName->setObjectName("ProductName");
  QFont title("Arial");
  title.setPixelSize(19);
  title.setBold(true);
  ProductName->setFont(title);
  ProductName->setStyleSheet("color: red");

  ProgramIcon = new QLabel(this);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(43, 40, 200, 101);
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(DrawMeterPicture(200, 101));

  Version = new QLabel(this);
  Version->setObjectName("Version");
  Version->move(8, 152);
  Copyright = new QLabel(this);
  Copyright->setObjectName("Copyright");
  Copyright->move(8, 168);

  OKButton = new QPushButton(this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(106, 212, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  OKButton->setText(Q(ui_text::kOkButton));
  setWindowTitle(Q(ui_text::kAboutTitle));
  ProductName->setText(Q(ui_text::kAboutProductName));
  ProductName->adjustSize();
  ProductName->move((frameGeometry().width() - ProductName->width()) / 2, 8);
  const std::string path = program_path.empty() ? RunningProgramPath() : program_path;
  Version->setText(QString::asprintf(std::string(ui_text::kVersionFormat).c_str(), std::string(ui_text::kVersionLabel).c_str(),
                                     VersionText(path).c_str()));
  Version->adjustSize();
  Copyright->setText(Q(ui_text::kCopyright));
  Copyright->adjustSize();
}

}  // namespace kyp
