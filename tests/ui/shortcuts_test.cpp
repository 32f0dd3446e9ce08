// The window's keys: the commands' shortcuts, the tabs', and the menus' mnemonics.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include <set>

#include "tests/ui/window_fixture.h"
#include "ui/about_box.h"
#include "ui/export_dialog.h"
#include "ui/limits_choice.h"
#include "ui/report_dialog.h"
#include "render/qt_text.h"

namespace kyp {
namespace {

using namespace test;

class ShortcutsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.get(), static_cast<Qt::Key>(key), modifiers);
  }
};

// The letter after the single "&" of text; none when it has none.
QChar MnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

TEST_F(ShortcutsTest, CommandsHaveTheirKeys) {
  const std::pair<QAction*, QKeySequence> keys[] = {
      {form->AImport1, QKeySequence("Ctrl+O")}, {form->Aprint, QKeySequence("Ctrl+P")},
      {form->ALimiti1, QKeySequence("Ctrl+L")}, {form->FileExit1, QKeySequence("Ctrl+Q")},
      {form->About1, QKeySequence("F1")},
  };
  for (const auto& [action, key] : keys) EXPECT_EQ(action->shortcut(), key) << action->objectName().toStdString();
}

TEST_F(ShortcutsTest, CtrlOImportsAndCtrlPReportsOnlyOnceSomethingIsImported) {
  int reports = 0;
  form->ShowReportDialog = [&](TForm1&) { ++reports; };
  Press(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(reports, 0);  // nothing imported: the command is off

  TempDir dir;
  WriteOneGroup(dir);
  int picked = 0;
  form->Picker = [&](const QString&, const QString&, const QString&, QString& out) {
    ++picked;
    out = QString::fromStdString(dir.path());
    return true;
  };
  Press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(picked, 1);
  WaitForImport();
  ASSERT_EQ(form->Datalogger->GroupCount(), 1);
  Press(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(reports, 1);
}

TEST_F(ShortcutsTest, CtrlLAsksForLimitsAndCtrlQCloses) {
  int asked = 0;
  form->ChooseLimits = [&](const QStringList&, int, int&) {
    ++asked;
    return false;
  };
  Press(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  Press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(ShortcutsTest, F1ShowsTheAboutBox) {
  bool shown = false;
  // The box is modal: close it from the event loop it runs.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
    shown = box != nullptr;
    if (box != nullptr) box->reject();
  });
  Press(Qt::Key_F1);
  EXPECT_TRUE(shown);
}

TEST_F(ShortcutsTest, CtrlDigitsChooseTheTabs) {
  for (int i = form->PageControl1->count() - 1; i >= 0; --i) {
    Press(Qt::Key_1 + i, Qt::ControlModifier);
    EXPECT_EQ(form->PageControl1->currentIndex(), i);
  }
}

TEST_F(ShortcutsTest, AltAAndF10OpenArchivio) {
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_A, Qt::AltModifier}, std::pair{Qt::Key_F10, Qt::NoModifier}}) {
    Press(key, modifiers);
    QTRY_VERIFY(form->File1->isVisible());
    form->File1->hide();
    QTRY_VERIFY(!form->File1->isVisible());
  }
}

// Within the menu bar and within each menu, every entry has a letter of its own.
TEST_F(ShortcutsTest, EveryMenuEntryHasAMnemonicOfItsOwn) {
  std::set<QChar> titles;
  for (QMenu* menu : {form->File1, form->Help1}) {
    const QChar title = MnemonicOf(menu->title());
    EXPECT_FALSE(title.isNull()) << menu->title().toStdString();
    EXPECT_TRUE(titles.insert(title).second) << menu->title().toStdString();
    std::set<QChar> letters;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      const QChar letter = MnemonicOf(a->text());
      EXPECT_FALSE(letter.isNull()) << a->text().toStdString();
      EXPECT_TRUE(letters.insert(letter).second) << a->text().toStdString();
    }
  }
  EXPECT_EQ(form->File1->title(), "&Archivio");
}

// The chooser "Limiti…" opens: its buttons have letters, and what it takes is applied.
TEST_F(ShortcutsTest, TheLimitsChooserHasMnemonicsAndAppliesTheChoice) {
  form->ChooseLimits = [this](const QStringList& items, int current, int& chosen) {
    return AskLimitChoice(form.get(), items, current, chosen);
  };
  QStringList buttons;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) buttons << b->text();
    dialog->setTextValue("Nessuno");
    dialog->accept();
  });
  Press(Qt::Key_L, Qt::ControlModifier);
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"&Accettare", "Ca&ncellare"}));
  EXPECT_EQ(form->Context->Limits, nullptr);
}

// The dialogs' buttons, each with a letter of its own within its dialog ("…" has none to take).
TEST_F(ShortcutsTest, EveryDialogButtonHasAMnemonicOfItsOwn) {
  TAboutBox about(form.get());
  report::TFreport report_dialog(form.get());
  TFexport export_dialog(nullptr, form.get());
  for (QWidget* dialog : std::initializer_list<QWidget*>{&about, &report_dialog, &export_dialog}) {
    std::set<QChar> letters;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
      if (qobject_cast<QPushButton*>(b) == nullptr || !b->text().contains(QRegularExpression("[A-Za-z]"))) continue;
      const QChar letter = MnemonicOf(b->text());
      EXPECT_FALSE(letter.isNull()) << b->text().toStdString();
      EXPECT_TRUE(letters.insert(letter).second) << b->text().toStdString();
    }
    EXPECT_GE(letters.size(), 1u) << dialog->objectName().toStdString();
  }
}

TEST(Mnemonic, MarksTheFirstOfItsLetterAndKeepsAnAmpersand) {
  EXPECT_EQ(Mnemonic("Configurare la stampante", 't'), "Configurare la s&tampante");
  EXPECT_EQ(Mnemonic("Salire", 's'), "&Salire");
  EXPECT_EQ(Mnemonic("A & B", 'b'), "A && &B");
  EXPECT_EQ(Mnemonic("cerca", 'x'), "cerca");
}

}  // namespace
}  // namespace kyp
