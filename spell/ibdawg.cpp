// Walks, validity checks and morphologies over a loaded word graph.
#include "common/case_map.h"
#include "spell/ibdawg.h"

#include "common/utf8.h"
#include "common/pystr.h"
#include "spell/str_transform.h"

namespace elvarin::spell {
namespace {

constexpr std::string_view kMiddleDot = "\u00B7";

}  // namespace

std::uint32_t Ibdawg::char_code(char32_t c) const {
  const std::uint32_t code = char_map_.code(c);
  // A code past the alphabet (possible through dChar) is no character arc.
  return code <= info_.n_char ? code : 0;
}

// Scans the node's arc pairs in order for the code of `c`. Stemming arcs cannot match: their
// values lie above nChar, and char_code never returns more than nChar.
std::optional<std::uint32_t> Ibdawg::child(std::uint32_t node, char32_t c) const {
  const std::size_t n_items = items_.size();
  const std::uint32_t code = char_code(c);
  if (code == 0 || node >= n_items) return std::nullopt;
  std::size_t i = node;
  for (;;) {
    const std::uint32_t arc = items_[i];
    if ((arc & arc_mask_) == code) break;
    // The next pair takes i + 2 and i + 3, so with 8 items the step from 4 is taken and the one
    // from 6 is not.
    if ((arc & last_arc_mask_) || i + 3 >= n_items) return std::nullopt;
    i += 2;
  }
  return items_[i + 1];
}

// An empty word is found at the root. On failure `h` is still the last node reached, because it
// moves only once a child is found.
WalkResult Ibdawg::walk(std::string_view word) const {
  std::uint32_t h = 0;
  for (std::size_t pos = 0; pos < word.size();) {
    char32_t c;
    const auto lead = static_cast<unsigned char>(word[pos]);
    if (lead < 0x80) {
      c = lead;
      ++pos;
    } else {
      const auto d = utf8::decode(word, pos);
      if (!d) return {false, h};
      c = d->cp;
      pos += d->len;
    }
    const auto next = child(h, c);
    if (!next) return {false, h};
    h = *next;
  }
  return {true, h};
}

bool Ibdawg::lookup(std::string_view word) const {
  const WalkResult r = walk(word);
  return r.found && is_final(r.address);
}

// Expects valid UTF-8 that lookup() has already refused as written, so a title-case word tries
// only its lower case. "PARIS" tries "paris", then "Paris"; in mixed case only the first letter
// changes, so "LaTeX" tries "laTeX".
bool Ibdawg::is_valid_case_variant(std::string_view word) const {
  if (!pystr::first_isupper(word)) return pystr::first_isdigit(word);
  if (utf8::count_chars(word) == 1) return lookup(case_map::lower(word));
  if (pystr::istitle(word)) return lookup(case_map::lower(word));
  if (pystr::isupper(word)) return lookup(case_map::lower(word)) || lookup(case_map::title_first_lower_rest(word));
  return lookup(case_map::lower_first(word));
}

bool Ibdawg::is_valid(std::string_view word) const {
  // The empty word counts as valid, so the empty part left by a leading, trailing or doubled
  // hyphen does not make is_valid_token refuse a compound.
  if (word.empty() || lookup(word)) return true;
  return utf8::is_valid(word) && is_valid_case_variant(word);
}

bool Ibdawg::is_valid_token(std::string_view token) const {
  if (!utf8::is_valid(token)) return false;
  const std::string w = str_transform::spelling_normalization(token);
  if (is_valid(w)) return true;
  // A hyphenated token is settled in this block and never reaches the "." and "·" tests below.
  // Five hyphens or more are accepted without looking at the parts; "porte-clé" tests "porte",
  // then "clé", and ends there as no hyphen is left.
  if (w.find('-') != std::string::npos) {
    std::size_t hyphens = 0;
    for (char ch : w) hyphens += ch == '-';
    if (hyphens > 4) return true;
    std::string_view rest = w;
    for (;;) {
      const std::size_t cut = rest.find('-');
      if (!is_valid(rest.substr(0, cut))) return false;
      if (cut == std::string_view::npos) return true;
      rest.remove_prefix(cut + 1);
    }
  }
  if (w.find('.') != std::string::npos) return true;
  return w.find(kMiddleDot) != std::string::npos;
}

// Without a stemming mode the arc's text is itself the lemma.
std::string Ibdawg::lemma_of(std::string_view word, std::string_view code) const {
  switch (stemming_) {
    case StemmingMode::Suffix: return str_transform::change_word_with_suffix_code(word, code);
    case StemmingMode::Affix: return str_transform::change_word_with_affix_code(word, code);
    case StemmingMode::None: break;
  }
  return std::string(code);
}

MorphList Ibdawg::morph_strict(std::string_view word) const {
  MorphList out;
  const WalkResult r = walk(word);
  if (!r.found || !is_final(r.address)) return out;
  // Checked at load: every arc of this node and of its tag nodes lies inside the items.
  for (std::size_t i = r.address;; i += 2) {
    const std::uint32_t arc = items_[i];
    const std::uint32_t value = arc & arc_mask_;
    // A final node may also carry character arcs towards longer words; they are skipped here.
    if (value > info_.n_char) {
      const std::string lemma = lemma_of(word, tables_.arc_value(value));
      // The stemming arc's target is a tag node, and each arc there gives one string with the same
      // lemma: two codes with 2 and 1 tags yield 3 strings.
      for (std::size_t t = items_[i + 1];; t += 2) {
        const std::uint32_t tag = items_[t];
        std::string m;
        const std::string_view text = tables_.arc_value(tag & arc_mask_);
        m.reserve(lemma.size() + text.size() + 2);
        m.append(">").append(lemma).append("/").append(text);
        out.push_back(std::move(m));
        if (tag & last_arc_mask_) break;
      }
    }
    if (arc & last_arc_mask_) break;
  }
  return out;
}

MorphList Ibdawg::get_morph(std::string_view word) const {
  if (word.empty() || !utf8::is_valid(word)) return {};
  const std::string w = str_transform::spelling_normalization(word);
  MorphList out = morph_strict(w);
  if (pystr::first_isupper(w)) {
    auto append = [&out](MorphList more) {
      out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    append(morph_strict(case_map::lower(w)));
    // For a single capital the capitalised variant is the word itself, already read above.
    if (pystr::isupper(w) && utf8::count_chars(w) > 1) append(morph_strict(case_map::title_first_lower_rest(w)));
  }
  return out;
}

}  // namespace elvarin::spell
