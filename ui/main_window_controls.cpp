// The window's own pointers to the pages' controls, so that every control is reachable as
// TForm1::X under its object name.
#include "ui/main_window.h"

#include "ui/group_page.h"
#include "ui/measure_page.h"
#include "ui/program_page.h"

namespace kyp {

void TForm1::LinkGroupControls() {
  LCurrentGrp1 = TabGrp->LCurrentGrp1;
  CBlistgrp1 = TabGrp->CBlistgrp1;
  GBoptions = TabGrp->GBoptions;
  CBGrpFM = TabGrp->CBGrpFM;
  CBGrpBandPause = TabGrp->CBGrpBandPause;
  RGGrpMeasureType = TabGrp->RGGrpMeasureType;
  LRepeticion = TabGrp->LRepeticion;
  EGrprepetition = TabGrp->EGrprepetition;
  LPeriodo = TabGrp->LPeriodo;
  EGrpPeriod = TabGrp->EGrpPeriod;
}

void TForm1::LinkProgramControls() {
  gbvarios = Tabprg->gbvarios;
  LNombre = Tabprg->LNombre;
  CBprgName = Tabprg->CBprgName;
  LBVM1 = Tabprg->LBVM1;
  CBVM1 = Tabprg->CBVM1;
  LBanda = Tabprg->LBanda;
  Pband = Tabprg->Pband;
  SPband0 = Tabprg->SPband0;
  SPband2 = Tabprg->SPband2;
  SPBand1 = Tabprg->SPBand1;
  Ltipo = Tabprg->Ltipo;
  Panel7 = Tabprg->Panel7;
  Sptipo0 = Tabprg->Sptipo0;
  Sptipo1 = Tabprg->Sptipo1;
  LBSTD1 = Tabprg->LBSTD1;
  Standard_PTerr = Tabprg->Standard_PTerr;
  CBOSCLOCALSAT = Tabprg->CBOSCLOCALSAT;
  LFrecuency = Tabprg->LFrecuency;
  Efrec = Tabprg->Efrec;
  Label1 = Tabprg->Label1;
  LCanal = Tabprg->LCanal;
  CBchannel = Tabprg->CBchannel;
  GBSUPPLY1 = Tabprg->GBSUPPLY1;
  LVoltage1 = Tabprg->LVoltage1;
  CBVolt1 = Tabprg->CBVolt1;
  Ltone22K1 = Tabprg->Ltone22K1;
  CBTone1 = Tabprg->CBTone1;
  LDiseqc1 = Tabprg->LDiseqc1;
  CBDS1 = Tabprg->CBDS1;
  GBaudioanalog1 = Tabprg->GBaudioanalog1;
  LIndexaudioan1 = Tabprg->LIndexaudioan1;
  CBAudioCarrier1 = Tabprg->CBAudioCarrier1;
  LEAudioCarrier3 = Tabprg->LEAudioCarrier3;
  EAudiocarrier3 = Tabprg->EAudiocarrier3;
  LMHz3 = Tabprg->LMHz3;
  GBSPECTRO1 = Tabprg->GBSPECTRO1;
  LDefSpectrumSpan1 = Tabprg->LDefSpectrumSpan1;
  CBSpan0 = Tabprg->CBSpan0;
  LFilter1 = Tabprg->LFilter1;
  CBFilter1 = Tabprg->CBFilter1;
  GB_COFDM = Tabprg->GB_COFDM;
  LMode1 = Tabprg->LMode1;
  CBMODECOFDM = Tabprg->CBMODECOFDM;
  LSpectrumInv1 = Tabprg->LSpectrumInv1;
  CBSpectrumINV1 = Tabprg->CBSpectrumINV1;
  LGI = Tabprg->LGI;
  CBIGCOFDM = Tabprg->CBIGCOFDM;
  LBWCOFDM = Tabprg->LBWCOFDM;
  CBBWCOFDM = Tabprg->CBBWCOFDM;
  LPrioCofdm = Tabprg->LPrioCofdm;
  CBPRCOFDM = Tabprg->CBPRCOFDM;
  LOffsetCOFDM = Tabprg->LOffsetCOFDM;
  CBOFFSETCOFDM = Tabprg->CBOFFSETCOFDM;
  GBQPSK = Tabprg->GBQPSK;
  LMode2 = Tabprg->LMode2;
  CBMODEQPSK = Tabprg->CBMODEQPSK;
  LSpectrumInv3 = Tabprg->LSpectrumInv3;
  CBSpectrumINV3 = Tabprg->CBSpectrumINV3;
  LSymbolrate1 = Tabprg->LSymbolrate1;
  Esymbolrate = Tabprg->Esymbolrate;
  GBQAM = Tabprg->GBQAM;
  LSpectrumInv2 = Tabprg->LSpectrumInv2;
  CBSpectrumINV2 = Tabprg->CBSpectrumINV2;
  LConstelacion = Tabprg->LConstelacion;
  CBConstellationQAM = Tabprg->CBConstellationQAM;
  LSymbolrate2 = Tabprg->LSymbolrate2;
  ESymbolrateQAM = Tabprg->ESymbolrateQAM;
}

void TForm1::LinkMeasureControls() {
  Splitter3 = Tabmeasures->Splitter3;
  Panel2 = Tabmeasures->Panel2;
  Splitter2 = Tabmeasures->Splitter2;
  LVMedida = Tabmeasures->LVMedida;
  Panel5 = Tabmeasures->Panel5;
  Chart1 = Tabmeasures->Chart1;
  Panel4 = Tabmeasures->Panel4;
  Splitter4 = Tabmeasures->Splitter4;
  Panel3 = Tabmeasures->Panel3;
  Image1 = Tabmeasures->Image1;
  Panel6 = Tabmeasures->Panel6;
  Chart2 = Tabmeasures->Chart2;
}

}  // namespace kyp
