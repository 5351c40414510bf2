// Documents on disk: the bytes of a plain-text file turned into the editor's text (UTF-8,
// line feeds only) and back, keeping the file's character set and line ends.
//
// Plain functions without state, safe from any thread. Reading refuses folders, pipes and
// devices and reads at most kMaxDocumentBytes + 1 bytes; decoding never fails but says when
// it had to replace bytes it could not read (`Decoded::lossy`), so that a save never writes
// U+FFFD over them unasked.
#ifndef ELVARIN_DESKTOP_MODEL_DOCUMENT_H_
#define ELVARIN_DESKTOP_MODEL_DOCUMENT_H_

#include "common/regular_file.h"

#include <sys/types.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace elvarin::desktop::document {

inline constexpr std::size_t kMaxDocumentBytes = std::size_t{64} << 20;  // 64 MiB, on disk
inline constexpr std::size_t kBinaryProbeBytes = 8192;                   // where a NUL means binary

enum class Encoding : std::uint8_t { Utf8, Utf8Bom, Utf16Le, Utf16Be, Windows1252 };
enum class LineEnding : std::uint8_t { Lf, CrLf, Cr };

// What the status bar shows: "UTF-8", "UTF-8 BOM", "UTF-16 LE", "UTF-16 BE", "Windows-1252".
std::string_view encoding_name(Encoding encoding);
// "LF", "CRLF", "CR".
std::string_view line_ending_name(LineEnding line_ending);

struct Decoded {
  std::string text;  // UTF-8, line feeds only
  std::size_t lf_count = 0;
  std::size_t crlf_count = 0;
  std::size_t cr_count = 0;
  bool decoded_as_1252 = false;  // not valid UTF-8, read as Windows-1252 (no byte lost)
  bool lossy = false;            // bytes replaced by U+FFFD (bad UTF-8 after a BOM, bad UTF-16)
  LineEnding line_ending = LineEnding::Lf;
  Encoding encoding = Encoding::Utf8;
  // At least two of the three line-end styles were found.
  bool mixed_line_ends() const { return (lf_count > 0) + (crlf_count > 0) + (cr_count > 0) >= 2; }
};

// What identifies a file's state on disk: another program's save changes at least one.
using FileStamp = FileIdentity;

// The stamp of the file at `path` (symbolic links followed); none when it cannot be read.
std::optional<FileStamp> stamp_of(const std::filesystem::path& path);

// Byte-order marks first, then valid UTF-8, else Windows-1252; line ends counted, the style
// chosen by majority (ties: LF, then CRLF, then CR) and folded to line feeds. Takes the
// bytes, so that a UTF-8 file becomes the text without a copy.
Decoded decode(std::string bytes);

// UTF-16 code units in the given byte order; unpaired surrogates and an odd last byte become
// U+FFFD. `lossy`, when given, is set when a replacement was made.
std::string decode_utf16(std::string_view bytes, bool little_endian, bool* lossy = nullptr);

// Windows-1252 as the WHATWG Encoding Standard defines it (ICU's converter): every byte is
// one character.
std::string decode_windows_1252(std::string_view bytes);

// CR LF, then any other CR, become LF; a text without CR is returned as it is.
std::string normalize_eols(std::string_view text);

// The bytes to write: line ends in the given style, then the character set (with its
// byte-order mark). A character that Windows-1252 cannot hold becomes "&#N;" (WHATWG).
std::string encode(std::string_view text, Encoding encoding, LineEnding line_ending);

// Whether every character of the UTF-8 text has a Windows-1252 byte.
bool fits_windows_1252(std::string_view text);

// What the application keeps of the open document; a new one has no path, UTF-8 and LF.
struct DocumentInfo {
  std::optional<std::filesystem::path> path;
  Encoding encoding = Encoding::Utf8;
  LineEnding line_ending = LineEnding::Lf;
  std::optional<FileStamp> stamp;  // the file as read or written last (another program may change it)
  bool lossy = false;              // reading replaced bytes of that file by U+FFFD
  // Where the path led then (links resolved, absolute): a save that would land elsewhere asks.
  std::optional<std::filesystem::path> real_path;
  // The path's file name (invalid UTF-8 shown as U+FFFD), or "Sans titre".
  std::string display_name() const;
};

struct Loaded {
  Decoded decoded;
  FileStamp stamp;                  // of the file as it was read
  std::filesystem::path real_path;  // where the bytes read lie, links resolved
};

// Reads and decodes a regular file of at most kMaxDocumentBytes; the French reason otherwise
// ("le chemin désigne un dossier", "fichier trop volumineux…", the system's error text…).
// A pipe or a device is refused without reading it.
std::expected<Loaded, std::string> load(const std::filesystem::path& path);

// The French reason a document of `encoded_size` bytes may not be written, if any.
std::optional<std::string> size_refusal(std::size_t encoded_size);

}  // namespace elvarin::desktop::document

#endif  // ELVARIN_DESKTOP_MODEL_DOCUMENT_H_
