#include "ui/program_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <initializer_list>
#include <utility>

#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "tables/value_lists.h"
#include "ui/combo_target.h"
#include "ui/entry_object.h"
#include "ui/named_controls.h"

namespace kyp {

namespace tx = ui_text;

namespace {

using Rows = std::initializer_list<std::pair<QWidget*, QWidget*>>;

// Lays out label and field side by side, one pair a row, the rest of the box empty below.
void LabelledRows(QGridLayout* grid, Rows rows) {
  // Close margins: both columns of boxes fit beside the tree at the start-up size.
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(4);
  int i = 0;
  for (auto [label, field] : rows) {
    grid->addWidget(label, i, 0);
    grid->addWidget(field, i++, 1);
  }
  grid->setRowStretch(i, 1);
}

void LabelledRows(QGroupBox* box, Rows rows) { LabelledRows(new QGridLayout(box), rows); }

void Apply(QComboBox* combo, TComboPick pick) {
  switch (pick.What) {
    case Pick::Select:
      combo->setCurrentIndex(pick.Index);
      break;
    case Pick::Keep:
      break;
    case Pick::Clear:
      combo->setCurrentIndex(-1);
      break;
  }
}

void Apply(QLineEdit* edit, const std::optional<std::string>& text) {
  if (text) edit->setText(Q(*text));
}

// A row of controls without margins, in a widget of its own.
QHBoxLayout* Row(QWidget* w) {
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  return row;
}

// Picture buttons side by side in panel, one pressed at a time, the first pressed to start.
std::vector<QToolButton*> ButtonRow(QWidget* panel, std::initializer_list<std::pair<const char*, SettingIcon>> buttons) {
  QHBoxLayout* row = Row(panel);
  auto* group = new QButtonGroup(panel);
  std::vector<QToolButton*> made;
  for (const auto& [name, icon] : buttons) {
    made.push_back(NewSpeedButton(panel, name, icon, group));
    row->addWidget(made.back());
  }
  made.front()->setChecked(true);
  row->addStretch(1);
  return made;
}

}  // namespace

TProgramPage::TProgramPage(const MeasureContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName("Tabprg");
  CreateGeneralBox();
  CreateSettingBoxes();
  QWidget* demod = CreateDemodulatorBoxes();

  auto* grid = new QGridLayout(ScrollingContent(this));
  grid->addWidget(gbvarios, 0, 0, 2, 1);
  grid->addWidget(GBSUPPLY1, 0, 1);
  grid->addWidget(GBaudioanalog1, 1, 1);
  grid->addWidget(GBSPECTRO1, 2, 0);
  grid->addWidget(demod, 2, 1, 2, 1);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(3);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(2, 1);
}

void TProgramPage::CreateGeneralBox() {
  gbvarios = NewBox(this, "gbvarios");
  LNombre = NewLabel(gbvarios, "LNombre");
  CBprgName = new QComboBox(gbvarios);
  CBprgName->setObjectName("CBprgName");
  CBprgName->setEditable(true);
  LBVM1 = NewLabel(gbvarios, "LBVM1");
  CBVM1 = NewList(gbvarios, "CBVM1");
  LBanda = NewLabel(gbvarios, "LBanda");
  Pband = NewPanel(gbvarios, "Pband");
  const auto bands = ButtonRow(
      Pband, {{"SPband0", SettingIcon::Aerial}, {"SPband2", SettingIcon::Cable}, {"SPBand1", SettingIcon::Satellite}});
  SPband0 = bands[0];
  SPband2 = bands[1];
  SPBand1 = bands[2];
  Ltipo = NewLabel(gbvarios, "Ltipo");
  Panel7 = NewPanel(gbvarios, "Panel7");
  const auto carriers = ButtonRow(Panel7, {{"Sptipo0", SettingIcon::Sine}, {"Sptipo1", SettingIcon::Square}});
  Sptipo0 = carriers[0];
  Sptipo1 = carriers[1];
  LBSTD1 = NewLabel(gbvarios, "LBSTD1");
  // The standard and the oscillator list share one cell; one of them shows. Both stay the
  // label's siblings, which is how a screen reader finds the label of a list.
  Standard_PTerr = NewList(gbvarios, "Standard_PTerr");
  CBOSCLOCALSAT = NewList(gbvarios, "CBOSCLOCALSAT");
  CBOSCLOCALSAT->hide();
  LFrecuency = NewLabel(gbvarios, "LFrecuency");
  auto* freq = new QWidget(gbvarios);
  {
    QHBoxLayout* row = Row(freq);
    Efrec = NewEdit(freq, "Efrec", tx::kEfrecDesign);
    Label1 = NewLabel(freq, "Label1");
    Label1->setText(Q(tx::kLabel1));
    row->addWidget(Efrec);
    row->addWidget(Label1);
  }
  LCanal = NewLabel(gbvarios, "LCanal");
  CBchannel = NewList(gbvarios, "CBchannel");
  auto* grid = new QGridLayout(gbvarios);
  LabelledRows(grid, {{LNombre, CBprgName},
                      {LBVM1, CBVM1},
                      {LBanda, Pband},
                      {Ltipo, Panel7},
                      {LBSTD1, Standard_PTerr},
                      {LFrecuency, freq},
                      {LCanal, CBchannel}});
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(Standard_PTerr), &row, &column, &rows, &columns);
  grid->addWidget(CBOSCLOCALSAT, row, column);
}

void TProgramPage::CreateSettingBoxes() {
  GBSUPPLY1 = NewBox(this, "GBSUPPLY1");
  LVoltage1 = NewLabel(GBSUPPLY1, "LVoltage1");
  CBVolt1 = NewList(GBSUPPLY1, "CBVolt1");
  Ltone22K1 = NewLabel(GBSUPPLY1, "Ltone22K1");
  CBTone1 = NewList(GBSUPPLY1, "CBTone1");
  LDiseqc1 = NewLabel(GBSUPPLY1, "LDiseqc1");
  CBDS1 = NewList(GBSUPPLY1, "CBDS1");
  LabelledRows(GBSUPPLY1, {{LVoltage1, CBVolt1}, {Ltone22K1, CBTone1}, {LDiseqc1, CBDS1}});

  GBaudioanalog1 = NewBox(this, "GBaudioanalog1");
  LIndexaudioan1 = NewLabel(GBaudioanalog1, "LIndexaudioan1");
  CBAudioCarrier1 = NewList(GBaudioanalog1, "CBAudioCarrier1");
  LEAudioCarrier3 = NewLabel(GBaudioanalog1, "LEAudioCarrier3");
  auto* carrier = new QWidget(GBaudioanalog1);
  {
    QHBoxLayout* row = Row(carrier);
    EAudiocarrier3 = NewEdit(carrier, "EAudiocarrier3", tx::kEAudiocarrier3Design);
    LMHz3 = NewLabel(carrier, "LMHz3");
    row->addWidget(EAudiocarrier3);
    row->addWidget(LMHz3);
  }
  LabelledRows(GBaudioanalog1, {{LIndexaudioan1, CBAudioCarrier1}, {LEAudioCarrier3, carrier}});
  // Shown only for the variable audio carrier.
  for (QWidget* w : std::initializer_list<QWidget*>{LEAudioCarrier3, EAudiocarrier3, LMHz3}) w->hide();

  GBSPECTRO1 = NewBox(this, "GBSPECTRO1");
  LDefSpectrumSpan1 = NewLabel(GBSPECTRO1, "LDefSpectrumSpan1");
  CBSpan0 = NewList(GBSPECTRO1, "CBSpan0");
  LFilter1 = NewLabel(GBSPECTRO1, "LFilter1");
  CBFilter1 = NewList(GBSPECTRO1, "CBFilter1");
  LabelledRows(GBSPECTRO1, {{LDefSpectrumSpan1, CBSpan0}, {LFilter1, CBFilter1}});
}

QWidget* TProgramPage::CreateDemodulatorBoxes() {
  // The three demodulator boxes lie at the same place; at most one shows.
  auto* demod = new QWidget(this);
  auto* demod_stack = new QGridLayout(demod);
  demod_stack->setContentsMargins(0, 0, 0, 0);
  GB_COFDM = NewBox(demod, "GB_COFDM");
  LMode1 = NewLabel(GB_COFDM, "LMode1");
  CBMODECOFDM = NewList(GB_COFDM, "CBMODECOFDM");
  LSpectrumInv1 = NewLabel(GB_COFDM, "LSpectrumInv1");
  CBSpectrumINV1 = NewList(GB_COFDM, "CBSpectrumINV1");
  LGI = NewLabel(GB_COFDM, "LGI");
  CBIGCOFDM = NewList(GB_COFDM, "CBIGCOFDM");
  LBWCOFDM = NewLabel(GB_COFDM, "LBWCOFDM");
  CBBWCOFDM = NewList(GB_COFDM, "CBBWCOFDM");
  LPrioCofdm = NewLabel(GB_COFDM, "LPrioCofdm");
  CBPRCOFDM = NewList(GB_COFDM, "CBPRCOFDM");
  LOffsetCOFDM = NewLabel(GB_COFDM, "LOffsetCOFDM");
  CBOFFSETCOFDM = NewList(GB_COFDM, "CBOFFSETCOFDM");
  LabelledRows(GB_COFDM, {{LMode1, CBMODECOFDM},
                          {LSpectrumInv1, CBSpectrumINV1},
                          {LGI, CBIGCOFDM},
                          {LBWCOFDM, CBBWCOFDM},
                          {LPrioCofdm, CBPRCOFDM},
                          {LOffsetCOFDM, CBOFFSETCOFDM}});

  GBQPSK = NewBox(demod, "GBQPSK");
  LMode2 = NewLabel(GBQPSK, "LMode2");
  CBMODEQPSK = NewList(GBQPSK, "CBMODEQPSK");
  LSpectrumInv3 = NewLabel(GBQPSK, "LSpectrumInv3");
  CBSpectrumINV3 = NewList(GBQPSK, "CBSpectrumINV3");
  LSymbolrate1 = NewLabel(GBQPSK, "LSymbolrate1");
  Esymbolrate = NewEdit(GBQPSK, "Esymbolrate", tx::kEsymbolrateDesign);
  LabelledRows(GBQPSK, {{LMode2, CBMODEQPSK}, {LSpectrumInv3, CBSpectrumINV3}, {LSymbolrate1, Esymbolrate}});

  GBQAM = NewBox(demod, "GBQAM");
  LSpectrumInv2 = NewLabel(GBQAM, "LSpectrumInv2");
  CBSpectrumINV2 = NewList(GBQAM, "CBSpectrumINV2");
  LConstelacion = NewLabel(GBQAM, "LConstelacion");
  CBConstellationQAM = NewList(GBQAM, "CBConstellationQAM");
  // Its entries are fixed at creation, "64" selected; the run-time fill leaves this combo alone.
  FillCombo(CBConstellationQAM, kQamConstellationList, kQamConstellationPreselect);
  LSymbolrate2 = NewLabel(GBQAM, "LSymbolrate2");
  ESymbolrateQAM = NewEdit(GBQAM, "ESymbolrateQAM", tx::kESymbolrateQAMDesign);
  LabelledRows(GBQAM,
               {{LSpectrumInv2, CBSpectrumINV2}, {LConstelacion, CBConstellationQAM}, {LSymbolrate2, ESymbolrateQAM}});
  for (QGroupBox* box : {GB_COFDM, GBQPSK, GBQAM}) {
    demod_stack->addWidget(box, 0, 0, Qt::AlignTop);
    box->hide();  // shown for a digital carrier, by band
  }
  return demod;
}

void TProgramPage::ApplyCaptions() {
  LNombre->setText(Q(tx::kLNombre));
  LBanda->setText(Q(tx::kLBanda));
  Ltipo->setText(Q(tx::kLtipo));
  LFrecuency->setText(Q(tx::kLFrecuency));
  LCanal->setText(Q(tx::kLCanal));
  LBVM1->setText(Q(tx::kLBVM1));
  LBSTD1->setText(Q(tx::kLBSTD1));
  GBSUPPLY1->setTitle(Q(tx::kGBSUPPLY1));
  LVoltage1->setText(Q(tx::kLVoltage1));
  Ltone22K1->setText(Q(tx::kLtone22K1));
  LDiseqc1->setText(Q(tx::kLDiseqc1));
  GBaudioanalog1->setTitle(Q(tx::kGBaudioanalog1));
  LIndexaudioan1->setText(Q(tx::kLIndexaudioan1));
  LEAudioCarrier3->setText(Q(tx::kLEAudioCarrier3));
  LMHz3->setText(Q(tx::kLMHz3));
  GBSPECTRO1->setTitle(Q(tx::kGBSPECTRO1));
  LDefSpectrumSpan1->setText(Q(tx::kLDefSpectrumSpan1));
  LFilter1->setText(Q(tx::kLFilter1));
  GB_COFDM->setTitle(Q(tx::kGB_COFDM));
  LMode1->setText(Q(tx::kLMode1));
  LMode2->setText(Q(tx::kLMode2));
  LSpectrumInv1->setText(Q(tx::kLSpectrumInv1));
  LSpectrumInv2->setText(Q(tx::kLSpectrumInv2));
  LSpectrumInv3->setText(Q(tx::kLSpectrumInv3));
  LGI->setText(Q(tx::kLGI));
  LBWCOFDM->setText(Q(tx::kLBWCOFDM));
  LOffsetCOFDM->setText(Q(tx::kLOffsetCOFDM));
  LConstelacion->setText(Q(tx::kLConstelacion));
  LSymbolrate1->setText(Q(tx::kLSymbolrate1));
  LSymbolrate2->setText(Q(tx::kLSymbolrate2));
  GBQAM->setTitle(Q(tx::kGBQAM));
  GBQPSK->setTitle(Q(tx::kGBQPSK));
  LPrioCofdm->setText(Q(tx::kLPrioCofdm));
}

void TProgramPage::MakeReadOnly() {
  for (QWidget* w : {GBSUPPLY1, GBaudioanalog1, GBQPSK, GBQAM, GB_COFDM, GBSPECTRO1, gbvarios}) w->setEnabled(false);
}

// ---- filled by the program panel ---------------------------------------------------------------

void TProgramPage::FillSettingLists() {
  Standard_PTerr->clear();
  for (std::string_view name : context_.Standards.StandardNames()) Standard_PTerr->addItem(Q(name));
  if (Standard_PTerr->count() > 0) Standard_PTerr->setCurrentIndex(0);
  for (const TSettingComboFill& fill : kSettingComboFills) {
    if (fill.Combo == SettingCombo::LocalOscillator) {
      // A terrestrial analogue start: no demodulator box, no variable carrier.
      ShowDemodulatorBox(DemodulatorBox::None);
      ShowVariableCarrier(CBAudioCarrier1->currentIndex());
    }
    FillCombo(SettingComboBox(fill), *fill.List, fill.First, fill.Last, fill.Preselect);
  }
}

QComboBox* TProgramPage::SettingComboBox(const TSettingComboFill& fill) const {
  auto* combo = findChild<QComboBox*>(Q(fill.ObjectName));
  Q_ASSERT(combo != nullptr);
  return combo;
}

void TProgramPage::FillProgramNames(const TGrupo& g) {
  CBprgName->clear();
  CBprgName->setUpdatesEnabled(false);
  for (const auto& p : g.Programs->Programs) CBprgName->addItem(Q(p->Name), EntryObject(p.get()));
  CBprgName->setUpdatesEnabled(true);
  if (CBprgName->count() > 0) CBprgName->setCurrentIndex(0);
  CBprgName->repaint();
}

void TProgramPage::SelectProgram(const TPrograma* p) { CBprgName->setCurrentIndex(EntryIndex(CBprgName, p)); }

void TProgramPage::ShowProgram(const Tdatalogger& d, int a, int b) {
  if (const TPrograma* p = ProgramAt(d, a, b)) ShowSettings(*p);
}

void TProgramPage::ShowMeasurementSettings(Tmedida* m) {
  if (m == nullptr) return;
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(CBprgName->count()));
  for (int i = 0; i < CBprgName->count(); ++i) entries.push_back(CBprgName->itemText(i).toStdString());
  const TProgramNameView name = MeasurementNameView(entries, m->Name);
  CBprgName->setCurrentIndex(name.Entry);
  if (name.Entry < 0) CBprgName->setEditText(Q(name.EditText));
  ShowSettings(*m);
}

void TProgramPage::ShowSettings(const TPrograma& p) {
  const TProgramPanelView view = ProgramPanelView(p, LocaleContext(context_));
  Apply(CBVM1, view.ViewMode);
  if (view.PressedBand) ShowBand(*view.PressedBand);
  (view.Digital ? Sptipo1 : Sptipo0)->setChecked(true);
  CBOSCLOCALSAT->setVisible(view.OscillatorListVisible);
  Standard_PTerr->setVisible(!view.OscillatorListVisible);
  LBSTD1->setBuddy(view.OscillatorListVisible ? CBOSCLOCALSAT : Standard_PTerr);
  Apply(Standard_PTerr, view.Standard);
  Apply(CBOSCLOCALSAT, view.Oscillator);
  Efrec->setText(Q(view.FrequencyText));
  CBchannel->clear();
  CBchannel->setUpdatesEnabled(false);
  for (const std::string& entry : view.Channels) CBchannel->addItem(Q(entry));
  CBchannel->setUpdatesEnabled(true);
  // Adding to an empty list selects its first entry: the channel of the frequency replaces it.
  CBchannel->setCurrentIndex(view.Channel);
  Apply(CBVolt1, view.Voltage);
  Apply(CBTone1, view.Tone);
  Apply(CBDS1, view.Switches);
  Apply(CBAudioCarrier1, view.AudioCarrier);
  EAudiocarrier3->setText(Q(view.AudioCarrierText));
  ShowVariableCarrier(CBAudioCarrier1->currentIndex());
  Apply(CBSpan0, view.Span);
  Apply(CBFilter1, view.Filter);
  ShowDemodulatorBox(view.VisibleBox);
  Apply(CBMODECOFDM, view.CofdmMode);
  Apply(CBSpectrumINV1, view.CofdmSpectrumInv);
  Apply(CBIGCOFDM, view.CofdmGuard);
  Apply(CBBWCOFDM, view.CofdmBandwidth);
  Apply(CBPRCOFDM, view.CofdmPriority);
  Apply(CBOFFSETCOFDM, view.CofdmOffset);
  Apply(CBMODEQPSK, view.QpskMode);
  Apply(CBSpectrumINV3, view.QpskSpectrumInv);
  Apply(Esymbolrate, view.QpskSymbolRate);
  Apply(CBSpectrumINV2, view.QamSpectrumInv);
  Apply(CBConstellationQAM, view.QamConstellation);
  Apply(ESymbolrateQAM, view.QamSymbolRate);
}

void TProgramPage::ShowBand(int band) {
  QToolButton* const buttons[kBandCount] = {SPband0, SPBand1, SPband2};
  if (band >= 0 && band < kBandCount) buttons[band]->setChecked(true);
}

void TProgramPage::ShowVariableCarrier(int audio_carrier_selected) {
  const bool visible = VariableCarrierVisible(audio_carrier_selected);
  for (QWidget* w : std::initializer_list<QWidget*>{LEAudioCarrier3, EAudiocarrier3, LMHz3}) w->setVisible(visible);
}

void TProgramPage::ShowDemodulatorBox(DemodulatorBox box) {
  GBQPSK->setVisible(box == DemodulatorBox::Qpsk);
  GBQAM->setVisible(box == DemodulatorBox::Qam);
  GB_COFDM->setVisible(box == DemodulatorBox::Cofdm);
}

}  // namespace kyp
