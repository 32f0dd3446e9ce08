#include "ui/accessible_names.h"

#include <QTreeWidget>
#include <QWidget>

#include "tables/ui_texts.h"
#include "tables/value_lists.h"
#include "ui/qt_text.h"

namespace kyp {

namespace tx = ui_text;
namespace vt = value_text;

namespace {

// Positions in the value lists the buttons stand for.
constexpr int kTerrestrial = 0, kSatellite = 1, kCable = 2;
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
      {"CBlistgrp1", tx::kLCurrentGrp1, false},
      {"EGrprepetition", tx::kLRepeticion, false},
      {"EGrpPeriod", tx::kLPeriodo, false},
      // Programs tab
      {"CBprgName", tx::kLNombre, false},
      {"CBVM1", tx::kLBVM1, false},
      {"SPband0", vt::kBand[kTerrestrial], true},
      {"SPBand1", vt::kBand[kSatellite], true},
      {"SPband2", vt::kBand[kCable], true},
      {"Sptipo0", vt::kCarrierType[kAnalogue], true},
      {"Sptipo1", vt::kCarrierType[kDigital], true},
      {"Standard_PTerr", tx::kLBSTD1, false},
      {"CBOSCLOCALSAT", tx::kLBSTD1, false},
      {"Efrec", tx::kLFrecuency, false},
      {"CBchannel", tx::kLCanal, false},
      {"CBVolt1", tx::kLVoltage1, false},
      {"CBTone1", tx::kLtone22K1, false},
      {"CBDS1", tx::kLDiseqc1, false},
      {"CBAudioCarrier1", tx::kLIndexaudioan1, false},
      {"EAudiocarrier3", tx::kLEAudioCarrier3, false},
      {"CBSpan0", tx::kLDefSpectrumSpan1, false},
      {"CBFilter1", tx::kLFilter1, false},
      {"CBMODECOFDM", tx::kLMode1, false},
      {"CBSpectrumINV1", tx::kLSpectrumInv1, false},
      {"CBIGCOFDM", tx::kLGI, false},
      {"CBBWCOFDM", tx::kLBWCOFDM, false},
      {"CBPRCOFDM", tx::kLPrioCofdm, false},
      {"CBOFFSETCOFDM", tx::kLOffsetCOFDM, false},
      {"CBMODEQPSK", tx::kLMode2, false},
      {"CBSpectrumINV3", tx::kLSpectrumInv3, false},
      {"Esymbolrate", tx::kLSymbolrate1, false},
      {"CBSpectrumINV2", tx::kLSpectrumInv2, false},
      {"CBConstellationQAM", tx::kLConstelacion, false},
      {"ESymbolrateQAM", tx::kLSymbolrate2, false},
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
  }
  // Qt 6.4 lists a tree's header row to screen readers even while it is hidden, under the
  // column number ("1") when it has no label; it reads as the folder the tree shows instead.
  if (auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("TV1"))) tree->setHeaderLabel(Q(tx::kTreeRoot));
}

}  // namespace kyp
