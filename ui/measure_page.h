#pragma once
// The Measures tab: the value list and the spectrum above, the picture and the sync line below.
#include <QWidget>

#include "model/tipos.h"

class QSplitter;
class QTreeWidget;

namespace kyp {

struct MeasureContext;
class TPictureView;
class TSpectrumChart;
class TSyncLineChart;

class TMeasurePage : public QWidget {
 public:
  // The context outlives the page; its limits judge the value list.
  explicit TMeasurePage(const MeasureContext& context, QWidget* parent = nullptr);

  void ApplyCaptions();

  // Gives each splitter's panes the halves of the page.
  void SplitInHalves();
  // Either vertical splitter drags the other along.
  void Splitter2Moved();
  void Splitter4Moved();

  // Shows measurement m of point p of group g of d; an index outside its list changes nothing.
  void ShowMeasurement(const Tdatalogger& d, int g, int p, int m);
  // Refills LVMedida with the rows of m, numbers with the context's decimal separator, judged
  // by its limits when there are limits.
  void FillMeasureList(const Tmedida& m);
  // Shows the picture of m, or none.
  void ShowPicture(const Tmedida& m);
  // Before another import: the spectrum's reference goes, and nothing refers to the model.
  void ForgetImport();

  QSplitter* Splitter3 = nullptr;
  QWidget* Panel2 = nullptr;
  QSplitter* Splitter2 = nullptr;
  QTreeWidget* LVMedida = nullptr;
  QWidget* Panel5 = nullptr;
  TSpectrumChart* Chart1 = nullptr;
  QWidget* Panel4 = nullptr;
  QSplitter* Splitter4 = nullptr;
  QWidget* Panel3 = nullptr;
  TPictureView* Image1 = nullptr;
  QWidget* Panel6 = nullptr;
  TSyncLineChart* Chart2 = nullptr;

 protected:
  // The toolkit sizes the page only while it is visible.
  void resizeEvent(QResizeEvent* event) override;

 private:
  const MeasureContext& context_;
};

}  // namespace kyp
