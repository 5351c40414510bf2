// Heights of the logical lines with their running sums (a Fenwick tree): the top of a line
// and the line under a height in O(log n); a height changes in O(log n); inserting or
// removing lines rebuilds the sums of the lines after them only. UI thread only.
#ifndef ELVARIN_DESKTOP_EDITOR_HEIGHT_TREE_H_
#define ELVARIN_DESKTOP_EDITOR_HEIGHT_TREE_H_

#include <cstddef>
#include <vector>

namespace elvarin::desktop::editor {

class HeightTree {
 public:
  void assign(std::vector<float> heights);
  // Lines [first, first + old_count) give way to `heights`.
  void splice(std::size_t first, std::size_t old_count, const std::vector<float>& heights);
  void set(std::size_t line, float height);

  std::size_t size() const { return heights_.size(); }
  float height(std::size_t line) const { return heights_[line]; }
  // Sum of the heights of the lines before `line`.
  double top(std::size_t line) const;
  double total() const { return total_; }
  // The last line whose top is at most y (0 for y < 0, the last line past the end).
  std::size_t line_at(double y) const;

 private:
  void rebuild();
  void rebuild_from(std::size_t first);

  std::vector<float> heights_;
  std::vector<double> tree_;  // 1-based Fenwick sums
  double total_ = 0;
};

}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_HEIGHT_TREE_H_
