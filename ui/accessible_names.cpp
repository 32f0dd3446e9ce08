#include "ui/accessible_names.h"

#include <QLabel>
#include <QTreeWidget>
#include <QWidget>

#include "model/tipos.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "tables/value_lists.h"

namespace kyp {

namespace tx = ui_text;
namespace vt = value_text;

namespace {

// Positions in the value lists the buttons stand for: the band list follows the band numbers.
constexpr int kTerrestrial = kBandTerrestrial, kSatellite = kBandSatellite, kCable = kBandCable;
constexpr int kAnalogue = 0, kDigital = 1;
constexpr int kViewPicture = 3;  // "Immagine"

QString SentenceCase(const QString& text) {
  if (text.isEmpty()) return text;
  return text.left(1).toUpper() + text.mid(1).toLower();
}

}  // namespace

const std::vector<TAccessibleName>& AccessibleNames() {
  // Without a name of their own, Qt names an edit after its group box: all the group's
  // edits would be "Opzioni", all the supply lists "Alimentazione".
  static const std::vector<TAccessibleName> names = {
      // Groups tab
      {"CBlistgrp1", tx::kLCurrentGrp1, false, "LCurrentGrp1"},
      {"EGrprepetition", tx::kLRepeticion, false, "LRepeticion"},
      {"EGrpPeriod", tx::kLPeriodo, false, "LPeriodo"},
      // Programs tab
      {"CBprgName", tx::kLNombre, false, "LNombre"},
      {"CBVM1", tx::kLBVM1, false, "LBVM1"},
      {"SPband0", vt::kBand[kTerrestrial], true},
      {"SPBand1", vt::kBand[kSatellite], true},
      {"SPband2", vt::kBand[kCable], true},
      {"Sptipo0", vt::kCarrierType[kAnalogue], true},
      {"Sptipo1", vt::kCarrierType[kDigital], true},
      {"Standard_PTerr", tx::kLBSTD1, false, "LBSTD1"},
      {"CBOSCLOCALSAT", tx::kLBSTD1, false},
      {"Efrec", tx::kLFrecuency, false, "LFrecuency"},
      {"CBchannel", tx::kLCanal, false, "LCanal"},
      {"CBVolt1", tx::kLVoltage1, false, "LVoltage1"},
      {"CBTone1", tx::kLtone22K1, false, "Ltone22K1"},
      {"CBDS1", tx::kLDiseqc1, false, "LDiseqc1"},
      {"CBAudioCarrier1", tx::kLIndexaudioan1, false, "LIndexaudioan1"},
      {"EAudiocarrier3", tx::kLEAudioCarrier3, false, "LEAudioCarrier3"},
      {"CBSpan0", tx::kLDefSpectrumSpan1, false, "LDefSpectrumSpan1"},
      {"CBFilter1", tx::kLFilter1, false, "LFilter1"},
      {"CBMODECOFDM", tx::kLMode1, false, "LMode1"},
      {"CBSpectrumINV1", tx::kLSpectrumInv1, false, "LSpectrumInv1"},
      {"CBIGCOFDM", tx::kLGI, false, "LGI"},
      {"CBBWCOFDM", tx::kLBWCOFDM, false, "LBWCOFDM"},
      {"CBPRCOFDM", tx::kLPrioCofdm, false, "LPrioCofdm"},
      {"CBOFFSETCOFDM", tx::kLOffsetCOFDM, false, "LOffsetCOFDM"},
      {"CBMODEQPSK", tx::kLMode2, false, "LMode2"},
      {"CBSpectrumINV3", tx::kLSpectrumInv3, false, "LSpectrumInv3"},
      {"Esymbolrate", tx::kLSymbolrate1, false, "LSymbolrate1"},
      {"CBSpectrumINV2", tx::kLSpectrumInv2, false, "LSpectrumInv2"},
      {"CBConstellationQAM", tx::kLConstelacion, false, "LConstelacion"},
      {"ESymbolrateQAM", tx::kLSymbolrate2, false, "LSymbolrate2"},
      // Measures tab
      {"LVMedida", tx::kTabmeasures, false},
      {"Chart1", tx::kChart1Title, false},
      {"Chart2", tx::kChart2Title, false},
      {"Image1", vt::kViewMode[kViewPicture], false},
  };
  return names;
}

void ApplyAccessibleNames(QWidget& window) {
  for (const TAccessibleName& n : AccessibleNames()) {
    auto* w = window.findChild<QWidget*>(QLatin1String(n.Object));
    if (w == nullptr) continue;
    const QString text = Q(n.Text);
    w->setAccessibleName(n.Sentence ? SentenceCase(text) : text);
    // A filled list reads as its current entry; the label relation tells what it is.
    if (n.Label != nullptr)
      if (auto* label = window.findChild<QLabel*>(QLatin1String(n.Label))) label->setBuddy(w);
  }
  // Qt 6.4 lists a tree's header row to screen readers even while it is hidden, under the
  // column number ("1") when it has no label; it reads as the folder the tree shows instead.
  if (auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("TV1"))) tree->setHeaderLabel(Q(tx::kTreeRoot));
}

}  // namespace kyp
