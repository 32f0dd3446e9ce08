// kyp-fuzz-seeds FOLDER: the seed inputs of every fuzz target, one folder per target, and the
// dictionary of the settings files' sections and keys, made by the sample generator.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "model/program_settings.h"
#include "tools/sample_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace kyp::sample;

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

void Seed(const fs::path& folder, const std::string& target, int n, const std::string& bytes) {
  kyp::fuzz::WriteFile(folder / target / ("seed-" + std::to_string(n)), bytes);
}

void WriteDictionary(const fs::path& path) {
  std::set<std::string> words = {"[Measures]", "[Options]", "[System]", "=", "\r\n", "$", "0x", "dB", "\xEF\xBB\xBF"};
  for (const kyp::ProgramKey& k : kyp::kProgramKeys) {
    words.insert("[" + std::string(k.Section) + "]");
    words.insert(std::string(k.Key) + "=");
  }
  for (const char* key : {"DateTime", "Temperature", "Level", "Av", "Cn", "Power", "SignalQuality", "BerBefore",
                          "BerAfter", "Mer", "ErrorsNumber", "FmPause", "BandPause", "MeasureType", "Repetition",
                          "Period", "SN", "Model"})
    words.insert(std::string(key) + "=");
  std::string text;
  for (const std::string& w : words) {
    text += '"';
    for (const char c : w) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20 || b >= 0x7F || c == '"' || c == '\\') {
        static constexpr char kHex[] = "0123456789ABCDEF";
        text += "\\x";
        text += kHex[b >> 4];
        text += kHex[b & 0xF];
      } else {
        text += c;
      }
    }
    text += "\"\n";
  }
  kyp::fuzz::WriteFile(path, text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: kyp-fuzz-seeds FOLDER\n";
    return 2;
  }
  const fs::path out = argv[1];
  const std::string system = SystemText("KYP0412073", "FELDATOR KYP");
  const std::string options = OptionsText(GroupOptions{1, 2, 1, 3, 600});
  int n = 0;
  for (const Carrier carrier : kAllCarriers) {
    ++n;
    const ProgramSetup setup = MakeSetup(carrier, n);
    Rng rng(MixSeed(7, static_cast<std::uint64_t>(n)));
    const std::string program = ProgramText(setup);
    const KeyValues measures = MeasuresFor(setup, 1, n, rng);
    const std::string measurement = program + SectionText("Measures", measures);
    const auto kind = static_cast<std::uint32_t>(n % 3);
    const std::string spectrum = Text(SpectrumFile(setup, LevelTenths(measures), kind, 41, rng));
    const std::string video = Text(SyncLineFile(static_cast<std::uint32_t>(n % 2), 48, n % 3, rng));
    Seed(out, "settings", n, measurement);
    Seed(out, "spectrum", n, spectrum);
    Seed(out, "video", n, video);
    Seed(out, "measurement", n, kyp::fuzz::JoinParts({measurement, spectrum, video}));
    Seed(out, "import", n, kyp::fuzz::JoinParts({system, options, program, measurement, spectrum, video}));
  }
  Seed(out, "settings", ++n, system);
  Seed(out, "settings", ++n, options);
  // Headers that claim more samples than follow.
  Seed(out, "spectrum", ++n, std::string("\x02\0\0\0\x40\x9C\0\0\x40\x1F\0\0\xFF\xFF\0\0", 16));
  Seed(out, "video", ++n, std::string("\0\0\0\0\0\0\xFF\xFF", 8));
  for (int v = 0; v < 3; ++v) Seed(out, "picture", v, Text(PictureJpeg(24 + 8 * v, 16 + 8 * v, 60 + 10 * v, v)));
  WriteDictionary(out / "kyp.dict");
  return 0;
}
