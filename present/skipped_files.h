#pragma once
// What the viewer says about the files and group folders an import left out.
#include <cstddef>
#include <string>

#include "model/import.h"

namespace kyp {

// Messages a box lists before it only counts the rest.
inline constexpr std::size_t kSkippedFilesListed = 20;

// "Alcuni file non sono stati caricati:", then each message on a line of its own (the first
// kSkippedFilesListed), then "e altri N" for the rest. Empty when nothing was left out.
std::string SkippedFilesText(const TImportProblems& problems);
// The status bar's note, "N file non caricati"; empty when nothing was left out.
std::string SkippedFilesStatus(const TImportProblems& problems);

}  // namespace kyp
