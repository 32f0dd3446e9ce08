// The ownership tree: names, group keys, lists and the walk up to the group.
#include <gtest/gtest.h>

#include "model/tipos.h"

namespace kyp {
namespace {

TEST(DataloggerTest, GroupNamesAreUniqueIgnoringCaseAndAtMost23Characters) {
  Tdatalogger d;
  const std::string n23(23, 'a'), n24(24, 'a');
  std::string a23;  // 23 characters, 46 bytes
  for (int i = 0; i < 23; ++i) a23 += "\xC3\xA0";
  EXPECT_TRUE(d.CanAddGroup(n23));
  EXPECT_FALSE(d.CanAddGroup(n24));
  EXPECT_TRUE(d.CanAddGroup(a23));
  EXPECT_FALSE(d.CanAddGroup(a23 + "b"));
  ASSERT_NE(d.AddGroup("Group1"), nullptr);
  EXPECT_FALSE(d.CanAddGroup("GROUP1"));
  EXPECT_EQ(d.AddGroup("group1"), nullptr);
  EXPECT_EQ(d.AddGroup(n24), nullptr);
  ASSERT_NE(d.AddGroup("\xC3\x80rea"), nullptr);   // Àrea
  EXPECT_EQ(d.AddGroup("\xC3\xA0REA"), nullptr);   // àREA
  TGrupo* g = d.AddGroup(a23);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Name, a23);
  EXPECT_EQ(g->Datalogger, &d);
  EXPECT_EQ(g->Owner, &d);
  ASSERT_EQ(d.GroupCount(), 3);
  EXPECT_EQ(d.GetGroup(0)->Name, "Group1");
  d.SerialNumber = "SN";
  d.Clear();
  EXPECT_EQ(d.GroupCount(), 0);
  EXPECT_EQ(d.SerialNumber, "SN");
}

// Checked against a set: the rules stay the same with many groups, after Clear, and for
// groups a user put in the list directly.
TEST(DataloggerTest, GroupNamesStayUniqueWithManyGroups) {
  Tdatalogger d;
  for (int i = 0; i < 2000; ++i) ASSERT_NE(d.AddGroup("G" + std::to_string(i)), nullptr) << i;
  EXPECT_EQ(d.AddGroup("g1999"), nullptr);
  EXPECT_FALSE(d.CanAddGroup("g0"));
  EXPECT_TRUE(d.CanAddGroup("G2000"));
  d.Clear();
  EXPECT_NE(d.AddGroup("g0"), nullptr);
  auto extra = std::make_unique<TGrupo>(&d);
  extra->Name = "Extra";
  d.Groups.push_back(std::move(extra));
  EXPECT_FALSE(d.CanAddGroup("EXTRA"));
  EXPECT_EQ(d.AddGroup("extra"), nullptr);
  EXPECT_NE(d.AddGroup("G0b"), nullptr);
  EXPECT_EQ(d.GroupCount(), 3);
}

TEST(DataloggerTest, SetNameRules) {
  Tdatalogger d;
  TGrupo* g = d.AddGroup("G");
  g->SetName(std::string(30, 'x'));
  EXPECT_EQ(g->Name, std::string(23, 'x'));
  d.SetName("other");
  g->Programs->SetName("other");
  g->Points->SetName("other");
  EXPECT_EQ(d.Name, "log");
  EXPECT_EQ(g->Programs->Name, "prog");
  EXPECT_EQ(g->Points->Name, "meas");
  TPuntodemedida* p = g->Points->AddPoint(std::string(40, 'p'));
  EXPECT_EQ(p->Name, std::string(40, 'p'));  // point names have no limit
  Tmedida* m = p->AddFromFile("/missing/M1.mes");
  m->SetName(std::string(30, 'm'));
  EXPECT_EQ(m->Name, std::string(30, 'm'));
  m->Renamable = false;
  m->SetName("M2");  // a measurement ignores Renamable
  EXPECT_EQ(m->Name, "M2");
}

TEST(DataloggerTest, ListsAndTheWalkUpToTheGroup) {
  Tdatalogger d;
  TGrupo* g = d.AddGroup("G1");
  for (int n : {2, 0, 5}) {
    TPuntodemedida* p = g->Points->AddPoint("P" + std::to_string(n));
    for (int i = 0; i < n; ++i) p->AddFromFile("/missing/M" + std::to_string(i) + ".mes")->SetName("M" + std::to_string(i));
  }
  EXPECT_EQ(g->Points->TotalMeasurementCount(), 7);
  EXPECT_TRUE(g->Points->HasAnyMeasurement());
  EXPECT_FALSE(g->Points->Get(1)->HasMeasurements());
  std::vector<std::pair<std::string, Tmedida*>> list;
  g->Points->CollectMeasurements(list);
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[2].first, "M0");
  EXPECT_EQ(list[2].second, g->Points->Get(2)->Get(0));

  TPrograma* prog = g->Programs->AddFromFile("/missing/P1.prg");
  Tmedida* m = g->Points->Get(0)->Get(1);
  EXPECT_EQ(prog->GetGroup(), g);
  EXPECT_EQ(m->GetGroup(), g);
  EXPECT_EQ(g->Points->Get(0)->GetGroup(), g);
  EXPECT_EQ(g->Programs->Group, g);
  TPrograma loose(nullptr);
  Tmedida loose_m(nullptr);
  EXPECT_EQ(loose.GetGroup(), nullptr);
  EXPECT_EQ(loose_m.GetGroup(), nullptr);

  for (int bad : {-1, 3}) EXPECT_EQ(g->Points->Get(bad), nullptr);
  EXPECT_EQ(g->Points->Get(0)->Get(-1), nullptr);
  EXPECT_EQ(g->Points->Get(0)->Get(2), nullptr);
  EXPECT_EQ(g->Programs->Get(-1), nullptr);
  EXPECT_EQ(g->Programs->Get(1), nullptr);
  g->Programs->Add(nullptr);
  g->Points->Add(nullptr);
  g->Points->Get(0)->Add(nullptr);
  EXPECT_EQ(g->Programs->Count(), 1);
  EXPECT_EQ(g->Points->Count(), 3);
  EXPECT_EQ(g->Points->Get(0)->Count(), 2);

  TlistaPuntoMedidas empty(nullptr);
  EXPECT_FALSE(empty.HasAnyMeasurement());
  EXPECT_EQ(empty.Group, nullptr);
}

TEST(DataloggerTest, NewObjectsHoldTheInitialValues) {
  Tmedida m(nullptr);
  EXPECT_EQ(m.AudioCarrierIndex, 2);
  EXPECT_EQ(m.AudioCarrierFreq, 4500);
  EXPECT_EQ(m.Span, 3);
  EXPECT_EQ(m.Filter, 3);
  EXPECT_EQ(m.Frequency, 46000);
  EXPECT_FALSE(m.HasSpectrum());
  EXPECT_FALSE(m.HasSyncLine());
  EXPECT_TRUE(m.PicturePath.empty());
  Tdatalogger d;
  TGrupo* g = d.AddGroup("G");
  EXPECT_EQ(g->FmPause, 0);
  EXPECT_EQ(g->BandPause, 0);
  EXPECT_EQ(g->MeasureType, 1);
  EXPECT_EQ(g->Repetition, 0);
  EXPECT_EQ(g->Period, 1);
  EXPECT_EQ(d.Model, "");
}

}  // namespace
}  // namespace kyp
