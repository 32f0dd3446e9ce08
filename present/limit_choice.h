#pragma once
// The user's choice of limit set as the viewer remembers it, and the chooser's list.
#include <string>
#include <vector>

#include "model/limit_sets.h"

namespace kyp {

struct LimitChoice {
  bool Judge = true;  // false: the user chose to judge nothing
  std::string Set;    // empty: the file's default set
  bool operator==(const LimitChoice&) const = default;
};

// The set the choice names in file; none when it judges nothing. A name the file no longer
// holds (the user edited it) falls back to the default set rather than silently judging nothing.
const LimitSet* ChosenLimitSet(const LimitFile& file, const LimitChoice& choice);

// The chooser's entries: "Nessuno", then the sets of file in file order (only "Nessuno"
// without a file).
std::vector<std::string> LimitChoiceItems(const LimitFile* file);
// The entry of the set in use: 0 for none.
int LimitChoiceIndex(const LimitFile* file, const LimitSet* in_use);
// The choice entry index stands for; an index outside the list judges nothing.
LimitChoice LimitChoiceAt(const LimitFile* file, int index);

}  // namespace kyp
