#include "tables/lista_standard.h"

#include <array>
#include <span>

#include "tables/ui_texts.h"
#include "tables/value_lists.h"

namespace kyp {

namespace {

// A plan row: count channels named prefix + number, number counting up from first, the
// first at analogue kHz and each next one step higher; digital = analogue + offset.
// A row with number < 0 is one channel named by prefix alone.
struct PlanRow {
  std::string_view prefix;
  int number;
  int count;
  std::int32_t analogue;
  std::int32_t step;
  std::int32_t offset;
};

constexpr PlanRow Run(std::string_view prefix, int first, int last, std::int32_t analogue,
                      std::int32_t step, std::int32_t offset) {
  return {prefix, first, last - first + 1, analogue, step, offset};
}
constexpr PlanRow One(std::string_view name, std::int32_t analogue, std::int32_t offset) {
  return {name, -1, 1, analogue, 0, offset};
}

constexpr std::array kPlanBG = {
    Run("E", 2, 4, 48250, 7000, 2250),     Run("S", 1, 10, 105250, 7000, 2250),
    Run("E", 5, 12, 175250, 7000, 2250),   Run("S", 11, 20, 231250, 7000, 2250),
    Run("S", 21, 41, 303250, 8000, 2750),  Run("C", 21, 69, 471250, 8000, 2750),
};

// Plan BG with S1 to S4 off the 7 MHz raster.
constexpr std::array kPlanBGDE = {
    Run("E", 2, 4, 48250, 7000, 2250),
    One("S1", 105250, 2250),               One("S2", 113000, 2250),
    One("S3", 121000, 2250),               One("S4", 126250, 2250),
    Run("S", 5, 10, 133250, 7000, 2250),   Run("E", 5, 12, 175250, 7000, 2250),
    Run("S", 11, 20, 231250, 7000, 2250),  Run("S", 21, 41, 303250, 8000, 2750),
    Run("C", 21, 69, 471250, 8000, 2750),
};

constexpr std::array kPlanBGIT = {
    One("A", 53750, 2250),  One("B", 62250, 2250),  One("C", 82250, 2250),
    Run("S", 1, 10, 105250, 7000, 2250),
    One("D", 175250, 2250), One("E", 183750, 2250), One("F", 192250, 2250), One("G", 201250, 2250),
    One("H", 210250, 2250), One("H1", 218250, 2250), One("H2", 224250, 2250),
    Run("S", 11, 20, 231250, 7000, 2250),  Run("S", 21, 41, 303250, 8000, 2750),
    Run("C", 21, 69, 471250, 8000, 2750),
};

constexpr std::array kPlanLL = {
    Run("", 5, 10, 176000, 8000, 2750),
    Run("C", 21, 69, 471250, 8000, 2750),
};

// Broadcast channels first, then cable channels in the meter's order (not frequency order).
// C7 to C13 repeat AC7 to AC13, so a frequency lookup finds the AC channel.
constexpr std::array kPlanMN = {
    Run("AC", 2, 4, 55250, 6000, 1750),
    One("AC5", 77250, 1750),               One("AC6", 83250, 1750),
    Run("AC", 7, 13, 175250, 6000, 1750),  Run("A", 14, 79, 471250, 6000, 1750),
    Run("C", 95, 97, 91250, 6000, 1750),
    One("C98", 109275, 1750),              One("C99", 115275, 1750),
    Run("C", 14, 16, 121263, 6000, 1750),  Run("C", 17, 22, 139250, 6000, 1750),
    Run("C", 7, 13, 175250, 6000, 1750),
    One("C23", 217250, 1750),              One("C24", 223250, 1750),
    Run("C", 25, 53, 229263, 6000, 1750),  Run("C", 54, 94, 403250, 6000, 1750),
    Run("C", 100, 135, 649250, 6000, 1750),
};

constexpr std::array kPlanDK = {
    One("R1", 49750, 2750),                One("R2", 59250, 2750),
    Run("R", 3, 5, 77250, 8000, 2750),     Run("R", 6, 12, 175250, 8000, 2750),
    Run("C", 21, 69, 471250, 8000, 2750),
};

constexpr std::array kPlanI = {
    One("IA", 48750, 2750),  One("IB", 56750, 2750),  One("IC", 64750, 2750),
    One("ID", 175250, 2750), One("IE", 183250, 2750), One("IF", 191250, 2750),
    One("IG", 199250, 2750), One("IH", 207250, 2750), One("IJ", 215250, 2750),
    Run("C", 21, 69, 471250, 8000, 2750),
};

// S35 has its own digital offset (digital 401500).
constexpr std::array kPlanBGAU = {
    One("0", 46250, 2250),   One("1", 57250, 2250),   One("2", 64250, 2250),
    One("3", 86250, 2250),   One("4", 95250, 2250),   One("5", 102250, 2250),
    Run("S", 1, 5, 105250, 7000, 2250),
    One("5A", 138250, 2250),
    Run("S", 6, 10, 140250, 7000, 2250),   Run("", 6, 9, 175250, 7000, 2250),
    One("9A", 203250, 2250), One("10", 209250, 2250), One("10N", 210250, 2250),
    One("11", 216250, 2250), One("11N", 217250, 2250), One("12", 224250, 2250),
    Run("S", 11, 20, 231250, 7000, 2250),  Run("S", 21, 34, 303250, 7000, 2250),
    One("S35", 401250, 250),
    Run("S", 36, 41, 408250, 7000, 2250),  Run("", 20, 75, 471250, 7000, 2250),
};

struct StandardRow {
  std::string_view name;
  std::string_view colour;
  std::int32_t sound_offset;
  std::span<const PlanRow> plan;
};

namespace t = ui_text;
constexpr std::array<StandardRow, kStandardCount> kStandards = {{
    {t::kStandardNames[0], t::kColourPal, 5500, kPlanBG},
    {t::kStandardNames[1], t::kColourPal, 5500, kPlanBGDE},
    {t::kStandardNames[2], t::kColourPal, 5500, kPlanBGIT},
    {t::kStandardNames[3], t::kColourSecam, 6500, kPlanLL},
    {t::kStandardNames[4], t::kColourNtsc, 4500, kPlanMN},
    {t::kStandardNames[5], t::kColourPal, 4500, kPlanMN},
    {t::kStandardNames[6], t::kColourPal, 4500, kPlanMN},
    {t::kStandardNames[7], t::kColourSecam, 6500, kPlanDK},
    {t::kStandardNames[8], t::kColourPal, 6000, kPlanI},
    {t::kStandardNames[9], t::kColourPal, 5500, kPlanBGAU},
}};

constexpr std::array<std::int32_t, 11> kOscLow = {0,       5150000,  9750000,  9750000,
                                                  10000000, 10600000, 10700000, 10750000,
                                                  11250000, 11300000, 11325000};
constexpr std::array<std::int32_t, 11> kOscHigh = {0,       5150000,  10600000, 9750000,
                                                   10000000, 10600000, 10700000, 10750000,
                                                   11250000, 11300000, 11325000};
static_assert(kOscLow.size() == value_text::kLocalOscillator.size());

constexpr std::array<TOscLocal, 11> MakeOscillators() {
  std::array<TOscLocal, 11> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = {value_text::kLocalOscillator[i], kOscLow[i], kOscHigh[i]};
  return rows;
}
constexpr std::array<TOscLocal, 11> kOscillators = MakeOscillators();

}  // namespace

// ---- TStandard --------------------------------------------------------------------------

void TStandard::LoadStandard(int index) {
  if (index < 0 || index >= kStandardCount) return;
  const StandardRow& row = kStandards[static_cast<std::size_t>(index)];
  StandardIndex_ = index;
  Channels_.clear();
  SoundCarrierOffset_ = row.sound_offset;
  ColourSystem_ = row.colour;
  StandardName_ = row.name;
  for (const PlanRow& run : row.plan) {
    for (int k = 0; k < run.count; ++k) {
      auto channel = std::make_unique<TCompo_canal>(this, "Programa_" + std::to_string(Channels_.size()));
      channel->ChannelName =
          run.number < 0 ? std::string(run.prefix) : std::string(run.prefix) + std::to_string(run.number + k);
      channel->AnalogueFreq = run.analogue + k * run.step;
      channel->DigitalFreq = channel->AnalogueFreq + run.offset;
      std::string key = channel->ChannelName;
      Channels_.emplace_back(std::move(key), std::move(channel));
    }
  }
}

const TCompo_canal* TStandard::Channel(int i) const {
  if (i < 0 || i >= ChannelCount()) return nullptr;
  return Channels_[static_cast<std::size_t>(i)].second.get();
}

std::string_view TStandard::ChannelName(int i) const {
  const TCompo_canal* c = Channel(i);
  return c ? std::string_view(c->ChannelName) : std::string_view{};
}

std::int32_t TStandard::AnalogueFrequency(int i) const {
  const TCompo_canal* c = Channel(i);
  return c ? c->AnalogueFreq : 0;
}

std::int32_t TStandard::DigitalFrequency(int i) const {
  const TCompo_canal* c = Channel(i);
  return c ? c->DigitalFreq : 0;
}

int TStandard::FindChannel(std::int32_t frequency, int digital) const {
  for (int i = 0; i < ChannelCount(); ++i) {
    const TCompo_canal& c = *Channels_[static_cast<std::size_t>(i)].second;
    if ((digital > 0 ? c.DigitalFreq : c.AnalogueFreq) == frequency) return i;
  }
  return -1;
}

// ---- TlistaStandard ---------------------------------------------------------------------

TlistaStandard::TlistaStandard() {
  Standards_.reserve(kStandardCount);
  for (int i = 0; i < kStandardCount; ++i) {
    auto standard = std::make_unique<TStandard>(this);
    standard->LoadStandard(i);
    std::string key(standard->StandardName());
    Standards_.emplace_back(std::move(key), std::move(standard));
  }
}

const TStandard* TlistaStandard::GetStandard(int i) const {
  if (i < 0 || i >= StandardCount()) return nullptr;
  return Standards_[static_cast<std::size_t>(i)].second.get();
}

std::vector<std::string_view> TlistaStandard::StandardNames() const {
  std::vector<std::string_view> names;
  names.reserve(Standards_.size());
  for (const auto& entry : Standards_) names.emplace_back(entry.first);
  return names;
}

// ---- TListaOscLocalFI -------------------------------------------------------------------

int TListaOscLocalFI::Count() const { return static_cast<int>(kOscillators.size()); }

const TOscLocal* TListaOscLocalFI::Oscillator(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &kOscillators[static_cast<std::size_t>(index)];
}

std::string_view TListaOscLocalFI::Name(int index) const {
  const TOscLocal* osc = Oscillator(index);
  return osc ? osc->Name : std::string_view{};
}

std::int32_t TListaOscLocalFI::OscillatorFrequency(int oscillator, int tone) const {
  const TOscLocal* osc = Oscillator(oscillator);
  if (!osc) return -1;
  if (oscillator == kDualBandOscillator && tone != 0 && tone != 2) return osc->High;
  return osc->Low;
}

std::int32_t TListaOscLocalFI::SatelliteFrequency(std::int32_t frequency, int oscillator, int tone) const {
  const std::int32_t lo = OscillatorFrequency(oscillator, tone);
  if (lo < 0) return -1;
  if (frequency < kMinFrequency || frequency > kMaxFrequency) return -1;
  return oscillator == kInvertingOscillator ? lo - frequency : lo + frequency;
}

}  // namespace kyp
