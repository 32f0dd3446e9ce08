#include "model/data_blocks.h"

#include <vector>

#include "files/file_lookup.h"
#include "files/folder_listing.h"
#include "files/paths.h"
#include "files/text.h"
#include "model/byte_reader.h"

namespace kyp {
namespace {

// AsciiIEquals compared from the end: the paths of one folder share their start, so a mismatch
// shows within the file name and the folder part is seldom read.
bool SamePathIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i] && AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// M1.mes gives M1. (only the file name's extension goes, the dot stays).
std::string CompanionBase(const std::string& path) {
  const std::string_view ext = ExtensionOf(path);
  return path.substr(0, path.size() - ext.size()) + ".";
}

// Up to claimed samples, as many as the bytes left hold (a last partial one included).
template <class T>
void ReadSamples(ByteReader& r, std::vector<T>& out, std::size_t claimed) {
  out.assign(std::min(claimed, (r.Remaining() + sizeof(T) - 1) / sizeof(T)), 0);
  r.OverlayArray(out);
}

}  // namespace

std::string FindCompanion(std::string_view wanted, const FolderListing& folder_files) {
  std::string_view found;
  for (std::string_view f : folder_files) {
    if (!SamePathIgnoringCase(f, wanted)) continue;
    if (f == wanted) return std::string(f);
    if (found.empty()) found = f;
  }
  return std::string(found);
}

Tmedida::~Tmedida() {
  ClearSpectrum();
  ClearVideo();
}

void Tmedida::LoadFromFile(const std::string& path) {
  // One read of the folder, so that M1.SPC is found beside M1.mes on a case-sensitive disk.
  std::vector<std::string> names;
  const std::string dir = ParentFolder(path);
  if (const auto listing = ListFolder(dir)) {
    names.reserve(listing->size());
    for (const FolderEntry& e : *listing) names.push_back(JoinPath(dir, e.Name));
  } else {
    // A folder that cannot be listed may still let its files be read: try the exact names.
    const std::string base = CompanionBase(path);
    names = {base + "spc", base + "vid", base + "jpg"};
  }
  Load(path, FolderListing(names.begin(), names.end()), Lookup::Check);
}

void Tmedida::LoadFromFile(const std::string& path, const FolderListing& folder_files) {
  Load(path, folder_files, Lookup::Listed);
}

void Tmedida::Load(const std::string& path, const FolderListing& folder_files, Lookup lookup) {
  LoadSettings(path, lookup);
  const std::string base = CompanionBase(path);
  if (const std::string spc = FindCompanion(base + "spc", folder_files); !spc.empty()) LoadSpectrum(spc, lookup);
  if (const std::string vid = FindCompanion(base + "vid", folder_files); !vid.empty()) LoadVideo(vid, lookup);
  if (std::string jpg = FindCompanion(base + "jpg", folder_files); !jpg.empty() && FileExistsOrFound(jpg))
    PicturePath = std::move(jpg);
}

void Tmedida::ClearSpectrum() {
  SpectrumHeader = {};
  SpectrumData.Trace1.clear();
  SpectrumData.Trace1.shrink_to_fit();
  SpectrumData.Trace2.clear();
  SpectrumData.Trace2.shrink_to_fit();
}

void Tmedida::ClearVideo() {
  VideoHeader = {};
  VideoData.Samples.clear();
  VideoData.Samples.shrink_to_fit();
}

void Tmedida::LoadSpectrum(const std::string& path, Lookup lookup) {
  ClearSpectrum();
  constexpr std::size_t kMaxBytes = kSpectrumHeaderBytes + 2 * 2 * 65535;
  const auto bytes = ReadDataloggerFile(path, kMaxBytes, lookup);
  if (!bytes) return;
  ByteReader r(*bytes);
  r.Overlay(SpectrumHeader.Kind);
  r.Overlay(SpectrumHeader.CentreFrequency);
  r.Overlay(SpectrumHeader.SpanWidth);
  r.Overlay(SpectrumHeader.Points);
  r.Overlay(SpectrumHeader.LevelOffset);
  ReadSamples(r, SpectrumData.Trace1, SpectrumHeader.Trace1Points());
  ReadSamples(r, SpectrumData.Trace2, SpectrumHeader.Trace2Points());
}

void Tmedida::LoadVideo(const std::string& path, Lookup lookup) {
  // A reload must not keep the old line's bytes past a shorter header or samples count.
  ClearVideo();
  constexpr std::size_t kMaxBytes = kVideoHeaderBytes + 65535;
  const auto bytes = ReadDataloggerFile(path, kMaxBytes, lookup);
  if (!bytes) return;
  ByteReader r(*bytes);
  r.Overlay(VideoHeader.LineFormat);
  r.Overlay(VideoHeader.Reserved);
  r.Overlay(VideoHeader.Samples);
  ReadSamples(r, VideoData.Samples, VideoHeader.Samples);
}

}  // namespace kyp
