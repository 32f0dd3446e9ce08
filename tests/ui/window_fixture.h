#pragma once
// The main window under test, with small datalogger folders to import into it.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "ui/group_page.h"
#include "ui/error_box.h"
#include "ui/main_window.h"
#include "ui/measure_page.h"
#include "ui/navigation_tree.h"
#include "ui/program_page.h"
#include "ui/report_dialog.h"

namespace kyp::test {

inline constexpr int kGroupsTab = 0, kProgramsTab = 1, kMeasuresTab = 2;

// Settings files of a few lines each.
inline constexpr const char* kTerrestrial = "[Main]\nMeterMode=0\nBand=0\n";
inline constexpr const char* kSatellite = "[Main]\nMeterMode=0\nBand=1\n";

// One group "G1" with two programs and one point holding three measurements.
inline void WriteOneGroup(const TempDir& dir, const std::string& group = "G1") {
  const std::string g = "log/" + group;
  dir.write(g + "/" + group + ".grp", "[Options]\nFmPause=1\n");
  dir.write(g + "/prog/P1.prg", kTerrestrial);
  dir.write(g + "/prog/P2.prg", kSatellite);
  for (const char* m : {"M1", "M2", "M3"}) dir.write(g + "/meas/PT1/" + m + ".mes", kTerrestrial);
}

// The nodes of the tree, depth first.
inline std::vector<QTreeWidgetItem*> AllNodes(QTreeWidget* tree) {
  std::vector<QTreeWidgetItem*> out;
  std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* n) {
    out.push_back(n);
    for (int i = 0; i < n->childCount(); ++i) walk(n->child(i));
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
  return out;
}

// Every model object the datalogger holds now.
inline std::set<const TCompoBase*> LiveObjects(const Tdatalogger& d) {
  std::set<const TCompoBase*> live{&d};
  for (const auto& g : d.Groups) {
    live.insert({g.get(), g->Programs.get(), g->Points.get()});
    for (const auto& p : g->Programs->Programs) live.insert(p.get());
    for (const auto& pt : g->Points->Points) {
      live.insert(pt.get());
      for (const auto& m : pt->Measurements) live.insert(m.get());
    }
  }
  return live;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The remembered folder goes to a folder of the test's own, never to the user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_dir.path()));
    // So are the user's limit sets, read from the configuration folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) saved_xdg_ = xdg;
    setenv("XDG_CONFIG_HOME", settings_dir.path().c_str(), 1);
    BeforeWindow();
    // The list of what an import left out is modal; a test that wants the real box clears this.
    SetWarningBox([this](const QString&, const QString& text) { warnings.push_back(text); });
    form = std::make_unique<TForm1>();
    // The report dialog is modal and would wait for a user; a test that wants it sets its own.
    form->ShowReportDialog = [](TForm1&) {};
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  void TearDown() override {
    form.reset();
    SetWarningBox(nullptr);
    if (saved_xdg_)
      setenv("XDG_CONFIG_HOME", saved_xdg_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  // What a test puts in place before the window starts (its settings, its limits file).
  virtual void BeforeWindow() {}

  // Imports folder through the picker, as if the user had chosen it.
  void Import(const std::string& folder) {
    form->Picker = [folder, this](const QString& title, const QString&, const QString& initial, QString& out) {
      picker_title = title;
      picker_initial = initial;
      out = QString::fromStdString(folder);
      return true;
    };
    form->AImport1Execute();
    WaitForImport();
  }

  // The import runs off the window's thread: lets the event loop run until it has ended.
  void WaitForImport() { ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Importing(); }, 60'000)); }
  // What the status line says now.
  QString Status() const { return form->StatusBar1->currentMessage(); }

  QTreeWidgetItem* Node(const std::string& text) const {
    for (QTreeWidgetItem* n : AllNodes(form->TV1))
      if (n->text(0).toStdString() == text) return n;
    return nullptr;
  }

  TempDir settings_dir;
  std::unique_ptr<TForm1> form;
  std::function<void(TForm1&)> report_dialog = report::ShowReport;  // the application's
  QString picker_title, picker_initial;
  std::vector<QString> warnings;  // the texts of the warning boxes shown

 private:
  std::optional<std::string> saved_xdg_;
};

}  // namespace kyp::test
