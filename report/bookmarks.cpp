#include "report/bookmarks.h"

namespace kyp::report {

void BookmarkTree::Add(const std::vector<std::string>& path, int page, double top) {
  std::size_t depth = 0;
  while (depth < path.size() && !path[depth].empty()) ++depth;
  std::size_t same = 0;
  while (same < depth && same < last_.size() && path[same] == last_[same]) ++same;
  // The newest bookmark of each level is the last child of the one above it.
  std::vector<Bookmark>* level = &roots_;
  for (std::size_t i = 0; i < same; ++i) level = &level->back().children;
  for (std::size_t i = same; i < depth; ++i) {
    level->push_back({path[i], page, top, {}});
    level = &level->back().children;
  }
  last_.assign(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth));
}

}  // namespace kyp::report
