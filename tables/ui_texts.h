#pragma once
// The program's one table of user-interface texts (UTF-8). Every caption, hint, title, label
// and message the windows show comes from here; the design-time captions never show.
// Texts are exactly as the meter's software writes them: accents, capitals and the doubled
// blanks ("Modo  portante", "Configurazione  della COFDM") are intended, and so is the
// spelling "Báse". Names follow the component (or the purpose) that shows
// the text. Add new names; never rename or change existing ones.
// The setting value lists live in tables/value_lists.h.
#include <array>
#include <string_view>
#include <utility>

namespace kyp::ui_text {

// ---- Application and main window -----------------------------------------------------
// Application title set at program entry, replaced in FormCreate by kAppTitle.
inline constexpr std::string_view kAppTitleInitial = "DATALOGGER KYP";
// Application title, main window caption, title of the default error box, about box name.
inline constexpr std::string_view kAppTitle = "Visor de datalogger KYP";
inline constexpr std::string_view kMainWindowCaption = kAppTitle;

// ---- Actions, menu ---------------------------------------------------------------------
inline constexpr std::string_view kFileExit1Caption = "Salire";
inline constexpr std::string_view kFileExit1Hint = "Salire";
inline constexpr std::string_view kAImport1Caption = "Importare";
inline constexpr std::string_view kAImport1Hint = "Importare";
inline constexpr std::string_view kFilePrintSetup1Caption = "Configurare la stampante";
inline constexpr std::string_view kFilePrintSetup1Hint = "Print Setup";
inline constexpr std::string_view kAprintCaption = "Crear informe";
inline constexpr std::string_view kAprintHint = "Crear informe";
inline constexpr std::string_view kAbout1Caption = "cerca";
inline constexpr std::string_view kFile1 = "Archivio";
inline constexpr std::string_view kHelp1 = "Aiuto";

// ---- Tabs ------------------------------------------------------------------------------
inline constexpr std::string_view kTabGrp = "Gruppo";
inline constexpr std::string_view kTabprg = "Programa";
inline constexpr std::string_view kTabmeasures = "Misura";

// ---- Programs tab (settings panel) -----------------------------------------------------
inline constexpr std::string_view kLNombre = "Nome";
inline constexpr std::string_view kLBanda = "Banda";
inline constexpr std::string_view kLtipo = "Modo  portante";  // two blanks
inline constexpr std::string_view kLFrecuency = "Frequenza";
inline constexpr std::string_view kLCanal = "Canale";
inline constexpr std::string_view kLBVM1 = "Tipo de vista";
inline constexpr std::string_view kLBSTD1 = "Standard";
inline constexpr std::string_view kLabel1 = "MHz";  // unit beside Efrec, design text kept
inline constexpr std::string_view kGBSUPPLY1 = "Alimentazione";
inline constexpr std::string_view kLVoltage1 = "Tensione";
inline constexpr std::string_view kLtone22K1 = "Tono 22 KHz";
inline constexpr std::string_view kLDiseqc1 = "Conmutatore DISEQc";
inline constexpr std::string_view kGBaudioanalog1 = "Audio";
inline constexpr std::string_view kLIndexaudioan1 = "Índice";
inline constexpr std::string_view kLEAudioCarrier3 = "Frequenza variabile";
inline constexpr std::string_view kLMHz3 = "MHz";
inline constexpr std::string_view kGBSPECTRO1 = "Spettro";
inline constexpr std::string_view kLDefSpectrumSpan1 = "Span";
inline constexpr std::string_view kLFilter1 = "Filtro";
inline constexpr std::string_view kGB_COFDM = "Configurazione  della COFDM";  // two blanks
inline constexpr std::string_view kGBQAM = "Configurazione della QAM";
inline constexpr std::string_view kGBQPSK = "Configurazione della QPSK";
inline constexpr std::string_view kLMode = "Modo";  // LMode1, LMode2
inline constexpr std::string_view kLMode1 = kLMode;
inline constexpr std::string_view kLMode2 = kLMode;
inline constexpr std::string_view kLSpectrumInv = "Inversione di Spettro";  // LSpectrumInv1..3
inline constexpr std::string_view kLSpectrumInv1 = kLSpectrumInv;
inline constexpr std::string_view kLSpectrumInv2 = kLSpectrumInv;
inline constexpr std::string_view kLSpectrumInv3 = kLSpectrumInv;
inline constexpr std::string_view kLGI = "Intervallo di guardia";
inline constexpr std::string_view kLBWCOFDM = "Larghezza di Banda";
inline constexpr std::string_view kLOffsetCOFDM = "Offset";
inline constexpr std::string_view kLConstelacion = "Costellazione";
inline constexpr std::string_view kLSymbolrate = "Velocità di simbolo";  // LSymbolrate1, 2
inline constexpr std::string_view kLSymbolrate1 = kLSymbolrate;
inline constexpr std::string_view kLSymbolrate2 = kLSymbolrate;
inline constexpr std::string_view kLPrioCofdm = "Priorità";
// Design texts of the edits, shown until a program is displayed.
inline constexpr std::string_view kEfrecDesign = "47";
inline constexpr std::string_view kEAudiocarrier3Design = "7.02";
inline constexpr std::string_view kEsymbolrateDesign = "22000";
inline constexpr std::string_view kESymbolrateQAMDesign = "6875";
// Channel combo entry: channel name and frequency in MHz with two decimals.
inline constexpr std::string_view kChannelEntryFormat = "%s [%f MHz]";

// ---- Groups tab ------------------------------------------------------------------------
inline constexpr std::string_view kLCurrentGrp1 = "Gruppo selezionato";
inline constexpr std::string_view kGBoptions = "Opzioni";
inline constexpr std::string_view kCBGrpFM = "Pausa FM";
inline constexpr std::string_view kCBGrpBandPause = "Pausa nelle Bande";
inline constexpr std::string_view kRGGrpMeasureType = "Tipo di misura";
inline constexpr std::string_view kRGGrpMeasureTypeItem0 = "Completa";
inline constexpr std::string_view kRGGrpMeasureTypeItem1 = "Báse";
inline constexpr std::string_view kLRepeticion = "Ripetizione";
inline constexpr std::string_view kLPeriodo = "Periodo";
inline constexpr std::string_view kEGrprepetitionDesign = "0";
inline constexpr std::string_view kEGrpPeriodDesign = "1";
// After the number of the group's measurements that fail the chosen limits.
inline constexpr std::string_view kFailCountOne = " misura fuori limiti";
inline constexpr std::string_view kFailCountMany = " misure fuori limiti";

// ---- Navigation tree and import --------------------------------------------------------
inline constexpr std::string_view kTreeRoot = "log";
inline constexpr std::string_view kImportPrompt = "Seleziona il file o la cartella datalogger";
inline constexpr std::string_view kImportRootPath = "\\";
// The button beside the progress bar that stops an import (Esc does the same).
inline constexpr std::string_view kBAnnulla = "Annulla";
// What an import left out: the box's heading above one message a line (the first
// kSkippedFilesListed), then "e altri N"; the status bar's "N file non caricati".
inline constexpr std::string_view kSkippedFilesHeading = "Alcuni file non sono stati caricati:";
inline constexpr std::string_view kSkippedFilesMore = "e altri";      // then the number
inline constexpr std::string_view kSkippedFilesStatus = "file non caricati";  // after the number

// ---- Measures tab: value list ----------------------------------------------------------
inline constexpr std::string_view kLVMedidaColumn0 = "Dato";
inline constexpr std::string_view kLVMedidaColumn1 = "Valore";
inline constexpr std::string_view kRowLabelSuffix = ":";  // list row: label + ":"
inline constexpr std::string_view kRowGruppo = "Gruppo";
inline constexpr std::string_view kRowPuntoDiMisura = "Punto di misura";  // report only
inline constexpr std::string_view kRowNome = "Nome";
inline constexpr std::string_view kRowDateEOra = "date e ora";
inline constexpr std::string_view kRowTipo = "Tipo";
inline constexpr std::string_view kRowFrequenza = "Frequenza";
inline constexpr std::string_view kRowPolarita = "Polarità";
inline constexpr std::string_view kRowCanale = "Canale";
inline constexpr std::string_view kRowPotenza = "Potenza";
inline constexpr std::string_view kRowCN = "C/N";
inline constexpr std::string_view kRowQualita = "Qualità";
inline constexpr std::string_view kRowBerBefore = "BER (b)";
inline constexpr std::string_view kRowBerAfter = "BER (a)";
inline constexpr std::string_view kRowMer = "MER";
inline constexpr std::string_view kRowErrori = "Errori";
inline constexpr std::string_view kRowSpan = "Span";
inline constexpr std::string_view kRowLivello = "Livello";
inline constexpr std::string_view kRowVA = "V-A";
inline constexpr std::string_view kRowTemperatura = "Temperatura";
inline constexpr std::string_view kPolarityVertical = "Verticale";
inline constexpr std::string_view kPolarityHorizontal = "Orizzontale";
inline constexpr std::string_view kPolarityNone = "---";
inline constexpr std::string_view kTypeFm = "FM";
inline constexpr std::string_view kUnitMHz = "MHz";
inline constexpr std::string_view kUnitDBuV = "dBuV";
inline constexpr std::string_view kUnitDB = "dB";
inline constexpr std::string_view kQualitySuffix = " %";          // SignalQuality, a space, "%"
inline constexpr std::string_view kTemperatureFormat = "%s ºC";
inline constexpr std::string_view kTemperatureUnit = "ºC";
inline constexpr std::string_view kNoValueMarker = "--";  // a measured text holding it is shown as stored

// ---- Measures tab: picture -------------------------------------------------------------
// In place of a picture that cannot be read, centred in the panel and in the report's box.
inline constexpr std::string_view kPictureUnreadable = "Immagine non leggibile";

// ---- Measures tab: charts --------------------------------------------------------------
inline constexpr std::string_view kChart1Title = "Spettro";
inline constexpr std::string_view kChart1SeriesTitle = "Spettro";
inline constexpr std::string_view kChart2Title = "Línea di sincronismo";
inline constexpr std::string_view kChart2SeriesTitle = "Línea di sincronismo";
inline constexpr std::string_view kSpectrumSeriesTitle = "Spectrum Peak";  // set by ShowSpectrum
inline constexpr std::string_view kSpectrumLeftAxisFormat = "%s en (dBuV)";
inline constexpr std::string_view kSpectrumLeftAxisDigital = "Potenza";
inline constexpr std::string_view kSpectrumLeftAxisAnalogue = "Livello";
inline constexpr std::string_view kSpectrumBottomAxis = "Frequenza in (MHz)";
inline constexpr std::string_view kSyncBottomAxis = "Tempo in (uS)";
inline constexpr std::string_view kSyncLeftAxis = "Tensione in (V)";

// ---- Report dialog ---------------------------------------------------------------------
inline constexpr std::string_view kReportCaption = "Crear informe";
inline constexpr std::string_view kReportLabel1 = "seleziona i gruppi per creare el informe";
inline constexpr std::string_view kReportLabel2 = "scrivi le informazione del informe";
inline constexpr std::string_view kReportCreateButton = "Creare";    // CrearReport
inline constexpr std::string_view kReportCancelButton = "Cancellare";  // Button1
inline constexpr std::string_view kReportChart1Title = "Spettro";
inline constexpr std::string_view kReportChart2Title = "Línea di sincronismo";
inline constexpr std::string_view kReportDefinitionFile = "KYP.rav";
inline constexpr std::string_view kReportSetupTitle = "Opzioni di uscita";
inline constexpr std::string_view kReportStatusTitle = "Report Status";
inline constexpr std::string_view kReportStatusFile = "Generando pagina %p";  // %p: page number
inline constexpr std::string_view kReportStatusPrint = "Stampare pagina %p";
inline constexpr std::string_view kReportJobTitle = "ReportPrinter Report";
inline constexpr std::string_view kReportPdfName = "Adobe Acrobat (PDF)";
inline constexpr std::string_view kReportPdfPattern = "*.pdf";
inline constexpr std::string_view kReportPdfCreator = "Datalogger viewer for Feldator KYP ";  // trailing blank
// The PDF's title: this and the serial number; its subject: the groups reported, ", " between.
inline constexpr std::string_view kReportPdfTitle = "Report datalogger FELDATOR KYP – ";
inline constexpr std::string_view kReportPdfSubjectSeparator = ", ";
// The pages of a PDF report while its bookmarks are added (a QTemporaryFile template).
inline constexpr std::string_view kReportPagesFileTemplate = ".kyp-report-XXXXXX.pdf";
// The output set-up dialog's two destinations and the PDF name it proposes (in the user's
// documents folder).
// "Creare" with no group selected, and with none to select.
inline constexpr std::string_view kReportNoGroupSelected = "Nessun gruppo selezionato: seleziona i gruppi per creare el informe";
inline constexpr std::string_view kReportNoGroupToReport = "Nessun gruppo ha misure da riportare";
inline constexpr std::string_view kReportSetupPrinter = "Stampante";
inline constexpr std::string_view kReportSetupFile = "File PDF";
inline constexpr std::string_view kReportSetupPreview = "Anteprima";
inline constexpr std::string_view kReportDefaultPdfName = "informe.pdf";
inline constexpr std::string_view kReportModelLabel = "Modello";
inline constexpr std::string_view kReportSerialLabel = "Num. serie";
inline constexpr std::string_view kReportHeaderFormat = "%s: %s";  // label, text
inline constexpr std::string_view kReportMissingDefinition =
    "The following reporting project does not exist:";  // then a line break, the quoted file name
// A damaged definition: this, a line break, the quoted file name, a line break, then where
// (the key path, e.g. bands.detail.items[2].x) and what is wrong.
inline constexpr std::string_view kReportDamagedDefinition = "The reporting project is damaged:";
inline constexpr std::string_view kDefinitionNotJson = "not a JSON text";
inline constexpr std::string_view kDefinitionMissingKey = "missing";
inline constexpr std::string_view kDefinitionUnknownKey = "unknown key";
inline constexpr std::string_view kDefinitionNeedsObject = "an object is expected";
inline constexpr std::string_view kDefinitionNeedsArray = "a list is expected";
inline constexpr std::string_view kDefinitionNeedsNumber = "a number of at least 0 is expected";
inline constexpr std::string_view kDefinitionNeedsPositive = "a number above 0 is expected";
inline constexpr std::string_view kDefinitionNeedsText = "a text is expected";
inline constexpr std::string_view kDefinitionNeedsBool = "true or false is expected";
inline constexpr std::string_view kDefinitionPageSize = "A4, A5, Letter or Legal is expected";
inline constexpr std::string_view kDefinitionAlign = "left, center or right is expected";
inline constexpr std::string_view kDefinitionOneContent =
    "exactly one of field, image, text, page_number is expected";
inline constexpr std::string_view kDefinitionOutsideBand = "the item lies outside its band";
inline constexpr std::string_view kDefinitionOutsidePage = "the page has no room inside its margins";
inline constexpr std::string_view kDefinitionBandTooTall = "the bands do not fit on one page";
inline constexpr std::string_view kDefinitionNoColumn = "no such column in its connection:";
inline constexpr std::string_view kDefinitionWrongColumnType = "the column holds another kind of value:";
inline constexpr std::string_view kDefinitionColor = "a colour \"#RRGGBB\" is expected";
inline constexpr std::string_view kDefinitionKeyNotForKind = "this kind of item takes no such key";
// What ends a text cut short in the report.
inline constexpr std::string_view kEllipsis = "…";
// Report text lines: label, ": ", value, three blanks; a filler line is one blank.
inline constexpr std::string_view kReportLineSeparator = ": ";
inline constexpr std::string_view kReportLineTrailer = "   ";
inline constexpr std::string_view kReportFillerLine = " ";

// ---- Report data connections: column names, descriptions and display names -----------
inline constexpr std::array<std::string_view, 2> kHeaderColumns = {"FieldModelKYP", "FieldSerialKYP"};
inline constexpr std::string_view kHeaderModelDescription = "Model of the meter";
inline constexpr std::string_view kHeaderSerialDescription = "Serial number of the meter";
// The eight free-text columns are kHeaderLinePrefix + 1..8.
inline constexpr std::string_view kHeaderLinePrefix = "FieldLinea";
// Text-line columns 1 to 17, filled by position.
inline constexpr std::array<std::string_view, 17> kMeasureTextColumns = {
    "FieldMedGrp",           "FieldMedMeasurement",      "FieldMedName",
    "FieldMedDAteTime",      "FieldMedStd",              "FieldMedFrecuency",
    "FieldMedPolarity",      "FieldMedFrecCanal",        "FieldMedLevel_Power",
    "FieldMedLevel_AV_SIGNALQ", "FieldMedLevel_CN",      "FieldMedLevel_MER",
    "FieldMedLevel_BERBEFORE", "FieldMedLevel_BERAFTER", "FieldMedLevel_ERRORS",
    "FieldMedLevel_SPAN",    "FieldMedLevel_TEMP"};
inline constexpr std::string_view kPictureColumn = "BMPImg";
inline constexpr std::string_view kSpectrumColumn = "BMSpectrum";
inline constexpr std::string_view kSyncLineColumn = "BMLINESYNC";
inline constexpr std::string_view kPictureColumnDescription = "Img";
inline constexpr std::string_view kSpectrumColumnDescription = "Spectrum";
inline constexpr std::string_view kSyncLineColumnDescription = "Sync";
inline constexpr std::string_view kImageColumnDisplayName = "Bitmap 1";
// Judged against a limit set: a mark beside each text line (kMeasureMarkPrefix + 1..17), the
// measurement's verdict, and in the header the report's conclusion and the set's name.
inline constexpr std::string_view kMeasureMarkPrefix = "FieldMedMark";
inline constexpr std::string_view kMeasureVerdictColumn = "FieldMedVerdict";
inline constexpr std::string_view kMeasureMarkDescription = "HI or LO beside a value outside its limits";
inline constexpr std::string_view kMeasureVerdictDescription = "PASS or FAIL against the limits";
inline constexpr std::string_view kHeaderConclusionColumn = "FieldConclusion";
inline constexpr std::string_view kHeaderLimitSetColumn = "FieldLimitSet";
inline constexpr std::string_view kHeaderConclusionDescription = "PASS when no reported measurement fails";
inline constexpr std::string_view kHeaderLimitSetDescription = "Name of the limit set";
// With a comparison: the column that says which band a row is for (empty for a measurement),
// its two values, and the columns of the comparison's heading and lines.
inline constexpr std::string_view kRowBandColumn = "FieldRowBand";
inline constexpr std::string_view kCompareHeaderRow = "compare_header";
inline constexpr std::string_view kCompareRow = "compare";
inline constexpr std::string_view kCompareTitleColumn = "FieldCmpTitle";
inline constexpr std::string_view kCompareTableColumn = "BMCompare";
inline constexpr std::string_view kRowBandDescription = "Empty, compare_header or compare";
inline constexpr std::string_view kCompareTitleDescription = "The comparison's heading: the visits and the group";
inline constexpr std::string_view kCompareTableDescription = "The column headers, or one compared measurement";
// The header's other columns: the free lines as one text, when the report was made ("Creato:
// 25/12/2026 14:51"), the count line and the conclusion's colour.
inline constexpr std::string_view kHeaderAllLinesColumn = "FieldLinee";
inline constexpr std::string_view kHeaderAllLinesDescription = "The eight header lines, one text";
inline constexpr std::string_view kHeaderCreatedColumn = "FieldCreated";
inline constexpr std::string_view kHeaderCreatedDescription = "When the report was made";
inline constexpr std::string_view kHeaderFailCountColumn = "FieldFailCount";
inline constexpr std::string_view kHeaderFailCountDescription = "How many measurements fail their limits";
inline constexpr std::string_view kHeaderConclusionColorColumn = "FieldConclusionColor";
inline constexpr std::string_view kMeasureVerdictColorColumn = "FieldMedVerdictColor";
inline constexpr std::string_view kMeasureGroupNameColumn = "FieldMedGroupName";
inline constexpr std::string_view kMeasureGroupNameDescription = "Name of the group";
inline constexpr std::string_view kMeasurePointNameColumn = "FieldMedPointName";
inline constexpr std::string_view kMeasurePointNameDescription = "Name of the measurement point";
inline constexpr std::string_view kColorColumnDescription = "Colour #RRGGBB, empty for the item's own";
inline constexpr std::string_view kReportCreatedLabel = "Creato";
inline constexpr std::string_view kReportCreatedFormat = "dd/MM/yyyy HH:mm";  // a QDateTime format
// The summary connection's columns (name, width), then its two colour columns.
inline constexpr std::array<std::pair<std::string_view, int>, 9> kSummaryColumns = {{
    {"FieldSumGrp", 41}, {"FieldSumPoint", 41}, {"FieldSumName", 41}, {"FieldSumType", 41},
    {"FieldSumFrequency", 20}, {"FieldSumChannel", 10}, {"FieldSumLevel", 20}, {"FieldSumQuality", 20},
    {"FieldSumVerdict", 4}}};
inline constexpr std::string_view kSummaryColorColumn = "FieldSumColor";
inline constexpr std::string_view kSummaryVerdictColorColumn = "FieldSumVerdictColor";
// The summary's count line: the failing measurements, then all reported ones.
inline constexpr std::string_view kReportFailCountFormat = "%d su %d misure fuori limiti";
// Verdicts in the report: green PASS, red FAIL ("#RRGGBB").
inline constexpr std::string_view kReportPassColor = "#1E8C3A";
inline constexpr std::string_view kReportFailColor = "#C81E1E";
inline constexpr std::string_view kReportConclusionLabel = "Esito";   // "Esito: FAIL"
inline constexpr std::string_view kReportLimitSetLabel = "Limiti";    // "Limiti: Generale"

// ---- Limit sets ------------------------------------------------------------------------
// A damaged limits file: this, a line break, the quoted file name, a line break, then the set
// (kLimitsSetLabel and its quoted name) when the fault lies inside one, the key path and what
// is wrong.
inline constexpr std::string_view kLimitsDamaged = "The limits file is damaged:";
inline constexpr std::string_view kLimitsSetLabel = "set";
inline constexpr std::string_view kLimitsNotJson = kDefinitionNotJson;
inline constexpr std::string_view kLimitsUnknownKey = kDefinitionUnknownKey;
inline constexpr std::string_view kLimitsNeedsObject = kDefinitionNeedsObject;
inline constexpr std::string_view kLimitsNeedsText = kDefinitionNeedsText;
inline constexpr std::string_view kLimitsNeedsNumber = "a number is expected";
inline constexpr std::string_view kLimitsNeedsNonNegative = kDefinitionNeedsNumber;
inline constexpr std::string_view kLimitsMinAboveMax = "the minimum lies above the maximum";
inline constexpr std::string_view kLimitsNoSets = "the file holds no limit set";
inline constexpr std::string_view kLimitsNoSuchSet = "no such limit set:";  // then the quoted name
inline constexpr std::string_view kLimitsSetsHeld = "; the file holds:";  // then the quoted names
// A measurement's verdict (the export's CSV column and JSON, the viewer, the report).
inline constexpr std::string_view kVerdictColumn = "Esito";
inline constexpr std::string_view kVerdictPass = "PASS";
inline constexpr std::string_view kVerdictFail = "FAIL";
inline constexpr std::string_view kVerdictNone = "---";  // the viewer's verdict row: nothing judged
// After a failing value in the value list: above its maximum, below its minimum.
inline constexpr std::string_view kLimitHighMark = "↑";
inline constexpr std::string_view kLimitLowMark = "↓";
// A judged value's tooltip: "Limiti: 57,00 … 74,00 dBuV; 0,50 sotto il minimo".
inline constexpr std::string_view kLimitsTip = "Limiti: ";
inline constexpr std::string_view kLimitsBetween = " … ";
inline constexpr std::string_view kLimitsAtLeast = "≥ ";
inline constexpr std::string_view kLimitsAtMost = "≤ ";
inline constexpr std::string_view kLimitsMissJoin = "; ";
inline constexpr std::string_view kLimitsBelowMin = " sotto il minimo";
inline constexpr std::string_view kLimitsAboveMax = " sopra il massimo";
// The limit set chooser (Archivio menu).
inline constexpr std::string_view kALimiti1Caption = "Limiti…";
inline constexpr std::string_view kALimiti1Hint = "Scegliere i limiti";
inline constexpr std::string_view kLimitsPrompt = "Limiti:";
inline constexpr std::string_view kLimitsNone = "Nessuno";  // judge nothing
inline constexpr std::string_view kLimitsCancelButton = kReportCancelButton;
// The report's marks beside a failing value: above its maximum, below its minimum.
inline constexpr std::string_view kMarkHigh = "HI";
inline constexpr std::string_view kMarkLow = "LO";

// ---- Comparing two visits --------------------------------------------------------------
// The two visits when their dates cannot name them: the earlier card and the one imported.
inline constexpr std::string_view kCompareBefore = "prima";
inline constexpr std::string_view kCompareToday = "oggi";
// A measurement that only one visit holds; a repeat is an older one of a paired measurement.
inline constexpr std::string_view kCompareOnlyToday = "solo oggi";
inline constexpr std::string_view kCompareOnlyBefore = "solo prima";
inline constexpr std::string_view kCompareRepeat = "(ripetizione)";
// Column headers: a value's label and a visit's label, or the value's label and the difference.
inline constexpr std::string_view kCompareDifference = "Δ";
inline constexpr std::string_view kCompareChange = "Variazione";
inline constexpr std::string_view kCompareLevel = "Livello";  // level or power
// "PASS → FAIL", and the level's arrows: up, down.
inline constexpr std::string_view kCompareTurn = " → ";
inline constexpr std::string_view kCompareUp = "↑";
inline constexpr std::string_view kCompareDown = "↓";
// A ratio of bit error ratios as a power of ten: "10^+1.3".
inline constexpr std::string_view kComparePowerOfTen = "10^";
inline constexpr std::string_view kCompareLog10 = "log10";  // the unit of that power in the data
inline constexpr std::string_view kCompareNotANumber = "---";  // a value the meter gave no number for
// The viewer's comparison: the Archivio entries, the picker's prompt, the tab and its parts.
inline constexpr std::string_view kACompare1Caption = "Confronta con…";
inline constexpr std::string_view kACompare1Hint = "Confrontare con la visita precedente";
inline constexpr std::string_view kACloseCompare1Caption = "Chiudi confronto";
inline constexpr std::string_view kCBChangesOnly = "Solo variazioni";
inline constexpr std::string_view kComparePrompt = "Seleziona il file o la cartella datalogger della visita precedente";
inline constexpr std::string_view kTabCompare = "Confronto";
inline constexpr std::string_view kCompareThreshold = "Soglia livello (dB)";
// The page's heading: "Confronto 14/03/2006 → 03/05/2007: TORRE_NORD".
inline constexpr std::string_view kCompareHeading = "Confronto";
inline constexpr std::string_view kCompareChooseHint = "Seleziona il datalogger, un gruppo o un punto";
// Before the list of what the earlier card's import left out, then its folder.
inline constexpr std::string_view kCompareSkippedHeading = "Visita di confronto:";
// The report dialog's choice, shown while a comparison is open.
inline constexpr std::string_view kIncludeCompare = "Includi confronto";
// ---- Measures tab: chart tools --------------------------------------------------------
// Readouts: "471,25 MHz  52,3 dBuV" (two blanks between the parts), "Marker 666,00 MHz: 44,1 dBuV".
inline constexpr std::string_view kReadoutSeparator = "  ";
inline constexpr std::string_view kMarkerReadoutLabel = "Marker";
inline constexpr std::string_view kPeakReadoutLabel = "Picco";
inline constexpr std::string_view kReadoutValueSeparator = ": ";
inline constexpr std::string_view kDeltaFrequencyLabel = "Δf";
inline constexpr std::string_view kDeltaLevelLabel = "ΔdB";
inline constexpr std::string_view kReferenceDeltaLabel = "Δ rif.";
inline constexpr std::string_view kUnitMicroseconds = "µs";
inline constexpr std::string_view kUnitVolt = "V";
inline constexpr std::string_view kRangeDash = " – ";
// Legend entries of the extra traces and the limit lines.
inline constexpr std::string_view kReferenceLegend = "Riferimento: ";  // then the measurement
inline constexpr std::string_view kMaxHoldLegend = "Max hold del punto: ";  // then the count
inline constexpr std::string_view kMaxHoldOneTrace = " spettro";
inline constexpr std::string_view kMaxHoldTraces = " spettri";
inline constexpr std::string_view kLimitLineMin = "Min ";
inline constexpr std::string_view kLimitLineMax = "Max ";
// Context menus of the charts and the picture.
inline constexpr std::string_view kChartUseReference = "Usa come riferimento";
inline constexpr std::string_view kChartClearReference = "Rimuovi riferimento";
inline constexpr std::string_view kChartMaxHold = "Max hold del punto";
inline constexpr std::string_view kChartPeakMarker = "Marker sul picco";
inline constexpr std::string_view kChartClearPeakMarker = "Rimuovi marker sul picco";
inline constexpr std::string_view kChartFullView = "Vista completa";
inline constexpr std::string_view kChartZoomOut = "Riduci zoom";
inline constexpr std::string_view kCopyImage = "Copia immagine";
inline constexpr std::string_view kSaveImage = "Salva immagine…";
inline constexpr std::string_view kSaveImageTitle = "Salva immagine";
inline constexpr std::string_view kSaveImagePng = "Immagine PNG (*.png)";
inline constexpr std::string_view kSaveImageSvg = "Disegno SVG (*.svg)";
inline constexpr std::string_view kImageSizeTitle = "Dimensione dell'immagine";
inline constexpr std::string_view kImageWidth = "Larghezza";
inline constexpr std::string_view kImageHeight = "Altezza";
// The last part of a proposed image name: "CONDOMINIO_VIA_ROMA-P001-M0001-spettro.png".
inline constexpr std::string_view kImageNameSpectrum = "spettro";
inline constexpr std::string_view kImageNameSyncLine = "sincronismo";
inline constexpr std::string_view kImageNamePicture = "immagine";
inline constexpr std::string_view kImageNameSeparator = "-";
// Accessible descriptions: the chart's title, then what it shows.
inline constexpr std::string_view kDescriptionSeparator = ", ";
inline constexpr std::string_view kDescriptionEmpty = "nessun dato";

// ---- Data for spreadsheets and scripts -------------------------------------------------
// A typed column is named by its row's label and its unit: "Frequenza (MHz)".
inline constexpr std::string_view kDataUnitOpen = " (";
inline constexpr std::string_view kDataUnitClose = ")";
inline constexpr std::string_view kUnitPercent = "%";
// The workbook: its sheets, its title, and the spectrum and limits sheets' headings.
inline constexpr std::string_view kSheetMeasures = "Misure";
inline constexpr std::string_view kSheetSpectra = "Spettri";
inline constexpr std::string_view kSheetLimits = "Limiti";
inline constexpr std::string_view kWorkbookTitle = "Datalogger FELDATOR KYP";
inline constexpr std::string_view kSpectrumFrequencyColumn = "Frequenza (MHz)";
inline constexpr std::string_view kSpectrumLevelColumn = "Livello (dBuV)";
inline constexpr std::string_view kLimitsSetHeading = "Limiti";      // then the set's name
inline constexpr std::string_view kLimitsCommentHeading = "Nota";    // then the set's comment
inline constexpr std::string_view kLimitsBandColumn = "Banda";
inline constexpr std::string_view kLimitsSignalColumn = "Segnale";
inline constexpr std::string_view kLimitsSignalAnalogue = "ANALOGICA";
inline constexpr std::string_view kLimitsSignalFm = "FM";
inline constexpr std::string_view kLimitsSignalDigital = "DIGITALE";
// The bound columns, in the order of the limits file's keys.
inline constexpr std::array<std::string_view, 9> kLimitsBoundColumns = {
    "Livello min (dBuV)", "Livello max (dBuV)", "C/N min (dB)", "MER min (dB)", "BER (b) max",
    "BER (a) max",        "Errori max",         "V-A min (dB)", "V-A max (dB)"};
// The viewer's export (Archivio menu): the command, its dialog and the status-bar message.
inline constexpr std::string_view kAEsporta1Caption = "Esporta…";
inline constexpr std::string_view kAEsporta1Hint = "Esportare le misure per un foglio di calcolo";
inline constexpr std::string_view kExportTitle = "Esporta";
inline constexpr std::string_view kExportXlsxFilter = "Cartella di lavoro Excel (*.xlsx)";
inline constexpr std::string_view kExportCsvFilter = "CSV (*.csv)";
inline constexpr std::string_view kExportGroups = "Misure da esportare";
inline constexpr std::string_view kExportGroupChoice = "Gruppo %s";  // the group selected in the combo
inline constexpr std::string_view kExportAllGroups = "Tutti i gruppi";
inline constexpr std::string_view kExportFormat = "Formato:";
inline constexpr std::string_view kExportFile = "File:";
inline constexpr std::string_view kExportBrowse = "…";
inline constexpr std::string_view kExportButton = "Esportare";
inline constexpr std::string_view kExportCancelButton = kReportCancelButton;
inline constexpr std::string_view kExportWritten = "Esportato: %s";  // the written file

// ---- About box -------------------------------------------------------------------------
inline constexpr std::string_view kAboutTitle = "cerca";
inline constexpr std::string_view kAboutProductName = kAppTitle;
inline constexpr std::string_view kOkButton = "Accettare";
inline constexpr std::string_view kVersionLabel = "Versione";
inline constexpr std::string_view kVersionFormat = "%s: %s";  // label, version text
inline constexpr std::string_view kCopyright = "Copyright © 2026 KYP viewer developers";

// ---- Messages --------------------------------------------------------------------------
// Each is followed by the place: "Range check error: FILE [SECTION] KEY=VALUE",
// "Cannot read FILE: REASON", "Unable to write to FILE".
inline constexpr std::string_view kRangeCheckError = "Range check error";
inline constexpr std::string_view kCannotRead = "Cannot read";
inline constexpr std::string_view kUnableToWrite = "Unable to write to";
inline constexpr std::string_view kNotARegularFile = "not a regular file";
inline constexpr std::string_view kUnknownException = "Unknown exception";
// A group folder the model refuses: "Cartella di gruppo ignorata: FOLDER (nome oltre 23
// caratteri)", or "... FOLDER (stesso nome di GROUP)" for one equal but for letter case.
inline constexpr std::string_view kSkippedGroupFolder = "Cartella di gruppo ignorata:";
inline constexpr std::string_view kGroupNameTooLong = "(nome oltre 23 caratteri)";
inline constexpr std::string_view kGroupNameTaken = "(stesso nome di";  // then the group's name and ")"

// ---- Status line, tree filter and search, group summary --------------------------------
inline constexpr std::string_view kImportSummary = "Importazione: ";  // then the counts
inline constexpr std::string_view kGroupOne = "gruppo";
inline constexpr std::string_view kGroupMany = "gruppi";
inline constexpr std::string_view kPointOne = "punto di misura";
inline constexpr std::string_view kPointMany = "punti di misura";
inline constexpr std::string_view kMeasurementOne = "misura";
inline constexpr std::string_view kMeasurementMany = "misure";
inline constexpr std::string_view kSavedFile = "Salvato: ";  // then the path
inline constexpr std::string_view kCBFailOnly = "Solo fuori limiti";
inline constexpr std::string_view kESearchPlaceholder = "Cerca";
inline constexpr std::string_view kESearchHint = "Gruppo, punto o misura per nome, canale (C45) o frequenza (666); Invio: il prossimo";
inline constexpr std::string_view kSearchHit = "Risultato ";  // "Risultato 2 di 5"
inline constexpr std::string_view kSearchOf = " di ";
inline constexpr std::string_view kSearchNone = "Nessun risultato";
inline constexpr std::string_view kTabSummary = "Riepilogo";
inline constexpr std::string_view kSummaryLevel = "Livello / Potenza";  // the level or the channel power

// ---- TV standards and colour systems ---------------------------------------------------
inline constexpr std::string_view kColourPal = "PAL";
inline constexpr std::string_view kColourSecam = "SECAM";
inline constexpr std::string_view kColourNtsc = "NTSC";
// Standard names in index order 0..9 (the standard combo lists them in this order).
inline constexpr std::array<std::string_view, 10> kStandardNames = {
    "BG", "BG DE", "BG IT", "LL'", "M NTSC", "M PAL", "N", "DK", "I", "BG AU"};

}  // namespace kyp::ui_text
