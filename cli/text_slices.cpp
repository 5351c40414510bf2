/*
 * Cuts a text into slices in order, gathering whole lines until the run reaches the bound and
 * cutting a line longer than the bound into pieces of its own.
 */
#include "cli/text_slices.h"

#include "core/line_cut.h"

namespace elvarin::cli {

std::vector<Slice> text_slices(std::string_view text, std::size_t bound) {
  std::vector<Slice> out;
  std::size_t run = 0;  // start of the run of whole lines being gathered
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t nl = text.find('\n', at);
    const std::size_t line_end = nl == std::string_view::npos ? text.size() : nl;
    const std::size_t next = nl == std::string_view::npos ? text.size() : nl + 1;
    if (line_end - at <= bound) {
      at = next;
      // The run may pass the bound: with 10, 9 bytes gathered and a line of 10 plus its line feed
      // make 20.
      if (at - run >= bound) {
        out.push_back({run, at});
        run = at;
      }
      continue;
    }
    if (run < at) out.push_back({run, at});
    while (line_end - at > bound) {
      const std::size_t cut = core::line_cut(text, at, bound);
      // The next piece starts at the cut itself, whatever end checked_end gives this one.
      out.push_back({at, core::checked_end(text, at, cut)});
      at = cut;
    }
    out.push_back({at, next});
    run = at = next;
  }
  if (run < text.size()) out.push_back({run, text.size()});
  return out;
}

}  // namespace elvarin::cli
