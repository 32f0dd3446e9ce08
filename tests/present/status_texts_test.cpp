#include "present/status_texts.h"

#include <gtest/gtest.h>

#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

TEST(StatusTexts, ImportSummaryCountsEachKindInTheSingularForOne) {
  Tdatalogger empty;
  EXPECT_EQ(ImportSummaryText(empty), "Importazione: 0 gruppi, 0 punti di misura, 0 misure");
  test::MeasureFixture f;
  f.Add({});
  EXPECT_EQ(ImportSummaryText(f.datalogger), "Importazione: 1 gruppo, 1 punto di misura, 1 misura");
  f.Add({}, "M2");
  f.group->Points->AddPoint("P2");
  f.datalogger.AddGroup("G2");
  EXPECT_EQ(ImportSummaryText(f.datalogger), "Importazione: 2 gruppi, 2 punti di misura, 2 misure");
}

TEST(StatusTexts, SavedFileNamesThePath) {
  EXPECT_EQ(SavedFileText("/home/tecnico/informe.pdf"), "Salvato: /home/tecnico/informe.pdf");
}

}  // namespace
}  // namespace kyp
