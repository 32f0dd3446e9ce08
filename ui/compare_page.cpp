#include "ui/compare_page.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "files/text.h"
#include "model/tipos.h"
#include "present/judged_rows.h"
#include "present/value_rows.h"
#include "present/visit_spectrum.h"
#include "render/qt_text.h"
#include "render/visit_table.h"
#include "tables/ui_texts.h"
#include "ui/spectrum_chart.h"
#include "ui/value_list.h"

namespace kyp {

namespace tx = ui_text;

namespace {

constexpr double kThresholdMin = 0.5, kThresholdMax = 40.0;

// A row of LVCompare: sorts by the column's number where it has one (empty cells last), else
// by its text, and keeps the comparison's order among equals.
class CompareItem : public QTreeWidgetItem {
 public:
  CompareItem(const CompareRow* row, int order, std::span<const CompareColumn> columns)
      : Row(row), Order(order), columns_(columns) {}

  bool operator<(const QTreeWidgetItem& other) const override {
    const auto& o = static_cast<const CompareItem&>(other);
    const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : -1;
    if (column < 0 || column >= static_cast<int>(columns_.size())) return Order < o.Order;
    const CompareColumn c = columns_[static_cast<std::size_t>(column)];
    const auto a = CompareSortKey(*Row, c), b = CompareSortKey(*o.Row, c);
    if (a && b && *a != *b) return *a < *b;
    if (a.has_value() != b.has_value()) return a.has_value();
    if (!a) {
      const int cmp = QString::localeAwareCompare(text(column), other.text(column));
      if (cmp != 0) return cmp < 0;
    }
    return Order < o.Order;
  }

  const CompareRow* Row;
  int Order;

 private:
  std::span<const CompareColumn> columns_;
};

QTreeWidget* NewValueList(QWidget* parent, const char* name) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(name);
  list->setColumnCount(2);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  return list;
}

std::string SelectionName(const TCompoBase* selected) {
  if (const auto* point = dynamic_cast<const TPuntodemedida*>(selected)) {
    const TGrupo* group = point->GetGroup();
    return (group != nullptr ? DecodeText(group->Name) + " / " : std::string()) + DecodeText(point->Name);
  }
  return selected != nullptr ? DecodeText(selected->Name) : std::string();
}

}  // namespace

TComparePage::TComparePage(const MeasureContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName("Tabcompare");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 0);

  auto* top = new QHBoxLayout();
  LCompare = new QLabel(this);
  LCompare->setObjectName("LCompare");
  LThreshold = new QLabel(this);
  LThreshold->setObjectName("LThreshold");
  EThreshold = new QDoubleSpinBox(this);
  EThreshold->setObjectName("EThreshold");
  EThreshold->setRange(kThresholdMin, kThresholdMax);
  EThreshold->setSingleStep(0.5);
  EThreshold->setDecimals(1);
  EThreshold->setValue(kDefaultLevelThreshold);
  LThreshold->setBuddy(EThreshold);
  top->addWidget(LCompare, 1);
  top->addWidget(LThreshold);
  top->addWidget(EThreshold);
  column->addLayout(top);

  Splitter5 = new QSplitter(Qt::Vertical, this);
  Splitter5->setObjectName("Splitter5");
  Splitter5->setChildrenCollapsible(false);
  LVCompare = new QTreeWidget(Splitter5);
  LVCompare->setObjectName("LVCompare");
  LVCompare->setColumnCount(static_cast<int>(PageColumns().size()));
  LVCompare->setRootIsDecorated(false);
  LVCompare->setUniformRowHeights(true);
  LVCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LVCompare->setSelectionMode(QAbstractItemView::SingleSelection);
  // Sorted only once the user picks a column, so that the rows first come in the tree's order.
  LVCompare->header()->setSectionsClickable(true);
  LVCompare->header()->setSortIndicatorShown(true);
  LVCompare->header()->setSortIndicator(-1, Qt::AscendingOrder);
  Splitter6 = new QSplitter(Qt::Horizontal, Splitter5);
  Splitter6->setObjectName("Splitter6");
  Splitter6->setChildrenCollapsible(false);
  LVMedidaPrima = NewValueList(Splitter6, "LVMedidaPrima");
  LVMedidaOggi = NewValueList(Splitter6, "LVMedidaOggi");
  Chart3 = new TSpectrumChart("Chart3", Splitter6);
  Chart3->setMinimumSize(1, 1);
  Splitter6->addWidget(LVMedidaPrima);
  Splitter6->addWidget(LVMedidaOggi);
  Splitter6->addWidget(Chart3);
  Splitter6->setStretchFactor(2, 1);
  Splitter6->setSizes({170, 170, 300});
  Splitter5->addWidget(LVCompare);
  Splitter5->addWidget(Splitter6);
  Splitter5->setSizes({200, 250});
  column->addWidget(Splitter5, 1);

  connect(LVCompare->header(), &QHeaderView::sortIndicatorChanged, this,
          [this](int section, Qt::SortOrder order) { LVCompare->sortItems(section, order); });
  connect(LVCompare, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { ShowRow(RowOf(current)); });
  auto* copy = new QShortcut(QKeySequence::Copy, LVCompare);
  copy->setContext(Qt::WidgetWithChildrenShortcut);
  connect(copy, &QShortcut::activated, this, [this] { CopyTable(); });
  connect(EThreshold, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    if (ThresholdChanged) ThresholdChanged(v);
  });
}

void TComparePage::ApplyCaptions() {
  LThreshold->setText(Q(tx::kCompareThreshold));
  FillHeaders();
}

void TComparePage::FillHeaders() {
  QStringList headers;
  VisitComparison unnamed;
  unnamed.BeforeLabel = tx::kCompareBefore;
  unnamed.TodayLabel = tx::kCompareToday;
  const VisitComparison& c = comparison_ != nullptr ? *comparison_ : unnamed;
  for (const CompareColumn column : PageColumns()) headers.append(Q(CompareHeader(c, column)));
  LVCompare->setHeaderLabels(headers);
  LVMedidaPrima->setHeaderLabels({Q(tx::kLVMedidaColumn0), Q(c.BeforeLabel)});
  LVMedidaOggi->setHeaderLabels({Q(tx::kLVMedidaColumn0), Q(c.TodayLabel)});
}

void TComparePage::SetComparison(const VisitComparison* c) {
  comparison_ = c;
  selected_ = nullptr;
  LVCompare->clear();
  ShowRow(nullptr);
  FillHeaders();
  LCompare->clear();
}

void TComparePage::ShowRowsFor(const TCompoBase* selected) {
  selected_ = selected;
  LVCompare->clear();
  ShowRow(nullptr);
  if (comparison_ == nullptr) return;
  // A measurement shows its point's rows, its own selected.
  const auto* measurement = dynamic_cast<const Tmedida*>(selected);
  const TCompoBase* scope = measurement != nullptr ? measurement->Owner : selected;
  if (dynamic_cast<const TGrupo*>(scope) == nullptr && dynamic_cast<const TPuntodemedida*>(scope) == nullptr &&
      dynamic_cast<const Tdatalogger*>(scope) == nullptr) {
    LCompare->setText(Q(tx::kCompareChooseHint));
    return;
  }
  LCompare->setText(Q(CompareHeading(*comparison_, SelectionName(scope))));
  const std::vector<const CompareRow*> rows = RowsFor(*comparison_, scope);
  const std::span<const CompareColumn> columns = PageColumns();
  QList<QTreeWidgetItem*> items;
  QTreeWidgetItem* current = nullptr;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* item = new CompareItem(rows[i], static_cast<int>(i), columns);
    const QColor colour = render::CompareToneColour(rows[i]->Tone());
    for (std::size_t k = 0; k < columns.size(); ++k) {
      item->setText(static_cast<int>(k), Q(CompareCell(*rows[i], columns[k])));
      if (colour.isValid()) item->setForeground(static_cast<int>(k), colour);
    }
    if (measurement != nullptr && rows[i]->Today == measurement) current = item;
    items.append(item);
  }
  LVCompare->setUpdatesEnabled(false);
  LVCompare->addTopLevelItems(items);
  if (LVCompare->header()->sortIndicatorSection() >= 0)
    LVCompare->sortItems(LVCompare->header()->sortIndicatorSection(), LVCompare->header()->sortIndicatorOrder());
  for (int k = 0; k < LVCompare->columnCount(); ++k) LVCompare->resizeColumnToContents(k);
  LVCompare->setUpdatesEnabled(true);
  if (current != nullptr) LVCompare->setCurrentItem(current);
}

const CompareRow* TComparePage::RowOf(const QTreeWidgetItem* item) const {
  const auto* row = dynamic_cast<const CompareItem*>(item);
  return row != nullptr ? row->Row : nullptr;
}

std::vector<const CompareRow*> TComparePage::ShownRows() const {
  std::vector<const CompareRow*> rows;
  for (int i = 0; i < LVCompare->topLevelItemCount(); ++i) rows.push_back(RowOf(LVCompare->topLevelItem(i)));
  return rows;
}

std::string TComparePage::TableText() const {
  if (comparison_ == nullptr) return {};
  return CompareTableText(*comparison_, ShownRows(), PageColumns());
}

void TComparePage::CopyTable() const {
  if (comparison_ != nullptr) QApplication::clipboard()->setText(Q(TableText()));
}

void TComparePage::ShowRow(const CompareRow* row) {
  const MeasureContext context = LocaleContext(context_);
  const auto fill = [&](QTreeWidget* list, const Tmedida* m) {
    if (m == nullptr) {
      list->clear();
      return;
    }
    FillValueList(list, JudgedValueRows(*m, MeasureValueRows(*m, context), context));
  };
  fill(LVMedidaPrima, row != nullptr ? row->Before : nullptr);
  fill(LVMedidaOggi, row != nullptr ? row->Today : nullptr);
  // Never hidden: a splitter would not give a pane back the room it had before.
  VisitSpectrum spectrum = BuildVisitSpectrum(row != nullptr ? row->Before : nullptr,
                                              row != nullptr ? row->Today : nullptr, context.Oscillators,
                                              tx::kChart1Title);
  std::optional<TSpectrumChart::Reference> earlier;
  if (!spectrum.Before.empty() && comparison_ != nullptr)
    earlier = TSpectrumChart::Reference{comparison_->BeforeLabel, std::move(spectrum.Before), {}};
  Chart3->ShowChart(std::move(spectrum.Today), std::move(earlier));
}

void TComparePage::SetThreshold(double db) {
  const QSignalBlocker quiet(EThreshold);
  EThreshold->setValue(db);
}

}  // namespace kyp
