#include "report/band_layout.h"

namespace kyp::report {

namespace {
// Decimal millimetres add up with rounding; a band that fits exactly must not move on.
constexpr double kSlack = 1e-6;
}  // namespace

BandPlacer::BandPlacer(const ReportDefinition& def) : def_(def) {
  cursor_ = def.margin_top;
  footer_top_ = def.page_height - def.margin_bottom - (def.footer ? def.footer->height : 0);
}

std::vector<PlacedBand> BandPlacer::Start() {
  std::vector<PlacedBand> out;
  if (def_.header) {
    out.push_back({BandKind::Header, page_, cursor_, -1});
    cursor_ += def_.header->height;
  }
  return out;
}

std::vector<PlacedBand> BandPlacer::NextDetail(BandKind kind) {
  std::vector<PlacedBand> out;
  const int row = rows_++;
  const std::optional<Band>& band = def_.band(kind);
  if (!band) return out;
  // A heading keeps its first line with it.
  const double next = kind == BandKind::CompareHeader && def_.compare ? def_.compare->height : 0;
  if (cursor_ + band->height + next > footer_top_ + kSlack) {
    AddFooter(out);
    ++page_;
    cursor_ = def_.margin_top;
  }
  out.push_back({kind, page_, cursor_, row});
  cursor_ += band->height;
  return out;
}

std::vector<PlacedBand> BandPlacer::Finish() {
  std::vector<PlacedBand> out;
  AddFooter(out);
  return out;
}

void BandPlacer::AddFooter(std::vector<PlacedBand>& out) const {
  if (def_.footer) out.push_back({BandKind::Footer, page_, footer_top_, -1});
}

std::vector<PlacedBand> LayOutReport(const ReportDefinition& def, int row_count) {
  BandPlacer placer(def);
  std::vector<PlacedBand> all = placer.Start();
  for (int i = 0; i < row_count; ++i)
    for (const PlacedBand& b : placer.NextDetail()) all.push_back(b);
  for (const PlacedBand& b : placer.Finish()) all.push_back(b);
  return all;
}

}  // namespace kyp::report
