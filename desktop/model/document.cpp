/*
 * Turns the bytes of a text file into UTF-8 with line feeds only, and turns such text back into
 * bytes. Loading reads the file under the size cap, refuses what looks binary, then picks a
 * decoder by byte-order mark or by UTF-8 validity; line ends are counted as they are folded, and
 * the counts decide the style reported with the text. Encoding runs the other way: fold, expand
 * the line ends, then convert the characters. Both Windows-1252 directions and the test for
 * fitting it share one table, built on first use and constant afterwards.
 */
#include "desktop/model/document.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>

#include "common/fatal.h"
#include "common/line_ends.h"
#include "common/system_error.h"
#include "common/utf8.h"

namespace elvarin::desktop::document {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Windows-1252 both ways, built once from ICU's converter: the UTF-8 of each byte, and the
// byte of each character of the Basic Multilingual Plane that has one (-1: none).
struct Windows1252 {
  std::array<std::string, 256> utf8;
  // Signed 16 bits, because every value from 0 to 255 is a possible byte and −1 still needs room
  // beside them.
  std::array<std::int16_t, 0x10000> byte;

  Windows1252() {
    byte.fill(-1);
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("windows-1252", &status);
    if (U_FAILURE(status)) die_on_corrupt_data("convertisseur Windows-1252 d'ICU", u_errorName(status));
    for (int b = 0; b < 256; ++b) {
      const char in = static_cast<char>(b);
      UChar out[4];
      // ICU functions return at once when the status already holds a failure, so each byte starts
      // from a clean one.
      status = U_ZERO_ERROR;
      ucnv_reset(converter);
      const int32_t n = ucnv_toUChars(converter, out, 4, &in, 1, &status);
      if (U_FAILURE(status) || n != 1) die_on_corrupt_data("convertisseur Windows-1252 d'ICU", "octet sans caractère");
      utf8[b] = utf8::encode(out[0]);
      // Should two bytes give the same character, the lower byte stays, so encoding has one fixed
      // answer.
      if (byte[out[0]] < 0) byte[out[0]] = static_cast<std::int16_t>(b);
    }
    ucnv_close(converter);
  }
};

const Windows1252& windows_1252() {
  // A function-local static is initialised once even when several threads arrive together, and the
  // cost of its 65,536 entries is paid only when a conversion or a fit test first needs them.
  static const Windows1252 table;
  return table;
}

// The character at `pos`, U+FFFD for a byte that does not start a valid sequence.
utf8::Decoded next_char(std::string_view text, std::size_t pos) {
  // `pos` must lie inside the text, as the callers' loop conditions ensure. A byte that cannot be
  // decoded counts as a character of length 1, so a loop stepping by the length gets past damaged
  // input.
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) return {byte, 1};
  if (auto decoded = utf8::decode(text, pos)) return *decoded;
  return {utf8::kReplacement, 1};
}

void append_unit(std::string& out, std::uint16_t unit, bool little_endian) {
  const char low = static_cast<char>(unit & 0xFF);
  const char high = static_cast<char>(unit >> 8);
  out.push_back(little_endian ? low : high);
  out.push_back(little_endian ? high : low);
}

std::string encode_utf16(std::string_view text, bool little_endian) {
  std::string out;
  // Two bytes of output per byte of input is the upper bound: ASCII doubles, sequences of two or
  // three bytes become one unit, and sequences of four become two units. The extra 2 hold the
  // byte-order mark.
  out.reserve(2 + text.size() * 2);
  out += little_endian ? kUtf16LeBom : kUtf16BeBom;
  for (std::size_t i = 0; i < text.size();) {
    const auto [cp, len] = next_char(text, i);
    i += len;
    if (cp < 0x10000) {
      append_unit(out, static_cast<std::uint16_t>(cp), little_endian);
    } else {
      // Above U+FFFF the character is split into a surrogate pair. For U+1F600, v is 0xF600: its
      // upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
      const char32_t v = cp - 0x10000;
      append_unit(out, static_cast<std::uint16_t>(0xD800 + (v >> 10)), little_endian);
      append_unit(out, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)), little_endian);
    }
  }
  return out;
}

std::string encode_windows_1252(std::string_view text) {
  const Windows1252& table = windows_1252();
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {  // ASCII is itself
      out.push_back(static_cast<char>(byte));
      ++i;
      continue;
    }
    const auto [cp, len] = next_char(text, i);
    i += len;
    // The range test must come first, as the table has no entry past U+FFFF.
    if (cp < 0x10000 && table.byte[cp] >= 0) {
      out.push_back(static_cast<char>(table.byte[cp]));
    } else {
      // The number is decimal: U+1F600 is written as "&#128512;".
      out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
    }
  }
  return out;
}

// Line feeds become the style's line ends (the text holds no CR any more).
std::string with_line_ends(std::string text, LineEnding line_ending) {
  if (line_ending == LineEnding::Lf) return text;
  if (line_ending == LineEnding::Cr) {
    for (char& c : text)
      if (c == '\n') c = '\r';
    // One byte replaces one byte here, so the text can be changed in place; CR LF makes it longer
    // and needs the second string below.
    return text;
  }
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

// Folds the line ends of `text` to LF in place and counts them into `decoded`.
void fold_line_ends(std::string& text, Decoded& decoded) {
  // The qualification is needed: inside this function the unqualified name finds the two-argument
  // helper itself, which hides the one in `elvarin`.
  const LineEndCounts counts = elvarin::fold_line_ends(text);
  decoded.lf_count = counts.lf;
  decoded.crlf_count = counts.crlf;
  decoded.cr_count = counts.cr;
}

// Strict comparisons against LF let it win its ties, while `>=` puts CRLF before CR. Counts of 2
// LF, 3 CRLF and 3 CR give CRLF; 2 LF and 2 CRLF give LF; a text without line ends gives LF.
LineEnding majority(const Decoded& d) {
  if (d.crlf_count >= d.cr_count && d.crlf_count > d.lf_count) return LineEnding::CrLf;
  if (d.cr_count > d.lf_count) return LineEnding::Cr;
  return LineEnding::Lf;
}

std::string too_large() { return "fichier trop volumineux pour l'éditeur (64 Mo au maximum)"; }

std::string load_error(const ReadError& e) {
  switch (e.kind) {
    case ReadFailure::Folder: return "le chemin désigne un dossier";
    case ReadFailure::NotRegular: return "ce n'est pas un fichier ordinaire (tube, périphérique ou prise)";
    case ReadFailure::TooLarge: return too_large();
    // These two have no wording of their own and take the system's text for the error number.
    case ReadFailure::Missing:
    case ReadFailure::System: break;
  }
  return system_error_text(e.error);
}

}  // namespace

std::string_view encoding_name(Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8: return "UTF-8";
    case Encoding::Utf8Bom: return "UTF-8 BOM";
    case Encoding::Utf16Le: return "UTF-16 LE";
    case Encoding::Utf16Be: return "UTF-16 BE";
    case Encoding::Windows1252: return "Windows-1252";
  }
  return "UTF-8";
}

std::string_view line_ending_name(LineEnding line_ending) {
  switch (line_ending) {
    case LineEnding::Lf: return "LF";
    case LineEnding::CrLf: return "CRLF";
    case LineEnding::Cr: return "CR";
  }
  return "LF";
}

std::string DocumentInfo::display_name() const {
  // A path such as "/" has no file name and is shown like a new document.
  if (!path || !path->has_filename()) return "Sans titre";
  return utf8::decode_lossy(path->filename().string());
}

std::optional<FileStamp> stamp_of(const std::filesystem::path& path) { return identity_of(path); }

std::string decode_utf16(std::string_view bytes, bool little_endian, bool* lossy) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  bool replaced = false;
  // Counts whole units only; an odd last byte is handled after the loop, so `unit` never reads
  // past the end.
  const std::size_t units = bytes.size() / 2;
  auto unit = [&](std::size_t k) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[2 * k]);
    const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
    return little_endian ? (char32_t{b} << 8 | a) : (char32_t{a} << 8 | b);
  };
  for (std::size_t k = 0; k < units; ++k) {
    const char32_t u = unit(k);
    if (u < 0xD800 || u > 0xDFFF) {
      utf8::append(out, u);
    } else if (u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
      // Reverses the split made when encoding: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200,
      // which is U+1F600. The extra step of `k` then passes over the second half of the pair.
      utf8::append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
      ++k;
    } else {
      // Only the unpaired unit is consumed. In 0xD83D followed by "A", the first becomes U+FFFD
      // and the "A" is still read on its own.
      utf8::append(out, utf8::kReplacement);
      replaced = true;
    }
  }
  if (bytes.size() % 2 != 0) {
    utf8::append(out, utf8::kReplacement);
    replaced = true;
  }
  // Written in both cases, so a true value left in the caller's variable does not survive a clean
  // decode.
  if (lossy != nullptr) *lossy = replaced;
  return out;
}

std::string decode_windows_1252(std::string_view bytes) {
  const Windows1252& table = windows_1252();
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      out += table.utf8[b];
    }
  }
  return out;
}

std::string normalize_eols(std::string_view text) {
  std::string out(text);
  elvarin::fold_line_ends(out);
  return out;
}

Decoded decode(std::string bytes) {
  Decoded decoded;
  std::string text;
  const std::string_view view = bytes;
  if (view.starts_with(kUtf8Bom)) {
    decoded.encoding = Encoding::Utf8Bom;
    // `view` describes the bytes as they were before this erase, so the rest of the branch must
    // read `bytes` instead.
    bytes.erase(0, kUtf8Bom.size());
    decoded.lossy = !utf8::is_valid(bytes);
    text = decoded.lossy ? utf8::decode_lossy(bytes) : std::move(bytes);
  } else if (view.starts_with(kUtf16LeBom) || view.starts_with(kUtf16BeBom)) {
    const bool little = view.starts_with(kUtf16LeBom);
    decoded.encoding = little ? Encoding::Utf16Le : Encoding::Utf16Be;
    // The mark itself is cut off, otherwise it would be decoded as a U+FEFF at the head of the
    // text.
    text = decode_utf16(view.substr(2), little, &decoded.lossy);
  } else if (utf8::is_valid(view)) {
    // The move comes after the last use of `view`, which may no longer match any live text from
    // here on.
    text = std::move(bytes);
  } else {
    // The last resort, since the table holds a character for each of the 256 byte values; that is
    // why `lossy` stays false here.
    decoded.encoding = Encoding::Windows1252;
    decoded.decoded_as_1252 = true;
    text = decode_windows_1252(view);
  }
  fold_line_ends(text, decoded);
  decoded.line_ending = majority(decoded);
  decoded.text = std::move(text);
  return decoded;
}

std::string encode(std::string_view text, Encoding encoding, LineEnding line_ending) {
  // Folding first upholds what with_line_ends relies on. Without it, a CR LF already in the text
  // would come out as CR CR LF in the CRLF style.
  const std::string lines = with_line_ends(normalize_eols(text), line_ending);
  switch (encoding) {
    case Encoding::Utf8: return lines;
    case Encoding::Utf8Bom: return std::string(kUtf8Bom) + lines;
    case Encoding::Utf16Le: return encode_utf16(lines, true);
    case Encoding::Utf16Be: return encode_utf16(lines, false);
    case Encoding::Windows1252: return encode_windows_1252(lines);
  }
  return lines;
}

bool fits_windows_1252(std::string_view text) {
  const Windows1252& table = windows_1252();
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const auto [cp, len] = next_char(text, i);
    i += len;
    // Damaged UTF-8 is tested as U+FFFD, the character that encode_windows_1252 would look up for
    // it too.
    if (cp >= 0x10000 || table.byte[cp] < 0) return false;
  }
  return true;
}

std::expected<Loaded, std::string> load(const std::filesystem::path& path) {
  auto file = read_regular_file(path, {.cap = kMaxDocumentBytes});
  if (!file) return std::unexpected(load_error(file.error()));
  const std::string_view view = file->bytes;
  // UTF-16 files are exempt because each ASCII character in them carries a zero byte. For the
  // others only the first kBinaryProbeBytes are searched, and `substr` accepts a shorter file.
  if (!view.starts_with(kUtf16LeBom) && !view.starts_with(kUtf16BeBom) &&
      view.substr(0, kBinaryProbeBytes).find('\0') != std::string_view::npos)
    return std::unexpected(std::string("ce fichier ne semble pas être du texte brut"));
  std::filesystem::path real = file->real_path;
  if (real.empty()) {
    std::error_code ec;
    // With an error code this call returns an empty path on failure instead of throwing, so the
    // document still loads.
    real = std::filesystem::weakly_canonical(path, ec);
  }
  return Loaded{decode(std::move(file->bytes)), file->identity, std::move(real)};
}

std::optional<std::string> size_refusal(std::size_t encoded_size) {
  if (encoded_size <= kMaxDocumentBytes) return std::nullopt;
  // Rounds up to whole units of 1,048,576 bytes, so a size just over the limit does not read as
  // 64: 67,108,865 bytes are reported as 65.
  return "le document ferait " + std::to_string((encoded_size + (1u << 20) - 1) >> 20) +
         " Mo une fois enregistré, plus que les 64 Mo que l'éditeur peut rouvrir";
}

}  // namespace elvarin::desktop::document
