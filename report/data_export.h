#pragma once
// The measurements written for spreadsheets: an Excel workbook and a CSV file, each through a
// temporary file renamed when complete. Plain C++: kyp-export and the viewer share it.
#include <string>

namespace kyp {

class Tdatalogger;
struct DataTable;
struct MeasureContext;

// The workbook of table, the data of datalogger's measurements: sheet "Misure" with the
// table's columns (numbers as numeric cells with a number format, the date as a date-time
// cell, the header bold and frozen, an autofilter, the verdicts green or red), sheet
// "Spettri" with every point of each measurement's spectrum, and, when the context judges,
// sheet "Limiti" with the set it judged by. Throws IoError naming path; no partial file is
// left then.
void WriteWorkbook(const std::string& path, const Tdatalogger& datalogger, const DataTable& table,
                   const MeasureContext& context);

// WriteDataCsv into a file. Throws IoError naming path; no partial file is left then.
void WriteDataCsvFile(const std::string& path, const DataTable& table, char decimal, bool bom);

}  // namespace kyp
