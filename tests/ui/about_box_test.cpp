#include "ui/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ui/version_info.h"

namespace kyp {
namespace {

TEST(AboutBox, ShowsTheShortVersion) {
  SetVersionSource([](const std::string& path) -> std::optional<VersionStrings> {
    if (path != "prog") return std::nullopt;
    return VersionStrings{{"FileVersion", "1.0.9.10"}};
  });
  TAboutBox box(nullptr, "prog");
  EXPECT_EQ(box.Version->text(), "Versione: 1.0.9");
  EXPECT_EQ(box.windowTitle(), "cerca");
  EXPECT_EQ(box.OKButton->text(), "&Accettare");
  EXPECT_TRUE(box.OKButton->isDefault());
  EXPECT_EQ(box.ProductName->text(), "Visor de datalogger KYP");
  EXPECT_EQ(box.ProductName->x(), (box.frameGeometry().width() - box.ProductName->width()) / 2);
  EXPECT_FALSE(box.Copyright->text().isEmpty());
  EXPECT_EQ(box.ProgramIcon->geometry(), QRect(43, 40, 200, 101));
  EXPECT_EQ(box.size(), QSize(287, 241));

  TAboutBox without(nullptr, "other");
  EXPECT_EQ(without.Version->text(), "Versione: 0.0");
  SetVersionSource(nullptr);
}

}  // namespace
}  // namespace kyp
