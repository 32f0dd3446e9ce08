#include "ui/program_page.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "tables/value_lists.h"
#include "ui/qt_text.h"

namespace kyp {
namespace {

TEST(ProgramPage, ConstellationEntriesComeFromTheValueList) {
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators;
  TProgramPage page(standards, oscillators);
  ASSERT_EQ(page.CBConstellationQAM->count(), kQamConstellationList.Count());
  for (int i = 0; i < kQamConstellationList.Count(); ++i)
    EXPECT_EQ(page.CBConstellationQAM->itemText(i), Q(kQamConstellationList[i])) << i;
  EXPECT_EQ(page.CBConstellationQAM->currentText(), "64");
  EXPECT_FALSE(page.CBConstellationQAM->isEditable());
}

}  // namespace
}  // namespace kyp
