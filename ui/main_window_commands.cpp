// The window's commands: the actions with their keys, the menu, the tool bar and the keys of
// the tabs.
#include "ui/main_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>

#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/error_box.h"
#include "ui/images.h"
#include "ui/named_controls.h"

namespace kyp {

namespace tx = ui_text;

void TForm1::CreateActions() {
  auto make = [this](const char* name, CommandIcon* icon) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    if (icon != nullptr) a->setIcon(DrawCommandIcon(*icon));
    return a;
  };
  CommandIcon import = CommandIcon::Import, print = CommandIcon::Print, exit = CommandIcon::Exit;
  AImport1 = make("AImport1", &import);
  Aprint = make("Aprint", &print);
  FilePrintSetup1 = make("FilePrintSetup1", nullptr);
  ALimiti1 = make("ALimiti1", nullptr);
  AEsporta1 = make("AEsporta1", nullptr);
  AEsporta1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  // Data to export exactly when there is a report to make.
  connect(Aprint, &QAction::enabledChanged, AEsporta1, &QAction::setEnabled);
  connect(AEsporta1, &QAction::triggered, this, [this] { RunGuarded([this] { AEsporta1Execute(); }); });
  FileExit1 = make("FileExit1", &exit);
  About1 = make("About1", nullptr);
  connect(AImport1, &QAction::triggered, this, [this] { RunGuarded([this] { AImport1Execute(); }); });
  connect(Aprint, &QAction::triggered, this, [this] { RunGuarded([this] { AprintExecute(); }); });
  connect(FilePrintSetup1, &QAction::triggered, this, [this] { RunGuarded([this] { FilePrintSetup1Execute(); }); });
  connect(ALimiti1, &QAction::triggered, this, [this] { RunGuarded([this] { ALimiti1Execute(); }); });
  connect(FileExit1, &QAction::triggered, this, [this] { close(); });
  connect(About1, &QAction::triggered, this, [this] { RunGuarded([this] { About1Execute(); }); });
  AImport1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Aprint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  ALimiti1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  FileExit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  About1->setShortcut(QKeySequence(Qt::Key_F1));
}

void TForm1::CreatePageShortcuts() {
  // Ctrl+1 ... Ctrl+4: the tabs in their order.
  for (int i = 0; i < PageControl1->count(); ++i) {
    auto* go = new QAction(this);
    go->setObjectName(QStringLiteral("APage%1").arg(i + 1));
    go->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
    connect(go, &QAction::triggered, this, [this, i] { PageControl1->setCurrentIndex(i); });
    addAction(go);
  }
  // F10 opens the first menu, as on the desktops that have the key for it.
  auto* menu = new QAction(this);
  menu->setObjectName("AMenu1");
  menu->setShortcut(QKeySequence(Qt::Key_F10));
  connect(menu, &QAction::triggered, this, [this] {
    MainMenu1->setActiveAction(File1->menuAction());
  });
  addAction(menu);
}

void TForm1::CreateMenuAndToolBar() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  File1 = MainMenu1->addMenu(QString());
  File1->setObjectName("File1");
  File1->addAction(AImport1);
  File1->addSeparator();
  File1->addAction(Aprint);
  File1->addAction(AEsporta1);
  File1->addSeparator();
  File1->addAction(FilePrintSetup1);
  File1->addSeparator();
  File1->addAction(ALimiti1);
  File1->addSeparator();
  File1->addAction(FileExit1);
  Help1 = MainMenu1->addMenu(QString());
  Help1->setObjectName("Help1");
  Help1->addAction(About1);

  ControlBar1 = NewPanel(this, "ControlBar1");
  ControlBar1->setFixedHeight(34);
  auto* row = new QHBoxLayout(ControlBar1);
  row->setContentsMargins(2, 0, 2, 0);
  ToolBar1 = new QToolBar(ControlBar1);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(24, 24));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBar1->addAction(AImport1);
  ToolBar1->addAction(Aprint);
  ToolBar1->addAction(FileExit1);
  row->addWidget(ToolBar1);
  row->addStretch(1);
}

void TForm1::ApplyCommandCaptions() {
  // The mnemonics: Alt+A opens Archivio; within a menu each letter is taken once.
  FileExit1->setText(Mnemonic(Q(tx::kFileExit1Caption), 'S'));
  FileExit1->setToolTip(Q(tx::kFileExit1Hint));
  AImport1->setText(Mnemonic(Q(tx::kAImport1Caption), 'I'));
  AImport1->setToolTip(Q(tx::kAImport1Hint));
  FilePrintSetup1->setText(Mnemonic(Q(tx::kFilePrintSetup1Caption), 't'));
  Aprint->setText(Mnemonic(Q(tx::kAprintCaption), 'C'));
  Aprint->setToolTip(Q(tx::kAprintHint));
  ALimiti1->setText(Mnemonic(Q(tx::kALimiti1Caption), 'L'));
  ALimiti1->setToolTip(Q(tx::kALimiti1Hint));
  AEsporta1->setText(Mnemonic(Q(tx::kAEsporta1Caption), 'E'));
  AEsporta1->setToolTip(Q(tx::kAEsporta1Hint));
  File1->setTitle(Mnemonic(Q(tx::kFile1), 'A'));
  Help1->setTitle(Mnemonic(Q(tx::kHelp1), 'i'));
  About1->setText(Mnemonic(Q(tx::kAbout1Caption), 'c'));
}

}  // namespace kyp
