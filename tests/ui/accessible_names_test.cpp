#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QWidget>

#include "tests/ui/window_fixture.h"
#include "ui/accessible_names.h"

namespace kyp {
namespace {

using namespace test;

QString AccessibleName(QWidget* w) {
  // On Unix Qt reads out a filled combo's current entry as its name (the label comes through
  // the relations); the name the window gives is what it reads while the combo is empty.
  if (qobject_cast<QComboBox*>(w) != nullptr) return w->accessibleName();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a != nullptr ? a->text(QAccessible::Name) : QString("(none)");
}

TEST_F(MainWindowTest, ControlsAreNamedAfterTheirLabels) {
  const struct {
    const char* object;
    const char* name;
  } rows[] = {
      {"EGrprepetition", "Ripetizione"},
      {"EGrpPeriod", "Periodo"},
      {"CBlistgrp1", "Gruppo selezionato"},
      {"CBVolt1", "Tensione"},
      {"CBTone1", "Tono 22 KHz"},
      {"CBDS1", "Conmutatore DISEQc"},
      {"Efrec", "Frequenza"},
      {"CBSpectrumINV1", "Inversione di Spettro"},
      {"ESymbolrateQAM", "Velocità di simbolo"},
      {"SPband0", "Terrestre"},
      {"SPband2", "Cavo"},
      {"SPBand1", "Satéllite"},
      {"Sptipo0", "Analogica"},
      {"Sptipo1", "Digitale"},
      {"Chart1", "Spettro"},
      {"Chart2", "Línea di sincronismo"},
      {"Image1", "Immagine"},
  };
  for (const auto& row : rows) {
    auto* w = form->findChild<QWidget*>(row.object);
    ASSERT_NE(w, nullptr) << row.object;
    EXPECT_EQ(AccessibleName(w), QString::fromUtf8(row.name)) << row.object;
  }
}

// A filled list reads as its entry; a screen reader then names it from its label.
TEST_F(MainWindowTest, ListsAreLabelledByTheirLabels) {
  for (const char* object : {"CBVolt1", "CBTone1", "CBSpan0", "CBIGCOFDM", "EGrpPeriod", "Standard_PTerr"}) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(object));
    ASSERT_NE(a, nullptr) << object;
    // The group box around a control labels it too.
    QStringList labels;
    for (const auto& [label, relation] : a->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains(form->findChild<QWidget*>(object)->accessibleName())) << object << labels.join("|").toStdString();
  }
}

TEST_F(MainWindowTest, EveryNamedControlExists) {
  for (const TAccessibleName& n : AccessibleNames()) {
    auto* w = form->findChild<QWidget*>(n.Object);
    ASSERT_NE(w, nullptr) << n.Object;
    EXPECT_FALSE(w->accessibleName().isEmpty()) << n.Object;
  }
}

// The header stays hidden on screen; what Qt still lists of it reads as the tree's folder.
TEST_F(MainWindowTest, TreeHeaderDoesNotReadAsANumber) {
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(form->TV1);
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(form->TV1->isHeaderHidden());
  for (int i = 0; i < tree->childCount(); ++i) {
    QAccessibleInterface* child = tree->child(i);
    ASSERT_NE(child, nullptr);
    if (child->role() == QAccessible::ColumnHeader) {
      EXPECT_EQ(child->text(QAccessible::Name), "log");
    }
  }
}

}  // namespace
}  // namespace kyp
