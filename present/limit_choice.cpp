#include "present/limit_choice.h"

#include "tables/ui_texts.h"

namespace kyp {

const LimitSet* ChosenLimitSet(const LimitFile& file, const LimitChoice& choice) {
  if (!choice.Judge) return nullptr;
  if (const LimitSet* set = file.Find(choice.Set)) return set;
  return &DefaultLimitSet(file);
}

std::vector<std::string> LimitChoiceItems(const LimitFile* file) {
  std::vector<std::string> items{std::string(ui_text::kLimitsNone)};
  if (file != nullptr)
    for (const LimitSet& s : file->Sets) items.push_back(s.Name);
  return items;
}

int LimitChoiceIndex(const LimitFile* file, const LimitSet* in_use) {
  if (file == nullptr || in_use == nullptr) return 0;
  for (std::size_t i = 0; i < file->Sets.size(); ++i)
    if (file->Sets[i].Name == in_use->Name) return static_cast<int>(i) + 1;
  return 0;
}

LimitChoice LimitChoiceAt(const LimitFile* file, int index) {
  if (file == nullptr || index < 1 || index > static_cast<int>(file->Sets.size())) return {false, {}};
  return {true, file->Sets[static_cast<std::size_t>(index) - 1].Name};
}

}  // namespace kyp
