/*
 * Turns typed words into the keys and spellings used for look-ups, and part-of-speech titles into
 * display text. Ill-formed UTF-8 is repaired before text is trimmed or normalized, because those
 * steps decode whole characters. The candidate list chains the other helpers: repair, trim,
 * compose, then apostrophe variants of the text and of its lower-case form.
 */
#include "dictionary/normalize.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <cstdint>

#include "common/case_map.h"
#include "common/fold.h"
#include "common/utf8.h"
#include "common/white_space.h"

namespace elvarin::dictionary::normalize {
namespace {

const icu::Normalizer2& nfc_instance() {
  // Initialized once, even when several threads arrive together. ICU owns the instance, so it must
  // not be deleted.
  static const icu::Normalizer2* instance = [] {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Normalizer2::getNFCInstance(status);
  }();
  return *instance;
}

// The text itself when it is well-formed, else its repaired copy in `storage`.
std::string_view well_formed(std::string_view text, std::string& storage) {
  // The result points into either the argument or `storage`, so both must outlive it.
  if (utf8::is_valid(text)) return text;
  storage = utf8::decode_lossy(text);
  return storage;
}

bool is_white_space(UChar32 c) { return elvarin::is_white_space(static_cast<char32_t>(c)); }

// `text` without its trailing characters for which drop(c) holds.
template <typename Pred>
std::string_view trim_end(std::string_view text, Pred&& drop) {
  std::size_t end = text.size();
  while (end > 0) {
    const std::size_t start = utf8::previous_start(text, end);
    if (!drop(static_cast<UChar32>(utf8::decode_valid(text, start).cp))) break;
    end = start;
  }
  return text.substr(0, end);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // The typographic apostrophe takes three bytes and the straight one takes one, so the two spare
  // bytes cover one widening: "l'eau" grows from 5 to 7.
  out.reserve(text.size() + 2);
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text, pos, hit - pos);
    out += to;
    // `from` must not be empty: the search would then match without ever moving forward.
    pos = hit + from.size();
  }
  out.append(text, pos);
  return out;
}

void add_unique(std::vector<std::string>& list, std::string candidate) {
  if (candidate.empty()) return;
  for (const auto& kept : list)
    if (kept == candidate) return;
  list.push_back(std::move(candidate));
}

constexpr std::string_view kTypographic = "\u2019";
constexpr std::string_view kStraight = "'";

}  // namespace

std::string word_key(std::string_view word) { return fold::folded(word); }

std::string nfc(std::string_view text) {
  std::string storage;
  const std::string_view valid = well_formed(text, storage);
  const icu::Normalizer2& norm = nfc_instance();
  const icu::StringPiece piece(valid.data(), static_cast<std::int32_t>(valid.size()));
  UErrorCode status = U_ZERO_ERROR;
  if (norm.isNormalizedUTF8(piece, status) && U_SUCCESS(status)) return std::string(valid);
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<std::int32_t>(valid.size()));
  // ICU functions do nothing when handed a failed status, so it is cleared before the full
  // normalization. If that fails too, the repaired text is returned uncomposed.
  status = U_ZERO_ERROR;
  norm.normalizeUTF8(0, piece, sink, nullptr, status);
  if (U_FAILURE(status)) return std::string(valid);
  return out;
}

std::vector<std::string> apostrophe_variants(std::string_view word) {
  std::vector<std::string> out;
  out.emplace_back(word);
  if (word.find(kTypographic) != std::string_view::npos) out.push_back(replace_all(word, kTypographic, kStraight));
  if (word.find(kStraight) != std::string_view::npos) out.push_back(replace_all(word, kStraight, kTypographic));
  return out;
}

std::vector<std::string> lookup_candidates(std::string_view query) {
  std::string storage;
  const std::string composed = nfc(trim_white_space(well_formed(query, storage)));
  std::vector<std::string> out;
  // "L’Eau" gives "L’Eau", "L'Eau", "l’eau", "l'eau" in that order. A word already in lower case
  // gains nothing from the second pass, and blank input leaves the list empty.
  for (auto& v : apostrophe_variants(composed)) add_unique(out, std::move(v));
  for (auto& v : apostrophe_variants(case_map::lower(composed))) add_unique(out, std::move(v));
  return out;
}

std::string readable_pos(std::string_view title) {
  std::string storage;
  const std::string_view kept =
      trim_end(well_formed(title, storage), [](UChar32 c) { return (c >= '0' && c <= '9') || is_white_space(c); });
  if (kept.empty()) return {};
  return case_map::lower_first(kept);
}

}  // namespace elvarin::dictionary::normalize
