#include "desktop/editor/height_tree.h"

#include <bit>

namespace elvarin::desktop::editor {

void HeightTree::assign(std::vector<float> heights) {
  heights_ = std::move(heights);
  rebuild();
}

void HeightTree::splice(std::size_t first, std::size_t old_count, const std::vector<float>& heights) {
  const auto at = heights_.begin() + static_cast<std::ptrdiff_t>(first);
  if (old_count == heights.size()) {
    for (std::size_t i = 0; i < heights.size(); ++i) set(first + i, heights[i]);
    return;
  }
  heights_.erase(at, at + static_cast<std::ptrdiff_t>(old_count));
  heights_.insert(heights_.begin() + static_cast<std::ptrdiff_t>(first), heights.begin(), heights.end());
  rebuild_from(first);
}

void HeightTree::rebuild_from(std::size_t first) {
  // Nodes up to `first` sum only lines before it and stay valid; every later node i holds
  // the sum of lines (i − lowbit(i), i], the difference of two running sums.
  const std::size_t n = heights_.size();
  std::vector<double> running(n - first + 1);
  running[0] = top(first);
  for (std::size_t k = first; k < n; ++k) running[k - first + 1] = running[k - first] + heights_[k];
  tree_.resize(n + 1);
  for (std::size_t i = first + 1; i <= n; ++i) {
    const std::size_t low = i - (i & (~i + 1));
    tree_[i] = running[i - first] - (low >= first ? running[low - first] : top(low));
  }
  total_ = running.back();
}

void HeightTree::rebuild() {
  const std::size_t n = heights_.size();
  tree_.assign(n + 1, 0.0);
  total_ = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    tree_[i] += heights_[i - 1];
    total_ += heights_[i - 1];
    const std::size_t parent = i + (i & (~i + 1));
    if (parent <= n) tree_[parent] += tree_[i];
  }
}

void HeightTree::set(std::size_t line, float height) {
  const double delta = static_cast<double>(height) - heights_[line];
  if (delta == 0) return;
  heights_[line] = height;
  total_ += delta;
  for (std::size_t i = line + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

double HeightTree::top(std::size_t line) const {
  double sum = 0;
  for (std::size_t i = line; i > 0; i -= i & (~i + 1)) sum += tree_[i];
  return sum;
}

std::size_t HeightTree::line_at(double y) const {
  if (heights_.empty() || y < 0) return 0;
  // The number of lines whose running sum stays at most y: their count is the line index.
  std::size_t pos = 0;
  double rest = y;
  for (std::size_t step = std::bit_floor(heights_.size()); step > 0; step >>= 1) {
    if (pos + step < tree_.size() && tree_[pos + step] <= rest) {
      pos += step;
      rest -= tree_[pos];
    }
  }
  return pos < heights_.size() ? pos : heights_.size() - 1;
}

}  // namespace elvarin::desktop::editor
