// Outside text through the morphology tables: any verb text for the conjugation table and
// the single queries, any word for the homophone and gender look-ups, any document for
// the table readers, any bytes for the conjugation image. None may crash.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "morph/conj.h"
#include "morph/conj_data.h"
#include "morph/conj_image.h"
#include "morph/mfsp.h"
#include "morph/phonet.h"
#include "morph/table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  namespace m = elvarin::morph;
  (void)m::table::conjugation_table(text);
  (void)m::conj::get_conj(text, ":Ip", ":1s");
  (void)m::conj::modify_string_with_suffix_code("aimer", text);
  (void)m::conj::get_names_from(text);
  if (!text.empty()) (void)m::phonet::get_set_number(text);
  (void)m::phonet::get_simil(text);
  (void)m::mfsp::get_fem_form(text, true);
  (void)m::mfsp::get_misc_plural(text);
  (void)m::conj::parse_data(text);
  (void)m::conj::ConjImage::open(std::span<const unsigned char>(data, size));
  (void)m::mfsp::parse_data(text);
  (void)m::phonet::parse_data(text);
  return 0;
}
