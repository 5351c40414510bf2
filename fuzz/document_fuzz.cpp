// Document decoding on arbitrary file bytes: the text is valid UTF-8 with line feeds only,
// the counts and style agree with the text's line ends, a read that lost nothing saves back
// to a document that reads the same, and saving what was read in its own character set and
// line ends gives the file back byte for byte when its line ends were uniform and lossless.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/utf8.h"
#include "desktop/model/document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace elvarin::desktop::document;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Decoded d = decode(std::string(bytes));
  if (!elvarin::utf8::is_valid(d.text) || d.text.find('\r') != std::string::npos) std::abort();
  if (d.decoded_as_1252 != (d.encoding == Encoding::Windows1252)) std::abort();
  if (d.decoded_as_1252 && d.lossy) std::abort();  // every Windows-1252 byte is a character
  if (d.lf_count + d.crlf_count + d.cr_count !=
      static_cast<std::size_t>(std::count(d.text.begin(), d.text.end(), '\n')))
    std::abort();
  const std::string saved = encode(d.text, d.encoding, d.line_ending);
  const Decoded again = decode(saved);
  if (again.text != d.text || again.encoding != d.encoding || again.lossy) std::abort();
  if (d.lf_count + d.crlf_count + d.cr_count > 0 && again.line_ending != d.line_ending) std::abort();
  if (!d.lossy && !d.mixed_line_ends()) {
    // A lone CR right before the end of a CRLF file reads back as CR LF: uniform files only.
    if (saved != bytes) std::abort();
  }
  return 0;
}
