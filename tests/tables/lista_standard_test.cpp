#include "tables/lista_standard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kyp {
namespace {

// Hand-written checkpoints: the first and last channel of every row of each plan, with their
// position and both frequencies worked out by hand (not by the rules the tables use).
struct Checkpoint {
  int pos;
  const char* name;
  std::int32_t analogue;
  std::int32_t digital;
};

struct PlanCase {
  int standard;
  const char* name;
  const char* colour;
  std::int32_t sound;
  int count;
  std::vector<Checkpoint> points;
};

const std::vector<Checkpoint> kBG = {
    {0, "E2", 48250, 50500},      {2, "E4", 62250, 64500},      {3, "S1", 105250, 107500},
    {12, "S10", 168250, 170500},  {13, "E5", 175250, 177500},   {20, "E12", 224250, 226500},
    {21, "S11", 231250, 233500},  {30, "S20", 294250, 296500},  {31, "S21", 303250, 306000},
    {51, "S41", 463250, 466000},  {52, "C21", 471250, 474000},  {100, "C69", 855250, 858000},
};

const std::vector<Checkpoint> kBGDE = {
    {0, "E2", 48250, 50500},      {2, "E4", 62250, 64500},      {3, "S1", 105250, 107500},
    {4, "S2", 113000, 115250},    {5, "S3", 121000, 123250},    {6, "S4", 126250, 128500},
    {7, "S5", 133250, 135500},    {12, "S10", 168250, 170500},  {13, "E5", 175250, 177500},
    {20, "E12", 224250, 226500},  {21, "S11", 231250, 233500},  {30, "S20", 294250, 296500},
    {31, "S21", 303250, 306000},  {51, "S41", 463250, 466000},  {52, "C21", 471250, 474000},
    {100, "C69", 855250, 858000},
};

const std::vector<Checkpoint> kBGIT = {
    {0, "A", 53750, 56000},       {1, "B", 62250, 64500},       {2, "C", 82250, 84500},
    {3, "S1", 105250, 107500},    {12, "S10", 168250, 170500},  {13, "D", 175250, 177500},
    {14, "E", 183750, 186000},    {15, "F", 192250, 194500},    {16, "G", 201250, 203500},
    {17, "H", 210250, 212500},    {18, "H1", 218250, 220500},   {19, "H2", 224250, 226500},
    {20, "S11", 231250, 233500},  {29, "S20", 294250, 296500},  {30, "S21", 303250, 306000},
    {50, "S41", 463250, 466000},  {51, "C21", 471250, 474000},  {99, "C69", 855250, 858000},
};

const std::vector<Checkpoint> kLL = {
    {0, "5", 176000, 178750},     {5, "10", 216000, 218750},
    {6, "C21", 471250, 474000},   {54, "C69", 855250, 858000},
};

const std::vector<Checkpoint> kMN = {
    {0, "AC2", 55250, 57000},     {2, "AC4", 67250, 69000},     {3, "AC5", 77250, 79000},
    {4, "AC6", 83250, 85000},     {5, "AC7", 175250, 177000},   {11, "AC13", 211250, 213000},
    {12, "A14", 471250, 473000},  {77, "A79", 861250, 863000},  {78, "C95", 91250, 93000},
    {80, "C97", 103250, 105000},  {81, "C98", 109275, 111025},  {82, "C99", 115275, 117025},
    {83, "C14", 121263, 123013},  {85, "C16", 133263, 135013},  {86, "C17", 139250, 141000},
    {91, "C22", 169250, 171000},  {92, "C7", 175250, 177000},   {98, "C13", 211250, 213000},
    {99, "C23", 217250, 219000},  {100, "C24", 223250, 225000}, {101, "C25", 229263, 231013},
    {129, "C53", 397263, 399013}, {130, "C54", 403250, 405000}, {170, "C94", 643250, 645000},
    {171, "C100", 649250, 651000}, {206, "C135", 859250, 861000},
};

const std::vector<Checkpoint> kDK = {
    {0, "R1", 49750, 52500},      {1, "R2", 59250, 62000},      {2, "R3", 77250, 80000},
    {4, "R5", 93250, 96000},      {5, "R6", 175250, 178000},    {11, "R12", 223250, 226000},
    {12, "C21", 471250, 474000},  {60, "C69", 855250, 858000},
};

const std::vector<Checkpoint> kI = {
    {0, "IA", 48750, 51500},      {1, "IB", 56750, 59500},      {2, "IC", 64750, 67500},
    {3, "ID", 175250, 178000},    {4, "IE", 183250, 186000},    {5, "IF", 191250, 194000},
    {6, "IG", 199250, 202000},    {7, "IH", 207250, 210000},    {8, "IJ", 215250, 218000},
    {9, "C21", 471250, 474000},   {57, "C69", 855250, 858000},
};

const std::vector<Checkpoint> kBGAU = {
    {0, "0", 46250, 48500},       {1, "1", 57250, 59500},       {2, "2", 64250, 66500},
    {3, "3", 86250, 88500},       {4, "4", 95250, 97500},       {5, "5", 102250, 104500},
    {6, "S1", 105250, 107500},    {10, "S5", 133250, 135500},   {11, "5A", 138250, 140500},
    {12, "S6", 140250, 142500},   {16, "S10", 168250, 170500},  {17, "6", 175250, 177500},
    {20, "9", 196250, 198500},    {21, "9A", 203250, 205500},   {22, "10", 209250, 211500},
    {23, "10N", 210250, 212500},  {24, "11", 216250, 218500},   {25, "11N", 217250, 219500},
    {26, "12", 224250, 226500},   {27, "S11", 231250, 233500},  {36, "S20", 294250, 296500},
    {37, "S21", 303250, 305500},  {50, "S34", 394250, 396500},  {51, "S35", 401250, 401500},
    {52, "S36", 408250, 410500},  {57, "S41", 443250, 445500},  {58, "20", 471250, 473500},
    {113, "75", 856250, 858500},
};

const std::vector<PlanCase> kPlans = {
    {0, "BG", "PAL", 5500, 101, kBG},         {1, "BG DE", "PAL", 5500, 101, kBGDE},
    {2, "BG IT", "PAL", 5500, 100, kBGIT},    {3, "LL'", "SECAM", 6500, 55, kLL},
    {4, "M NTSC", "NTSC", 4500, 207, kMN},    {5, "M PAL", "PAL", 4500, 207, kMN},
    {6, "N", "PAL", 4500, 207, kMN},          {7, "DK", "SECAM", 6500, 61, kDK},
    {8, "I", "PAL", 6000, 58, kI},            {9, "BG AU", "PAL", 5500, 114, kBGAU},
};

class StandardsTest : public ::testing::Test {
 protected:
  TlistaStandard list;
};

TEST_F(StandardsTest, TenStandardsWithTheirPlans) {
  ASSERT_EQ(list.StandardCount(), 10);
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(c.name);
    const TStandard* s = list.GetStandard(c.standard);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Owner, &list);
    EXPECT_EQ(s->StandardIndex(), c.standard);
    EXPECT_EQ(s->StandardName(), c.name);
    EXPECT_EQ(list.Standards()[c.standard].first, c.name);
    EXPECT_EQ(s->ColourSystem(), c.colour);
    EXPECT_EQ(s->SoundCarrierOffset(), c.sound);
    ASSERT_EQ(s->ChannelCount(), c.count);
    for (const Checkpoint& p : c.points) {
      SCOPED_TRACE(p.name);
      EXPECT_EQ(s->ChannelName(p.pos), p.name);
      EXPECT_EQ(s->Channels()[p.pos].first, p.name);
      EXPECT_EQ(s->AnalogueFrequency(p.pos), p.analogue);
      EXPECT_EQ(s->DigitalFrequency(p.pos), p.digital);
    }
  }
}

TEST_F(StandardsTest, StandardNamesInIndexOrder) {
  const auto views = list.StandardNames();
  const std::vector<std::string> names(views.begin(), views.end());
  EXPECT_EQ(names, (std::vector<std::string>{"BG", "BG DE", "BG IT", "LL'", "M NTSC", "M PAL", "N", "DK",
                                             "I", "BG AU"}));
  EXPECT_EQ(list.GetStandard(-1), nullptr);
  EXPECT_EQ(list.GetStandard(10), nullptr);
}

// Name of the channel n places after name within a run: the number part counts up.
std::string NameAfter(const std::string& name, int n) {
  std::size_t digits = name.find_first_of("0123456789");
  return name.substr(0, digits) + std::to_string(std::stoi(name.substr(digits)) + n);
}

// Every channel between two checkpoints sits on a constant raster with counting names;
// catches a run that is right at both ends but wrong inside.
TEST_F(StandardsTest, ChannelsBetweenCheckpointsAreEvenlySpaced) {
  for (const PlanCase& c : kPlans) {
    const TStandard* s = list.GetStandard(c.standard);
    for (std::size_t k = 0; k + 1 < c.points.size(); ++k) {
      const Checkpoint& a = c.points[k];
      const Checkpoint& b = c.points[k + 1];
      if (b.pos - a.pos < 2) continue;
      const int offset = a.digital - a.analogue;
      const int step = (b.analogue - a.analogue) / (b.pos - a.pos);
      for (int i = a.pos; i <= b.pos; ++i) {
        SCOPED_TRACE(std::string(c.name) + " " + std::string(s->ChannelName(i)));
        EXPECT_EQ(s->ChannelName(i), NameAfter(a.name, i - a.pos));
        EXPECT_EQ(s->AnalogueFrequency(i), a.analogue + (i - a.pos) * step);
        EXPECT_EQ(s->DigitalFrequency(i) - s->AnalogueFrequency(i), offset);
      }
    }
  }
}

TEST_F(StandardsTest, BgDeDiffersFromBgOnlyInS2AndS3) {
  const TStandard* bg = list.GetStandard(0);
  const TStandard* de = list.GetStandard(1);
  std::vector<std::string> differing;
  for (int i = 0; i < bg->ChannelCount(); ++i) {
    ASSERT_EQ(bg->ChannelName(i), de->ChannelName(i));
    if (bg->AnalogueFrequency(i) != de->AnalogueFrequency(i) || bg->DigitalFrequency(i) != de->DigitalFrequency(i))
      differing.emplace_back(bg->ChannelName(i));
  }
  EXPECT_EQ(differing, (std::vector<std::string>{"S2", "S3"}));
}

TEST_F(StandardsTest, ThreeStandardsShareOnePlanButOwnTheirChannels) {
  const TStandard* ntsc = list.GetStandard(4);
  for (int other : {5, 6}) {
    const TStandard* s = list.GetStandard(other);
    ASSERT_EQ(s->ChannelCount(), ntsc->ChannelCount());
    for (int i = 0; i < s->ChannelCount(); ++i) {
      EXPECT_EQ(s->ChannelName(i), ntsc->ChannelName(i));
      EXPECT_EQ(s->AnalogueFrequency(i), ntsc->AnalogueFrequency(i));
      EXPECT_EQ(s->DigitalFrequency(i), ntsc->DigitalFrequency(i));
      EXPECT_NE(s->Channel(i), ntsc->Channel(i));
      EXPECT_EQ(s->Channel(i)->Owner, s);
    }
  }
}

TEST_F(StandardsTest, ChannelIdentifiersCountPositions) {
  for (int i = 0; i < list.StandardCount(); ++i) {
    const TStandard* s = list.GetStandard(i);
    for (int n = 0; n < s->ChannelCount(); ++n) EXPECT_EQ(s->Channel(n)->Identifier, "Programa_" + std::to_string(n));
  }
  EXPECT_EQ(list.GetStandard(9)->Channel(113)->Identifier, "Programa_113");
}

TEST_F(StandardsTest, AccessorsOutOfRange) {
  const TStandard* s = list.GetStandard(0);
  for (int i : {-1, 101, 500}) {
    EXPECT_EQ(s->Channel(i), nullptr);
    EXPECT_EQ(s->ChannelName(i), "");
    EXPECT_EQ(s->AnalogueFrequency(i), 0);
    EXPECT_EQ(s->DigitalFrequency(i), 0);
  }
}

TEST_F(StandardsTest, FindChannelFirstExactMatch) {
  const TStandard* mn = list.GetStandard(4);
  const TStandard* bg = list.GetStandard(0);
  const TStandard* au = list.GetStandard(9);
  struct Case {
    const TStandard* s;
    std::int32_t freq;
    int digital;
    int expected;
  };
  const Case cases[] = {
      {mn, 175250, 0, 5},    // AC7, not C7 at 92
      {mn, 177000, 1, 5},    // the same on the digital frequency
      {mn, 211250, 0, 11},   // AC13, not C13
      {mn, 139250, 0, 86},   // C17: only on the cable side
      {mn, 176999, 1, -1},   // no tolerance
      {mn, 175251, 0, -1},
      {bg, 48250, 0, 0},
      {bg, 48250, 1, -1},    // digital compares the digital frequency
      {bg, 50500, 1, 0},
      {bg, 50500, 2, 0},     // any CarrierMode above 0 is digital
      {bg, 50500, 0, -1},
      {bg, 48250, -1, 0},    // not above 0: analogue
      {bg, 858000, 1, 100},
      {au, 401500, 1, 51},   // S35 with its own offset
      {au, 403500, 1, -1},
      {au, 401250, 0, 51},
      {bg, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.freq) + "/" + std::to_string(c.digital));
    EXPECT_EQ(c.s->FindChannel(c.freq, c.digital), c.expected);
  }
}

TEST(StandardTest, LoadStandardRebuildsAndIgnoresUnknownIndexes) {
  TStandard s;
  s.LoadStandard(10);
  EXPECT_EQ(s.ChannelCount(), 0);
  EXPECT_EQ(s.StandardName(), "");
  s.LoadStandard(-1);
  EXPECT_EQ(s.ChannelCount(), 0);

  s.LoadStandard(3);
  EXPECT_EQ(s.StandardName(), "LL'");
  EXPECT_EQ(s.ChannelCount(), 55);
  s.LoadStandard(3);  // rebuilt, not appended
  EXPECT_EQ(s.ChannelCount(), 55);
  EXPECT_EQ(s.Channel(54)->Identifier, "Programa_54");

  s.LoadStandard(99);  // keeps what it had
  EXPECT_EQ(s.StandardIndex(), 3);
  EXPECT_EQ(s.ChannelCount(), 55);

  s.LoadStandard(8);
  EXPECT_EQ(s.StandardName(), "I");
  EXPECT_EQ(s.ColourSystem(), "PAL");
  EXPECT_EQ(s.ChannelCount(), 58);
  EXPECT_EQ(s.ChannelName(0), "IA");
}

// ---- Oscillators --------------------------------------------------------------------------

TEST(OscillatorsTest, Table) {
  TListaOscLocalFI osc;
  ASSERT_EQ(osc.Count(), 11);
  const char* names[] = {"IF", "C", "KU", "K9750", "K10000", "K10600", "K10700", "K10750", "K11250", "K11300", "K11325"};
  const std::int32_t low[] = {0, 5150000, 9750000, 9750000, 10000000, 10600000,
                              10700000, 10750000, 11250000, 11300000, 11325000};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(osc.Name(i), names[i]);
    EXPECT_EQ(osc.Oscillator(i)->Low, low[i]);
    EXPECT_EQ(osc.Oscillator(i)->High, i == 2 ? 10600000 : low[i]);
  }
  EXPECT_EQ(osc.Oscillator(-1), nullptr);
  EXPECT_EQ(osc.Oscillator(11), nullptr);
  EXPECT_EQ(osc.Name(11), "");
}

TEST(OscillatorsTest, SatelliteFrequency) {
  TListaOscLocalFI osc;
  struct Case {
    std::int32_t freq;
    int osc;
    int tone;
    std::int32_t expected;
  };
  const Case cases[] = {
      {1000000, 2, 0, 10750000},   {1000000, 2, 129, 11600000}, {1000000, 2, 2, 10750000},
      {1000000, 2, 1, 11600000},   {1000000, 1, 0, 4150000},    {1100000, 1, 0, 4050000},
      {950000, 0, 0, 950000},      {1200000, 3, 129, 10950000}, {1200000, 3, 0, 10950000},
      {899999, 3, 0, -1},          {21500001, 3, 0, -1},        {900000, 3, 0, 10650000},
      {21500000, 3, 0, 31250000},  {21500000, 10, 129, 32825000}, {900000, 1, 0, 4250000},
      {1000000, 11, 0, -1},        {1000000, -1, 0, -1},        {-5, 0, 0, -1},
      {800000, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.freq) + "/" + std::to_string(c.osc) + "/" + std::to_string(c.tone));
    EXPECT_EQ(osc.SatelliteFrequency(c.freq, c.osc, c.tone), c.expected);
  }
}

}  // namespace
}  // namespace kyp
