#include "present/skipped_files.h"

#include <algorithm>

#include "tables/ui_texts.h"

namespace kyp {

namespace tx = ui_text;

std::string SkippedFilesText(const TImportProblems& problems) {
  if (problems.empty()) return {};
  std::string text(tx::kSkippedFilesHeading);
  const std::size_t listed = std::min(problems.size(), kSkippedFilesListed);
  for (std::size_t i = 0; i < listed; ++i) text.append("\n").append(problems[i].Message);
  if (problems.size() > listed)
    text.append("\n").append(tx::kSkippedFilesMore).append(" ").append(std::to_string(problems.size() - listed));
  return text;
}

std::string SkippedFilesStatus(const TImportProblems& problems) {
  if (problems.empty()) return {};
  return std::to_string(problems.size()) + " " + std::string(tx::kSkippedFilesStatus);
}

}  // namespace kyp
