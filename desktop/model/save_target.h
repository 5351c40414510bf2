// Where a save of a path would write, weighed against the document as it was read, so that
// a save never replaces, through a symbolic link swapped in after opening or planted before
// « Enregistrer sous », a file the user never opened without saying so.
//
// A link the user opened is followed as long as it still leads to the file read. Plain
// function; any thread.
#ifndef ELVARIN_DESKTOP_MODEL_SAVE_TARGET_H_
#define ELVARIN_DESKTOP_MODEL_SAVE_TARGET_H_

#include "desktop/model/document.h"

#include <filesystem>
#include <optional>

namespace elvarin::desktop::document {

struct SaveTarget {
  std::filesystem::path file;       // what the write replaces: links resolved, absolute
  std::optional<FileIdentity> now;  // that file's identity; none when it does not exist
  bool own_path = false;            // the path is the document's own path
  bool through_link = false;        // the path's last component is a symbolic link
  bool own_file = false;            // `file` is the document's file: the same file, or where it lay
  bool elsewhere = false;           // the write would replace or create another file than the
                                    // one read, reached through a link (or a folder swapped)
};

// `document` holds the identity and the real path kept at opening (or at the last save).
SaveTarget save_target(const std::filesystem::path& path, const DocumentInfo& document);

}  // namespace elvarin::desktop::document

#endif  // ELVARIN_DESKTOP_MODEL_SAVE_TARGET_H_
