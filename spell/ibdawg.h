// A word-graph dictionary: a minimised automaton of every accepted word form, each final
// node leading on to the stemming codes of its lemmas and their tag texts.
//
// Built once from an ELDAWG image (from_eldawg), checked whole at load so that no walk can
// leave the item array (the images compiled into the program are checked by the tests
// instead), then immutable and shared by reference counting. Every read below
// may run on any number of threads at once. Word arguments are UTF-8; invalid UTF-8 is
// simply not found.
//
// Image: "ELDAWG1\n", u32 header length L, L bytes of JSON header, u32 item count N, then N
// little-endian items of nItemBytes bytes. Items are arc pairs (arc word, target address);
// a node is the run of pairs from its address up to the arc word with the last-arc bit;
// the root is at address 0. Arc values 1..nChar are characters; higher values index
// lArcVal: stemming codes on final nodes, whose targets are tag nodes of tag-text arcs.
#ifndef ELVARIN_SPELL_IBDAWG_H_
#define ELVARIN_SPELL_IBDAWG_H_

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/search_work.h"
#include "spell/char_map.h"
#include "spell/eldawg_tables.h"

namespace elvarin::spell {

enum class StemmingMode : std::uint8_t { None, Suffix, Affix };

// Descriptive header values, named after their header keys.
struct DicInfo {
  std::string s_header, s_lang_code, s_lang_name, s_dic_name, s_description, s_file_name, s_date;
  std::string c_stemming;
  std::uint64_t n_entry = 0, n_aff = 0, n_tag = 0, n_node = 0, n_arc = 0, n_arc_val = 0;
  std::uint32_t n_char = 0, n_bytes_arc = 0, n_bytes_node_address = 0;
};

// The members of an image's header that the graph reads (ibdawg_load.cpp).
struct EldawgHeader;

// A load failure, with its French text.
class DicError {
 public:
  explicit DicError(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }
  // DicError("fichier tronqué")
  std::string debug() const;
  bool operator==(const DicError&) const = default;

 private:
  std::string text_;
};

// Where a walk got to: the node reached, or the node where the next character failed.
struct WalkResult {
  bool found;
  std::uint32_t address;
};

// Morphology strings ">lemma/:tags/code", in the order the graph yields them.
using MorphList = std::vector<std::string>;

class Ibdawg {
  struct Key {
    explicit Key() = default;
  };

 public:
  // Whether the graph's items are checked at load: always for an image read from outside;
  // an image this build compiled in is checked by the tests and loads without the walk, its
  // items read in place when laid out as the graph reads them (32-bit little-endian numbers
  // from a multiple of four bytes, as the builder writes them).
  enum class Items : std::uint8_t { Checked, CompiledIn };

  // Decodes and checks an image. With Items::Checked the bytes need not outlive the result;
  // with Items::CompiledIn they must (the program's own images live as long as it).
  static std::expected<std::shared_ptr<const Ibdawg>, DicError> from_eldawg(std::span<const unsigned char> image,
                                                                            Items items = Items::Checked);

  explicit Ibdawg(Key);

  // --- Graph data (also read by graph searches) ---
  const DicInfo& info() const { return info_; }
  // Arc value i (below arc_value_count()): a character, a stemming code or a tag text.
  std::string_view arc_value(std::uint32_t i) const { return tables_.arc_value(i); }
  std::uint32_t arc_value_count() const { return tables_.arc_value_count(); }
  const CharMap& char_map() const { return char_map_; }
  // The character of each code 1..nChar (entry 0 unused).
  const std::vector<char32_t>& chars_by_code() const { return chars_by_code_; }
  std::span<const std::uint32_t> items() const { return items_; }
  bool has_two_gram(char32_t a, char32_t b) const { return tables_.holds_two_gram(eldawg_tables::two_gram_key(a, b)); }
  std::size_t two_gram_count() const { return tables_.two_gram_count(); }
  std::uint32_t arc_mask() const { return arc_mask_; }
  std::uint32_t final_mask() const { return final_mask_; }
  std::uint32_t last_arc_mask() const { return last_arc_mask_; }
  bool is_french() const { return is_french_; }
  StemmingMode stemming() const { return stemming_; }
  // Whether the node at `address` (a node of this graph) ends a word form.
  bool is_final(std::uint32_t address) const { return (items_[address] & final_mask_) != 0; }

  // --- Look-up ---
  WalkResult walk(std::string_view word) const;
  // The node reached from `node` by the character arc of `c`, if it has one.
  std::optional<std::uint32_t> child(std::uint32_t node, char32_t c) const;
  // The exact form is a word of the graph.
  bool lookup(std::string_view word) const;
  // Correctly spelled, allowing for capitalisation ("Maison", "MAISON"); digits lead to yes.
  bool is_valid(std::string_view word) const;
  // is_valid after normalisation, also accepting compounds of valid parts and tokens
  // holding "." or "·".
  bool is_valid_token(std::string_view token) const;

  // --- Morphologies ---
  // Of exactly this form: no normalisation, no case variants.
  MorphList morph_strict(std::string_view word) const;
  // Of the normalised word, then of its lower-case and capitalised variants; duplicates kept.
  MorphList get_morph(std::string_view word) const;

  // --- Suggestions (spell/suggest.cpp) ---
  // The longest stem (the word without an elided prefix and a pronoun suffix) that suggest()
  // searches, in characters: past the longest word of the lexicons (38) and nearly two of
  // them, nothing close is found, and the scoring would grow with the length. A longer one
  // gets no suggestion.
  static constexpr std::size_t kMaxSearchedStemChars = 64;
  // The words of the graph closest to `word`, best first, at most `limit`, in the case of
  // the input; an elided prefix and a pronoun suffix of a French word come back around
  // each. `split_numbers`: a unit with a trailing exponent ("m2") is offered as "m²".
  // Never fails; the work is bounded whatever the input. Each thread keeps its last few
  // searches and answers the same word again from them when the walk would be the same.
  std::vector<std::string> suggest(std::string_view word, std::size_t limit, bool split_numbers) const;
  // Endings of one to three characters that complete a word from `node`, each after
  // `prefix`; longer ones only while no shorter one is found.
  std::vector<std::string> get_tails(std::uint32_t node, std::string_view prefix, unsigned depth) const;
  // Whether suggest(word, …) may give a suggestion one edit (one deletion, insertion or
  // substitution of a character, compared as written) away from `word`: false proves that
  // none is, at a small share of the search's cost (spell/one_edit.cpp). `work`, when given,
  // is added the bytes of the word read again at its split points into two words.
  bool may_suggest_one_edit_from(std::string_view word, SearchWork* work = nullptr) const;
  // Whether the graph holds a word one edit away from `word`, as written.
  bool has_word_one_edit_from(std::string_view word) const;
  // "m2" → ("m", "2"): letters then ASCII digits only, at least one of each.
  static std::optional<std::pair<std::string, std::string>> split_trailing_numbers(std::string_view word);

 private:
  // get_tails' walk: appends to `tails` each ending after `path` not yet there since
  // `tails`' size on entry; `path` is the walk's buffer, as it was on return.
  void collect_tails(std::uint32_t node, std::string& path, unsigned depth, std::vector<std::string>& tails) const;
  // Builds from the header's members, the items (`in_place` when the image's own are read,
  // else `widened`, the image's items widened to 32 bits) and the image's tables (none: the
  // header's lists).
  static std::expected<std::shared_ptr<const Ibdawg>, DicError> build(EldawgHeader&& header,
                                                                      std::vector<std::uint32_t> widened,
                                                                      std::span<const std::uint32_t> in_place,
                                                                      std::span<const unsigned char> tables,
                                                                      Items check);

  std::uint32_t char_code(char32_t c) const;
  bool is_valid_case_variant(std::string_view word) const;
  std::string lemma_of(std::string_view word, std::string_view code) const;

  DicInfo info_;
  std::vector<unsigned char> owned_tables_;  // the tables when the image's are not read in place
  eldawg_tables::View tables_;               // the arc values and two-grams
  CharMap char_map_;
  std::vector<char32_t> chars_by_code_;
  std::vector<std::uint32_t> widened_items_;  // empty when the items are read in place
  std::span<const std::uint32_t> items_;      // widened_items_ or the image's
  std::uint32_t arc_mask_ = 0, final_mask_ = 0, last_arc_mask_ = 0;
  bool is_french_ = false;
  StemmingMode stemming_ = StemmingMode::None;
  // Distinct for every graph built in the process (never reused, unlike an address): the
  // key of the searches a thread remembers.
  std::uint64_t serial_;
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_IBDAWG_H_
