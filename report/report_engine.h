#pragma once
// The report engine: paints a definition's bands with the rows pulled from the connections,
// page after page, onto any paged device (a PDF file here, a printer in the dialog) with the
// same drawing code. The pages are laid out first from the connections' row counts, so that
// every page knows how many there are; each page is then finished before the rows after it
// are taken, and a connection whose rows can be made ahead (IndexedRows) has at most a dozen
// made on worker threads meanwhile, so nothing accumulates.
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include <functional>
#include <string>

#include "report/data_connection.h"
#include "report/pdf_outline.h"
#include "report/report_definition.h"

namespace kyp::report {

// Called as each page begins, with its number from 1.
using PageProgress = std::function<void(int page)>;

enum class Destination { File, Printer };
// The status window's text for a page: "Generando pagina 3" or "Stampare pagina 3".
QString ReportStatusText(Destination destination, int page);

// The definition the dialog and kyp-export --pdf use unless told otherwise: the first KYP.rav
// of DefinitionPlaces() for the program's folder (beside the program, the user's
// ~/.local/share/kyp, ../share/kyp, the system's data folders); empty when there is none.
// Needs a QCoreApplication.
QString DefaultDefinitionFile();
// Reads the definition at path; an empty path stands for the default, looked for again, and
// when none is found the DefinitionError lists every place looked at. Needs a QCoreApplication.
ReportDefinition ReadDefinitionFile(const std::string& path);

// The definition's paper, without margins: they are the definition's to apply.
QPageLayout ReportPageLayout(const ReportDefinition& def);

// What a report may have besides its header and detail rows.
struct ReportExtras {
  DataConnection* summary = nullptr;  // the summary table's rows; none: the table has none
  PdfInfo info;                       // the PDF's title and subject
};

// Both check every column the definition names before painting (DefinitionError) and return
// the number of pages. A connection that cannot tell its number of rows is read whole first.
// Paints the report onto a device whose page layout is ReportPageLayout(def); a device that
// fails throws IoError naming target.
int PaintReport(const ReportDefinition& def, DataConnection& header, DataConnection& detail,
                QPagedPaintDevice& device, const std::string& target, const PageProgress& progress = {},
                const ReportExtras& extras = {});
// Writes the report as PDF, with the bookmarks the detail band names and extras.info. The
// pages go to a temporary file beside pdf_path; the finished file is written beside it too and
// renamed over it only once complete; on any failure pdf_path is left as it was and IoError
// names it.
int WriteReportPdf(const ReportDefinition& def, DataConnection& header, DataConnection& detail,
                   const std::string& pdf_path, const PageProgress& progress = {},
                   const ReportExtras& extras = {});

}  // namespace kyp::report
