#pragma once
// The Programs tab: the tuning set-up of one program, or the one stored with a measurement.
#include <QWidget>

#include "model/tipos.h"
#include "present/program_panel.h"
#include "tables/lista_standard.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kyp {

class TProgramPage : public QWidget {
 public:
  // The context outlives the page.
  explicit TProgramPage(const MeasureContext& context, QWidget* parent = nullptr);

  void ApplyCaptions();
  // The panel is display-only.
  void MakeReadOnly();

  // Fills the settings combos with their value lists and defaults; once, at start-up.
  void FillSettingLists();
  // Refills CBprgName with the programs of g, the first selected.
  void FillProgramNames(const TGrupo& g);
  // Selects the entry of CBprgName that refers to p; none when there is no such entry.
  void SelectProgram(const TPrograma* p);
  // Shows program b of group a of d.
  void ShowProgram(const Tdatalogger& d, int a, int b);
  // Shows the measurement's own tuning settings.
  void ShowMeasurementSettings(Tmedida* m);

  QGroupBox* gbvarios = nullptr;
  QLabel* LNombre = nullptr;
  QComboBox* CBprgName = nullptr;
  QLabel* LBVM1 = nullptr;
  QComboBox* CBVM1 = nullptr;
  QLabel* LBanda = nullptr;
  QWidget* Pband = nullptr;
  QToolButton* SPband0 = nullptr;
  QToolButton* SPband2 = nullptr;
  QToolButton* SPBand1 = nullptr;
  QLabel* Ltipo = nullptr;
  QWidget* Panel7 = nullptr;
  QToolButton* Sptipo0 = nullptr;
  QToolButton* Sptipo1 = nullptr;
  QLabel* LBSTD1 = nullptr;
  QComboBox* Standard_PTerr = nullptr;
  QComboBox* CBOSCLOCALSAT = nullptr;
  QLabel* LFrecuency = nullptr;
  QLineEdit* Efrec = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LCanal = nullptr;
  QComboBox* CBchannel = nullptr;
  QGroupBox* GBSUPPLY1 = nullptr;
  QLabel* LVoltage1 = nullptr;
  QComboBox* CBVolt1 = nullptr;
  QLabel* Ltone22K1 = nullptr;
  QComboBox* CBTone1 = nullptr;
  QLabel* LDiseqc1 = nullptr;
  QComboBox* CBDS1 = nullptr;
  QGroupBox* GBaudioanalog1 = nullptr;
  QLabel* LIndexaudioan1 = nullptr;
  QComboBox* CBAudioCarrier1 = nullptr;
  QLabel* LEAudioCarrier3 = nullptr;
  QLineEdit* EAudiocarrier3 = nullptr;
  QLabel* LMHz3 = nullptr;
  QGroupBox* GBSPECTRO1 = nullptr;
  QLabel* LDefSpectrumSpan1 = nullptr;
  QComboBox* CBSpan0 = nullptr;
  QLabel* LFilter1 = nullptr;
  QComboBox* CBFilter1 = nullptr;
  QGroupBox* GB_COFDM = nullptr;
  QLabel* LMode1 = nullptr;
  QComboBox* CBMODECOFDM = nullptr;
  QLabel* LSpectrumInv1 = nullptr;
  QComboBox* CBSpectrumINV1 = nullptr;
  QLabel* LGI = nullptr;
  QComboBox* CBIGCOFDM = nullptr;
  QLabel* LBWCOFDM = nullptr;
  QComboBox* CBBWCOFDM = nullptr;
  QLabel* LPrioCofdm = nullptr;
  QComboBox* CBPRCOFDM = nullptr;
  QLabel* LOffsetCOFDM = nullptr;
  QComboBox* CBOFFSETCOFDM = nullptr;
  QGroupBox* GBQPSK = nullptr;
  QLabel* LMode2 = nullptr;
  QComboBox* CBMODEQPSK = nullptr;
  QLabel* LSpectrumInv3 = nullptr;
  QComboBox* CBSpectrumINV3 = nullptr;
  QLabel* LSymbolrate1 = nullptr;
  QLineEdit* Esymbolrate = nullptr;
  QGroupBox* GBQAM = nullptr;
  QLabel* LSpectrumInv2 = nullptr;
  QComboBox* CBSpectrumINV2 = nullptr;
  QLabel* LConstelacion = nullptr;
  QComboBox* CBConstellationQAM = nullptr;
  QLabel* LSymbolrate2 = nullptr;
  QLineEdit* ESymbolrateQAM = nullptr;

 private:
  // The steps both displays share, for a program or a measurement.
  void ShowSettings(const TPrograma& p);
  void ShowBand(int band);
  void ShowVariableCarrier(int audio_carrier_selected);
  void ShowDemodulatorBox(DemodulatorBox box);
  QComboBox* SettingComboBox(const TSettingComboFill& fill) const;

  void CreateGeneralBox();
  void CreateSettingBoxes();
  QWidget* CreateDemodulatorBoxes();

  const MeasureContext& context_;
};

}  // namespace kyp
