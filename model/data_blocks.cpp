#include "model/data_blocks.h"

#include <algorithm>
#include <vector>

#include "files/file_lookup.h"
#include "files/folder_listing.h"
#include "files/paths.h"
#include "files/text.h"
#include "model/byte_reader.h"

namespace kyp {
namespace {

// Byte order of the paths with ASCII letters lowered: the order of the scan's listing within a
// folder, so that its files come already sorted.
bool LowerLess(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(AsciiLower(a[i]));
    const auto cb = static_cast<unsigned char>(AsciiLower(b[i]));
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}

// M1.mes gives M1. (only the file name's extension goes, the dot stays).
std::string CompanionBase(const std::string& path) {
  const std::string_view ext = ExtensionOf(path);
  std::string base;
  base.reserve(path.size() - ext.size() + 4);  // room for the companion's extension
  base.append(path, 0, path.size() - ext.size()) += '.';
  return base;
}

// The bytes of the block being read: copied into the samples at once, so one buffer per thread
// serves every file instead of one allocation each.
std::string& ReadBuffer() {
  thread_local std::string buffer;
  return buffer;
}

// Up to claimed samples, as many as the bytes left hold (a last partial one included).
template <class T>
void ReadSamples(ByteReader& r, std::vector<T>& out, std::size_t claimed) {
  out.assign(std::min(claimed, (r.Remaining() + sizeof(T) - 1) / sizeof(T)), 0);
  r.OverlayArray(out);
}

}  // namespace

CompanionIndex::CompanionIndex(const FolderListing& folder_files) : sorted_(folder_files) {
  // The folder part every path shares is compared once per lookup, not once per step.
  if (!sorted_.empty()) {
    const std::string_view first = sorted_.front();
    prefix_ = first.size();
    for (std::string_view f : sorted_) {
      if (f.size() >= prefix_ && f.substr(0, prefix_) == first.substr(0, prefix_)) continue;  // one memcmp
      std::size_t i = 0;
      while (i < prefix_ && i < f.size() && f[i] == first[i]) ++i;
      prefix_ = i;
    }
  }
  // Stable: among names that differ only in letter case the listing's order stays.
  const auto less = [this](std::string_view a, std::string_view b) { return LowerLess(a.substr(prefix_), b.substr(prefix_)); };
  if (!std::is_sorted(sorted_.begin(), sorted_.end(), less)) std::stable_sort(sorted_.begin(), sorted_.end(), less);
}

std::string_view CompanionIndex::Find(std::string_view wanted) const {
  if (wanted.size() < prefix_ || sorted_.empty() || !AsciiIEquals(wanted.substr(0, prefix_), sorted_.front().substr(0, prefix_)))
    return {};
  const std::string_view tail = wanted.substr(prefix_);
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), tail,
                             [this](std::string_view f, std::string_view t) { return LowerLess(f.substr(prefix_), t); });
  std::string_view found;
  for (; it != sorted_.end() && !LowerLess(tail, it->substr(prefix_)); ++it) {
    if (*it == wanted) return *it;
    if (found.empty()) found = *it;
  }
  return found;
}

std::string FindCompanion(std::string_view wanted, const FolderListing& folder_files) {
  return std::string(CompanionIndex(folder_files).Find(wanted));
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
  Load(path, CompanionIndex(FolderListing(names.begin(), names.end())), Lookup::Check);
}

void Tmedida::LoadFromFile(const std::string& path, const FolderListing& folder_files) {
  Load(path, CompanionIndex(folder_files), Lookup::Listed);
}

void Tmedida::LoadFromFile(const std::string& path, const CompanionIndex& folder_files) {
  Load(path, folder_files, Lookup::Listed);
}

void Tmedida::Load(const std::string& path, const CompanionIndex& folder_files, Lookup lookup) {
  LoadSettings(path, lookup);
  // Two buffers for the three names wanted and found: no string per companion.
  const std::string base = CompanionBase(path);
  std::string name;
  name.reserve(base.capacity());
  const auto find = [&](std::string_view ext) {
    name.assign(base).append(ext);
    const std::string_view found = folder_files.Find(name);
    name.assign(found);
    return !found.empty();
  };
  if (find("spc")) LoadSpectrum(name, lookup);
  if (find("vid")) LoadVideo(name, lookup);
  if (find("jpg") && FileExistsOrFound(name)) PicturePath = name;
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
  std::string& bytes = ReadBuffer();
  if (!ReadDataloggerFileInto(bytes, path, kMaxBytes, lookup)) return;
  ByteReader r(bytes);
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
  std::string& bytes = ReadBuffer();
  if (!ReadDataloggerFileInto(bytes, path, kMaxBytes, lookup)) return;
  ByteReader r(bytes);
  r.Overlay(VideoHeader.LineFormat);
  r.Overlay(VideoHeader.Reserved);
  r.Overlay(VideoHeader.Samples);
  ReadSamples(r, VideoData.Samples, VideoHeader.Samples);
}

}  // namespace kyp
