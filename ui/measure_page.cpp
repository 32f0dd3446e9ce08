#include "ui/measure_page.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "present/judged_rows.h"
#include "present/limit_lines.h"
#include "present/trace.h"
#include "present/measure_context.h"
#include "present/value_rows.h"
#include "render/qt_text.h"
#include "tables/lista_standard.h"
#include "tables/ui_texts.h"
#include "ui/limits_choice.h"
#include "ui/named_controls.h"
#include "ui/picture_view.h"
#include "ui/cached_scroll_bar.h"
#include "ui/spectrum_chart.h"
#include "ui/static_text_delegate.h"
#include "ui/sync_line_chart.h"
#include "ui/value_list.h"

namespace kyp {

namespace tx = ui_text;

namespace {

// Sets the first pane of a two-pane splitter, the second taking the rest of total.
void SetFirstPane(QSplitter* s, int first, int total) {
  const int rest = std::max(0, total - s->handleWidth() - first);
  s->setSizes({first, rest});
}

// A horizontal splitter filling panel.
QSplitter* PanelSplitter(QWidget* panel, const char* name) {
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  auto* s = new QSplitter(Qt::Horizontal, panel);
  s->setObjectName(name);
  row->addWidget(s);
  return s;
}

// Puts view into panel, filling it.
template <class View>
View* FillPanel(QWidget* panel, View* view) {
  auto* fill = new QVBoxLayout(panel);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(view);
  return view;
}

}  // namespace

TMeasurePage::TMeasurePage(const MeasureContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName("Tabmeasures");
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);

  Splitter3 = new QSplitter(Qt::Vertical, this);
  Splitter3->setObjectName("Splitter3");
  fill->addWidget(Splitter3);

  Panel2 = NewPanel(Splitter3, "Panel2");
  Splitter2 = PanelSplitter(Panel2, "Splitter2");
  LVMedida = new QTreeWidget(Splitter2);
  LVMedida->setObjectName("LVMedida");
  LVMedida->setColumnCount(2);
  LVMedida->setRootIsDecorated(false);
  // One line per row: the view need not measure every row to lay them out.
  LVMedida->setUniformRowHeights(true);
  LVMedida->setColumnWidth(0, 80);
  LVMedida->setColumnWidth(1, 130);
  LVMedida->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Its texts repeat from measurement to measurement and repaint often: shaped once.
  LVMedida->setItemDelegate(new TStaticTextDelegate(LVMedida));
  LVMedida->setVerticalScrollBar(new TCachedScrollBar(Qt::Vertical, LVMedida));
  Panel5 = NewPanel(Splitter2, "Panel5");
  Chart1 = FillPanel(Panel5, new TSpectrumChart("Chart1", Panel5));
  Splitter2->addWidget(LVMedida);
  Splitter2->addWidget(Panel5);

  Panel4 = NewPanel(Splitter3, "Panel4");
  Splitter4 = PanelSplitter(Panel4, "Splitter4");
  Panel3 = NewPanel(Splitter4, "Panel3");
  {
    auto* p3 = new QVBoxLayout(Panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    Image1 = new TPictureView(Panel3);
    Image1->setObjectName("Image1");
    p3->addWidget(Image1);
  }
  Panel6 = NewPanel(Splitter4, "Panel6");
  Chart2 = FillPanel(Panel6, new TSyncLineChart("Chart2", Panel6));
  Splitter4->addWidget(Panel3);
  Splitter4->addWidget(Panel6);

  Splitter3->addWidget(Panel2);
  Splitter3->addWidget(Panel4);
  // The panes must be free to take the halves that SplitInHalves gives them.
  for (QWidget* w : {static_cast<QWidget*>(Panel2), Panel4, static_cast<QWidget*>(LVMedida), Panel5, Panel3, Panel6,
                     static_cast<QWidget*>(Chart1), static_cast<QWidget*>(Chart2)})
    w->setMinimumSize(1, 1);
  for (QSplitter* s : {Splitter2, Splitter3, Splitter4}) s->setChildrenCollapsible(false);
  Splitter3->setSizes({201, 201});
  Splitter2->setSizes({249, 249});
  Splitter4->setSizes({249, 249});

  connect(Splitter2, &QSplitter::splitterMoved, this, [this] { Splitter2Moved(); });
  connect(Splitter4, &QSplitter::splitterMoved, this, [this] { Splitter4Moved(); });
}

void TMeasurePage::ApplyCaptions() {
  LVMedida->setHeaderLabels({Q(tx::kLVMedidaColumn0), Q(tx::kLVMedidaColumn1)});
}

void TMeasurePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  laid_out_ = true;
  if (!kept_split_) {
    SplitInHalves();
    return;
  }
  // The panes inside get their sizes only once the event loop runs again; a split given now
  // would be scaled with them.
  QTimer::singleShot(0, this, [this, split = *kept_split_] {
    SetFirstPane(Splitter3, split.height(), height());
    SetFirstPane(Splitter2, split.width(), width());
    SetFirstPane(Splitter4, split.width(), width());
  });
  kept_split_.reset();
}

void TMeasurePage::KeepSplit(QSize split) {
  if (split.width() > 0 && split.height() > 0) kept_split_ = split;
}

std::optional<QSize> TMeasurePage::Split() const {
  if (!laid_out_) return kept_split_;
  return QSize(LVMedida->width(), Panel2->height());
}

void TMeasurePage::SplitInHalves() {
  const int h = height();
  const int w = width();
  SetFirstPane(Splitter3, h / 2, h);
  SetFirstPane(Splitter2, w / 2, w);
  SetFirstPane(Splitter4, w / 2, w);
}

void TMeasurePage::Splitter2Moved() { SetFirstPane(Splitter4, LVMedida->width(), Panel4->width()); }

void TMeasurePage::Splitter4Moved() { SetFirstPane(Splitter2, Panel3->width(), Panel2->width()); }

void TMeasurePage::ShowMeasurement(const Tdatalogger& d, int g, int p, int m) {
  if (g < 0 || g >= d.GroupCount()) return;
  const TlistaPuntoMedidas& points = *d.GetGroup(g)->Points;
  if (p < 0 || p >= points.Count()) return;
  const TPuntodemedida& point = *points.Points[static_cast<std::size_t>(p)];
  if (m < 0 || m >= point.Count()) return;
  const Tmedida& measurement = *point.Measurements[static_cast<std::size_t>(m)];

  FillMeasureList(measurement);
  // The page may be hidden still (the tab is switched after this), so the wish is kept, not
  // read back from the widget.
  const bool spectrum = measurement.HasSpectrum();
  const bool sync_line = measurement.HasSyncLine();
  Chart1->setVisible(spectrum);
  Chart2->setVisible(sync_line);
  // A hidden chart keeps what it showed last.
  if (spectrum) Chart1->ShowSpectrum(measurement, context_.Oscillators);
  if (sync_line) Chart2->ShowSyncLine(measurement);
  ShowPicture(measurement);
  const MeasurementNames names{d.GetGroup(g)->Name, point.Name, measurement.Name};
  Chart1->SetNames(names);
  Chart2->SetNames(names);
  Image1->SetNames(names);
  // The max hold reads the point's other spectra only when asked for.
  Chart1->SetHoldSource([&point, &measurement, &oscillators = context_.Oscillators] {
    return PointMaxHold(point, measurement, oscillators);
  });
}

void TMeasurePage::ForgetImport() {
  Chart1->ClearReference();
  Chart1->SetHoldSource({});
}

void TMeasurePage::FillMeasureList(const Tmedida& m) {
  const MeasureContext context = LocaleContext(context_);
  FillValueList(LVMedida, JudgedValueRows(m, MeasureValueRows(m, context), context));
  // The spectrum's limit lines follow the same limits.
  Chart1->SetLimitLines(SpectrumLimitLines(m, context_.Limits, LocaleDecimal()));
}

void TMeasurePage::ShowPicture(const Tmedida& m) { Image1->Load(m.PicturePath); }

}  // namespace kyp
