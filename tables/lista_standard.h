#pragma once
// The ten TV standards with their channel plans, and the satellite local-oscillator table.
// Both are fixed data compiled into the program; frequencies are in kHz.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kyp {

class TStandard;
class TlistaStandard;

// One channel of a plan, owned by its standard.
class TCompo_canal {
 public:
  TCompo_canal(const TStandard* owner, std::string identifier)
      : Owner(owner), Identifier(std::move(identifier)) {}
  TCompo_canal(const TCompo_canal&) = delete;
  TCompo_canal& operator=(const TCompo_canal&) = delete;

  const TStandard* const Owner;
  const std::string Identifier;  // "Programa_" + position in the plan

  std::int32_t AnalogueFreq = 0;  // vision carrier, for analogue programs
  std::int32_t DigitalFreq = 0;   // channel centre, for digital programs
  std::string ChannelName;        // e.g. "E2", "S21", "C69"
};

// Number of standards the meter knows (indexes 0..9).
inline constexpr int kStandardCount = 10;

// One TV standard and its channel plan.
class TStandard {
 public:
  using ChannelList = std::vector<std::pair<std::string, std::unique_ptr<TCompo_canal>>>;

  explicit TStandard(const TlistaStandard* owner = nullptr) : Owner(owner) {}
  TStandard(const TStandard&) = delete;
  TStandard& operator=(const TStandard&) = delete;

  // (Re)builds this standard from row index of the standards table; an index outside
  // 0..kStandardCount-1 leaves the standard as it is.
  void LoadStandard(int index);

  int ChannelCount() const { return static_cast<int>(Channels_.size()); }
  // The channel at position i; nullptr out of range.
  const TCompo_canal* Channel(int i) const;
  // Empty text out of range.
  std::string_view ChannelName(int i) const;
  // 0 out of range.
  std::int32_t AnalogueFrequency(int i) const;
  std::int32_t DigitalFrequency(int i) const;
  // First channel, in plan order, whose digital (digital > 0) or analogue (otherwise)
  // frequency equals frequency exactly; -1 when none does. Callers pass CarrierMode.
  int FindChannel(std::int32_t frequency, int digital) const;

  const ChannelList& Channels() const { return Channels_; }
  std::int32_t SoundCarrierOffset() const { return SoundCarrierOffset_; }
  std::string_view ColourSystem() const { return ColourSystem_; }
  std::string_view StandardName() const { return StandardName_; }
  int StandardIndex() const { return StandardIndex_; }

  const TlistaStandard* const Owner;

 private:
  std::int32_t SoundCarrierOffset_ = 0;  // sound carrier above the vision carrier
  std::string ColourSystem_;            // "PAL", "SECAM" or "NTSC"
  std::string StandardName_;            // e.g. "BG DE"
  ChannelList Channels_;
  int StandardIndex_ = -1;  // -1 until loaded
};

// All ten standards, in index order, each keyed by its name.
class TlistaStandard {
 public:
  using StandardList = std::vector<std::pair<std::string, std::unique_ptr<TStandard>>>;

  TlistaStandard();  // builds the ten standards
  TlistaStandard(const TlistaStandard&) = delete;
  TlistaStandard& operator=(const TlistaStandard&) = delete;

  int StandardCount() const { return static_cast<int>(Standards_.size()); }
  // nullptr when i is negative or not below StandardCount().
  const TStandard* GetStandard(int i) const;
  // The names in index order, for the standard combo.
  std::vector<std::string_view> StandardNames() const;
  const StandardList& Standards() const { return Standards_; }

 private:
  StandardList Standards_;
};

// One row of the oscillator table.
struct TOscLocal {
  std::string_view Name;  // the same text as the local-oscillator value list entry
  std::int32_t Low;       // low-band oscillator, kHz
  std::int32_t High;      // high-band oscillator, kHz
};

// The satellite LNB oscillator table and the conversion of intermediate to downlink frequency.
class TListaOscLocalFI {
 public:
  // Accepted intermediate frequencies, both bounds included.
  static constexpr std::int32_t kMinFrequency = 900000;
  static constexpr std::int32_t kMaxFrequency = 21500000;
  // The C-band LNB: its downlink lies below the oscillator (inverted spectrum).
  static constexpr int kInvertingOscillator = 1;
  // The two-band LNB whose band the 22 kHz tone selects.
  static constexpr int kDualBandOscillator = 2;

  int Count() const;
  // nullptr out of range.
  const TOscLocal* Oscillator(int index) const;
  // Empty text out of range.
  std::string_view Name(int index) const;

  // Downlink frequency in kHz for a stored intermediate frequency, oscillator index and
  // Tone22kHz value (0 off, 129 on, other automatic); -1 when an input is out of range.
  std::int32_t SatelliteFrequency(std::int32_t frequency, int oscillator, int tone) const;
  // The local oscillator in use, kHz, for an oscillator index and Tone22kHz value: the band of
  // the LNB; -1 out of range.
  std::int32_t OscillatorFrequency(int oscillator, int tone) const;
};

}  // namespace kyp
