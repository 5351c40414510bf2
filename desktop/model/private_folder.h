// A folder of the shared temporary folder that only this user may enter, made afresh.
//
// Its name may be predictable (the self-test's "elvarin-autotest-PID"), so another user
// could have put something there first: whatever has the name is removed (a symbolic link
// itself, never what it points to), the folder is created with mode 0700 (missing parents
// with the default mode), and it must then be a real folder owned by this user that nobody
// else can enter; if someone recreates the name between the removal and the creation, the
// creation fails rather than reuse it. Thread safety: none needed (no shared state).
#ifndef ELVARIN_DESKTOP_MODEL_PRIVATE_FOLDER_H_
#define ELVARIN_DESKTOP_MODEL_PRIVATE_FOLDER_H_

#include <sys/types.h>

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace elvarin::desktop {

// Errors: French text naming what failed (removal, creation, type, owner or mode).
std::expected<void, std::string> make_private_folder(const std::filesystem::path& path);

// What forbids using a folder entry of this type and mode, owned by `owner`, as `user`'s
// private folder (French), or nothing. Permission bits are not judged: the caller sets them.
std::optional<std::string> private_folder_fault(mode_t mode, uid_t owner, uid_t user);

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_PRIVATE_FOLDER_H_
