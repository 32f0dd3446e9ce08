#pragma once
// The Measures tab: the value list and the spectrum above, the picture and the sync line below.
#include <QWidget>

#include "model/tipos.h"

class QChartView;
class QLabel;
class QSplitter;
class QTreeWidget;

namespace kyp {

class TMeasurePage : public QWidget {
 public:
  explicit TMeasurePage(QWidget* parent = nullptr);

  void ApplyCaptions();

  // Gives each splitter's panes the halves of the page.
  void SplitInHalves();
  // Either vertical splitter drags the other along.
  void Splitter2Moved();
  void Splitter4Moved();

  // Shows measurement m of point p of group g of d.
  void ShowMeasurement(const Tdatalogger& d, int g, int p, int m);

  QSplitter* Splitter3 = nullptr;
  QWidget* Panel2 = nullptr;
  QSplitter* Splitter2 = nullptr;
  QTreeWidget* LVMedida = nullptr;
  QWidget* Panel5 = nullptr;
  QChartView* Chart1 = nullptr;
  QWidget* Panel4 = nullptr;
  QSplitter* Splitter4 = nullptr;
  QWidget* Panel3 = nullptr;
  QLabel* Image1 = nullptr;
  QWidget* Panel6 = nullptr;
  QChartView* Chart2 = nullptr;

 protected:
  // The toolkit sizes the page only while it is visible.
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace kyp
