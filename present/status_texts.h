#pragma once
// What the status line says after a command: how much an import read, where a report went.
#include <string>
#include <string_view>

namespace kyp {

class Tdatalogger;

// "Importazione: 3 gruppi, 6 punti di misura, 25 misure" (singular for one of a kind).
std::string ImportSummaryText(const Tdatalogger& d);
// "Salvato: /home/user/informe.pdf".
std::string SavedFileText(std::string_view path);

}  // namespace kyp
