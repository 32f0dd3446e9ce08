#pragma once
// The report's bookmarks: one per group and, below it, one per point, each pointing at the
// first band that shows it. Built row by row from the values of the columns the definition
// names, outer level first. Plain C++.
#include <string>
#include <vector>

namespace kyp::report {

struct Bookmark {
  std::string title;
  int page = 1;    // from 1
  double top = 0;  // millimetres from the paper's top edge
  std::vector<Bookmark> children;
  bool operator==(const Bookmark&) const = default;
};

class BookmarkTree {
 public:
  // A band at (page, top) showing the row whose values at the levels are path: a level whose
  // value differs from the previous row's, and every level below it, gets a new bookmark
  // here. An empty value ends the path: neither it nor the levels below it are marked.
  void Add(const std::vector<std::string>& path, int page, double top);
  const std::vector<Bookmark>& Roots() const { return roots_; }
  bool Empty() const { return roots_.empty(); }

 private:
  std::vector<Bookmark> roots_;
  std::vector<std::string> last_;
};

}  // namespace kyp::report
