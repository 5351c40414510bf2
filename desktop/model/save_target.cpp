#include "desktop/model/save_target.h"

#include "common/atomic_write.h"

#include <system_error>

namespace elvarin::desktop::document {

namespace {

// The absolute form of `path` with every link resolved, as far as the path exists.
std::filesystem::path resolved(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  if (ec) return std::filesystem::absolute(path, ec).lexically_normal();
  return real;
}

}  // namespace

SaveTarget save_target(const std::filesystem::path& path, const DocumentInfo& document) {
  SaveTarget target;
  const std::filesystem::path last = write_target(path);
  target.through_link = last != path;
  target.file = resolved(last);
  target.now = identity_of(target.file);
  target.own_path = document.path && path.lexically_normal() == document.path->lexically_normal();
  const bool same_file = target.now && document.stamp && target.now->same_file(*document.stamp);
  const bool same_place = document.real_path && target.file == *document.real_path;
  target.own_file = same_file || same_place;
  // Another program's save in the document's place is no other file (the generic question
  // covers it); a path that now leads somewhere else, or a link chosen as a new name, is.
  target.elsewhere = !target.own_file && (target.through_link || target.own_path);
  return target;
}

}  // namespace elvarin::desktop::document
