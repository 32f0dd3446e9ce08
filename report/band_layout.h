#pragma once
// Where each band goes and what each of its items shows. The bands: the header once at the top
// of the first page, the summary table (its column header at its start and again on every page
// it continues on, a row band per summary row, its total), the detail bands one below the
// other, the footer at the bottom of every page; a band is never split and moves to a new page
// when it would cross the footer. The items: every box lies where the definition puts it,
// whatever the row holds, so that nothing moves when a text or an image is missing. Plain C++,
// no painting: the painter is handed boxes, texts and colours in millimetres.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/data_connection.h"
#include "report/report_definition.h"

namespace kyp::report {

struct PlacedBand {
  BandKind kind = BandKind::Detail;
  int page = 1;      // from 1
  double top = 0;    // millimetres from the top edge of the paper
  int row = -1;      // summary, detail (and the comparison's): the row of its connection, from 0
};

// Places bands one at a time, in the order they are painted: Start, NextSummary per summary
// row, EndSummary, NextDetail per detail row, Finish. Each call returns the bands it placed;
// when a band opens a new page, the footer of the full page comes before it.
class BandPlacer {
 public:
  explicit BandPlacer(const ReportDefinition& def);

  // The header band (if any) on page 1; call once, first.
  std::vector<PlacedBand> Start();
  // The next summary row, after the table's column header when the table starts or goes on
  // on a new page.
  std::vector<PlacedBand> NextSummary();
  // The table's total, when it has one and at least one row; call once, after the last row.
  std::vector<PlacedBand> EndSummary();
  // The band of the next detail row: the detail band, or a comparison's heading (kept with its
  // first line) or line; a kind the definition lacks places nothing.
  std::vector<PlacedBand> NextDetail(BandKind kind = BandKind::Detail);
  // The footer of the last page; call once, last.
  std::vector<PlacedBand> Finish();

 private:
  // Turns the page when height does not fit below the cursor on a page that holds something.
  void Fit(std::vector<PlacedBand>& out, double height);
  void NewPage(std::vector<PlacedBand>& out);
  void Place(std::vector<PlacedBand>& out, BandKind kind, int row = -1);
  double Height(BandKind kind) const;

  const ReportDefinition& def_;
  int page_ = 1;
  int summary_rows_ = 0;
  int detail_rows_ = 0;
  double cursor_ = 0;  // top of the free space on the current page
  double footer_top_ = 0;
};

struct RowCounts {
  int summary = 0;
  int detail = 0;
  // The band of each detail row, when they are not all for the detail band (a comparison's).
  std::vector<BandKind> detail_bands = {};
};
struct ReportLayout {
  std::vector<PlacedBand> bands;  // in painting order
  int pages = 1;
};
// The whole report's layout for known numbers of rows: the page count before any painting.
ReportLayout LayOutReport(const ReportDefinition& def, RowCounts rows);

// ---- items ----------------------------------------------------------------------------------

// Text measurement in millimetres: the painter's fonts in the report, a fixed pitch in tests.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double Width(std::string_view text, double font_size, bool bold) const = 0;
  virtual double LineHeight(double font_size, bool bold) const = 0;
};

// The lines text takes in a box width wide holding max_lines lines: it breaks at blanks and
// at line breaks; a word wider than the box, and the last line when text is left over, end in
// "…" (ui_text::kEllipsis) without cutting a word unless it is a word alone on its line.
// Blanks that end a line are dropped. width_of measures a text.
std::vector<std::string> WrapText(std::string_view text, double width, int max_lines,
                                  const std::function<double(std::string_view)>& width_of);

struct Box {
  double x = 0, y = 0, width = 0, height = 0;  // millimetres from the paper's top-left corner
  bool operator==(const Box&) const = default;
};

// One line of text, drawn in its box (and cut at its edges), centred vertically. A wrapped
// text gives one per line, each a line high from the top of the item's box; in a box of one
// line, the whole box.
struct TextPiece {
  Box box;
  std::string text;
  double font_size = 9;
  bool bold = false;
  Align align = Align::Left;
  Rgb color = kBlack;
};
enum class ShapeKind { Badge, Frame };  // a filled box with rounded corners, a thin outline
struct Shape {
  ShapeKind kind = ShapeKind::Frame;
  Box box;
  Rgb color = kBlack;
};
struct ImagePiece {
  Box box;
  std::string column;
};
// What a band shows, painted shapes first, then images, then texts.
struct BandPaint {
  std::vector<Shape> shapes;
  std::vector<ImagePiece> images;
  std::vector<TextPiece> texts;
};

inline constexpr Rgb kWhite{255, 255, 255};
// The frame and the text of an empty image box.
inline constexpr Rgb kEmptyBoxColor{150, 150, 150};

struct PageNumbers {
  int page = 1;
  int pages = 1;
};
// The text of a page_number item: "%p" the page, "%t" the number of pages.
std::string PageNumberText(std::string_view format, PageNumbers numbers);

// The items of band placed at top (millimetres from the paper's top edge), with row's values.
BandPaint LayOutBand(const ReportDefinition& def, const Band& band, double top, const Row& row,
                     PageNumbers numbers, const TextMetrics& metrics);

}  // namespace kyp::report
