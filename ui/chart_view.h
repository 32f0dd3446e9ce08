#pragma once
// What the spectrum and sync-line charts share: a widget that paints its chart through
// render/, zooms into a rectangle dragged with the left button, and never beyond the data's
// whole range; a cross-hair readout under the pointer (or moved by the keyboard), a context
// menu, the chart as an image, and an accessible description of what it shows.
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

#include "present/chart.h"
#include "present/chart_cursor.h"
#include "present/chart_texts.h"
#include "render/chart_painter.h"

class QAction;
class QMenu;
class QRubberBand;

namespace kyp {

class TChartView : public QWidget {
  Q_OBJECT
 public:
  TChartView(const QString& objectName, ChartKind kind, std::string_view title, std::string_view seriesTitle,
             ImageKind imageKind, QWidget* parent);

  // What the chart shows, with every point of its data.
  const Chart& Data() const { return chart_; }
  AxisRange ShownX() const { return x_; }
  AxisRange ShownY() const { return y_; }
  bool IsZoomed() const;
  // Where the parts go at the widget's size, for the ranges shown.
  render::ChartLayout Layout() const;

  // Shows the part of the plot under rect (widget pixels; what lies outside the plot counts
  // as its edge).
  void ZoomIn(const QRectF& rect);
  // Both ranges twice as wide around their centres, within the whole range.
  void ZoomOut();
  // Both ranges scaled by factor around their centres (below 1 zooms in), within the whole range.
  void ZoomBy(double factor);
  // Moves the ranges by fractions of their widths toward the right and the top of the screen.
  void PanBy(double right, double up);
  // The whole data again.
  void ZoomReset();

  // The reading under the cursor; none when the pointer is away and no key moved it.
  const std::optional<Readout>& Cursor() const { return cursor_; }
  // Moves the cursor steps samples toward the right of the screen (from the middle when it
  // is not shown).
  void StepCursor(long steps);

  // The measurement shown, for the names of its images.
  void SetNames(MeasurementNames names) { names_ = std::move(names); }
  const MeasurementNames& Names() const { return names_; }
  // The chart as it stands, its tools included, the cursor not, painted at size.
  void PaintAt(QPainter& painter, QSize size) const;
  // "Copia immagine": the chart at the size shown onto the clipboard.
  void CopyImage();
  // "Salva immagine…": asks for a file and a size.
  void SaveImage();
  // The image name proposed: "CONDOMINIO_VIA_ROMA-P001-M0001-spettro.png".
  QString ProposedImageName() const;

 protected:
  // Shows chart, the zoom undone and the cursor gone.
  void Show(Chart chart);
  // The reading at x on the bottom axis; none off the data.
  virtual std::optional<Readout> ReadoutAt(double x) const = 0;
  // Paints what the chart's tools add over it.
  virtual void PaintTools(QPainter& painter, const render::ChartLayout& layout) const;
  // What the chart shows, for a screen reader.
  virtual std::string Description() const = 0;
  // Adds the chart's own entries at the top of its context menu.
  virtual void AddMenuEntries(QMenu& menu);
  // Sets the accessible description again (after the data, the ranges or the cursor moved).
  void Describe();
  // A command entry of the menu; owned by the chart.
  QAction* NewAction(const char* objectName, std::string_view text, const QKeySequence& shortcut = {});

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // A new font or style paints the layer kept again.
  void changeEvent(QEvent* event) override;
  // No wheel gesture: the widget leaves the wheel to the page around it, which scrolls.

 private:
  void SetRanges(AxisRange x, AxisRange y);
  void PointAt(QPointF position);

  // What the background layer was painted for: the layout and the titles.
  struct BackKey {
    QSize Size;
    qreal Ratio = 1;
    AxisRange X{0, 1}, Y{0, 1};
    std::string Title, BottomTitle, LeftTitle;
    bool Reversed = false;
    bool operator==(const BackKey&) const = default;
  };

  Chart chart_;
  AxisRange x_;
  AxisRange y_;
  ImageKind image_kind_;
  MeasurementNames names_;
  std::optional<Readout> cursor_;
  bool keyboard_cursor_ = false;  // the keys moved it: the description reads it
  QRubberBand* band_ = nullptr;
  bool dragging_ = false;
  QPoint origin_;
  QAction* full_view_;
  QAction* zoom_out_;
  QAction* copy_;
  QAction* save_;
  // Kept from one paint to the next while the layout stays: a cursor following the pointer
  // repaints the chart at every move, the labels' texts unchanged.
  QPixmap back_;
  std::optional<BackKey> back_key_;
  render::ChartLayout back_layout_;
};

}  // namespace kyp
