#pragma once
// What the status line says after a command: how much an import read, where a report went.
#include <string>
#include <string_view>

namespace kyp {

class Tdatalogger;

// "Importazione: 3 gruppi, 6 punti di misura, 25 misure" (singular for one of a kind).
std::string ImportSummaryText(const Tdatalogger& d);
// "Risultato 2 di 5" for hit 1 of 5 (counted from 0), "Nessun risultato" for none.
std::string SearchStatusText(int hit, int count);
// "Salvato: /home/user/informe.pdf".
std::string SavedFileText(std::string_view path);

}  // namespace kyp
