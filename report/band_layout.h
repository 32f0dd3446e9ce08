#pragma once
// Where each band goes: the header once at the top of the first page, the detail bands one
// below the other, a new page when the next detail band would cross the footer, the footer at
// the bottom of every page. A detail band is never split. Plain C++, no painting.
#include <vector>

#include "report/report_definition.h"

namespace kyp::report {

struct PlacedBand {
  BandKind kind = BandKind::Detail;
  int page = 1;      // from 1
  double top = 0;    // millimetres from the top edge of the paper
  int row = -1;      // detail: the row, from 0
};

// Places bands one at a time, so that the engine can paint and let go of each page while the
// connection is still being read.
class BandPlacer {
 public:
  explicit BandPlacer(const ReportDefinition& def);

  // The header band (if any) on page 1; call once, first.
  std::vector<PlacedBand> Start();
  // The next detail band (or a comparison's heading or line, which take a detail row's place);
  // when it opens a new page, the bands before it close the page that is full (its footer),
  // and the returned list ends with the band. A comparison's heading goes onto the next page
  // when its first line would not fit under it. A kind the definition lacks places nothing.
  std::vector<PlacedBand> NextDetail(BandKind kind = BandKind::Detail);
  // The footer of the last page; call once, last.
  std::vector<PlacedBand> Finish();

 private:
  void AddFooter(std::vector<PlacedBand>& out) const;

  const ReportDefinition& def_;
  int page_ = 1;
  int rows_ = 0;
  double cursor_ = 0;  // top of the free space on the current page
  double footer_top_ = 0;
};

// The whole report's layout for a known number of rows.
std::vector<PlacedBand> LayOutReport(const ReportDefinition& def, int row_count);

}  // namespace kyp::report
