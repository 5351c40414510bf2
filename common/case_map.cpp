#include "common/case_map.h"

#include <unicode/uchar.h>
#include <unicode/ucasemap.h>

#include <cstdlib>

#include "common/fatal.h"
#include "common/utf8.h"

namespace elvarin::case_map {
namespace {

// The root-locale mapper for lower and upper case, shared read-only; never freed.
const UCaseMap* root_map() {
  static const UCaseMap* map = [] {
    UErrorCode err = U_ZERO_ERROR;
    UCaseMap* m = ucasemap_open("", 0, &err);
    if (U_FAILURE(err)) die_on_corrupt_data("données de casse Unicode d’ICU", u_errorName(err));
    return m;
  }();
  return map;
}

// Title-casing keeps state in its mapper (ICU stores a break iterator in it), so each
// thread has its own. The text is title-cased as one word, nothing lower-cased.
UCaseMap* title_map() {
  struct Owner {
    UCaseMap* map;
    Owner() {
      UErrorCode err = U_ZERO_ERROR;
      map = ucasemap_open("", U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE | U_TITLECASE_NO_BREAK_ADJUSTMENT,
                          &err);
      if (U_FAILURE(err)) die_on_corrupt_data("données de casse Unicode d’ICU", u_errorName(err));
    }
    ~Owner() { ucasemap_close(map); }
  };
  thread_local Owner owner;
  return owner.map;
}

template <typename Map, typename Fn>
std::string map_utf8(Fn fn, Map* map, std::string_view text) {
  std::string out(text.size() + 8, '\0');
  for (;;) {
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n =
        fn(map, out.data(), static_cast<int32_t>(out.size()), text.data(), static_cast<int32_t>(text.size()), &err);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(static_cast<std::size_t>(n));
      continue;
    }
    if (U_FAILURE(err)) return std::string(text);
    out.resize(static_cast<std::size_t>(n));
    return out;
  }
}

std::string ascii_map(std::string_view text, char from, char to) {
  std::string out(text);
  for (char& c : out)
    if (c >= from && c <= static_cast<char>(from + 25)) c = static_cast<char>(c - from + to);
  return out;
}

}  // namespace

std::string lower(std::string_view text) {
  if (utf8::is_ascii(text)) return ascii_map(text, 'A', 'a');
  return map_utf8(ucasemap_utf8ToLower, root_map(), text);
}

bool lower_keeps(char32_t c) {
  if (c < 0x80) return c < U'A' || c > U'Z';
  // Only U+0130 has a full mapping (to "i" and a dot) unlike its simple one, which is not
  // itself either; final sigma is not kept.
  return u_tolower(static_cast<UChar32>(c)) == static_cast<UChar32>(c);
}

std::string upper(std::string_view text) {
  if (utf8::is_ascii(text)) return ascii_map(text, 'a', 'A');
  return map_utf8(ucasemap_utf8ToUpper, root_map(), text);
}

std::string title(std::string_view one_char) { return map_utf8(ucasemap_utf8ToTitle, title_map(), one_char); }

namespace {

std::size_t first_char_length(std::string_view text) {
  const auto d = utf8::decode(text, 0);
  return d ? d->len : 1;
}

// `first` followed by the rest of `text` lower-cased with the whole text as context, so that
// the final-sigma rule sees the first character.
std::string with_lower_rest(std::string first, std::string_view text, std::size_t first_len) {
  const std::string_view rest = text.substr(first_len);
  if (rest.find("\xCE\xA3") == std::string_view::npos) return first + lower(rest);  // no capital sigma
  const std::string whole = lower(text);
  const std::string lowered_first = lower(text.substr(0, first_len));
  const std::size_t cut = whole.starts_with(lowered_first) ? lowered_first.size() : first_char_length(whole);
  return first.append(whole, cut);
}

}  // namespace

std::string lower_first(std::string_view text) {
  if (text.empty()) return {};
  const std::size_t len = first_char_length(text);
  return lower(text.substr(0, len)).append(text.substr(len));
}

std::string upper_first(std::string_view text) {
  if (text.empty()) return {};
  const std::size_t len = first_char_length(text);
  return upper(text.substr(0, len)).append(text.substr(len));
}

std::string title_first_lower_rest(std::string_view text) {
  if (text.empty()) return {};
  const std::size_t len = first_char_length(text);
  const std::string_view first = text.substr(0, len);
  return with_lower_rest(utf8::is_ascii(first) ? upper(first) : title(first), text, len);
}

std::string upper_first_lower_rest(std::string_view text) {
  if (text.empty()) return {};
  const std::size_t len = first_char_length(text);
  return with_lower_rest(upper(text.substr(0, len)), text, len);
}

}  // namespace elvarin::case_map
