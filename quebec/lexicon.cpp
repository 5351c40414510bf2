/*
 * Serves lexicon entries and expressions from a table and its key image, either compiled in or
 * built by parse(). A look-up normalises the word, finds its key number in the image, and entry()
 * turns that key's rows into a QcEntry the first time it is wanted. The finished entry is
 * published in an atomic slot, one per key, which the threads share and the destructor frees. The
 * key view points into the table and the image, so both must live as long as the lexicon.
 */
#include "quebec/lexicon.h"

#include <memory>
#include <utility>

#include "common/embed.h"
#include "common/fatal.h"
#include "quebec/reading.h"
#include "quebec/text.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_quebec_lexique);
ELVARIN_DECLARE_EMBEDDED(elvarin_quebec_lexique_keys);
ELVARIN_DECLARE_EMBEDDED(elvarin_quebec_contextes);

namespace elvarin::quebec {

// Members are initialised in the order the class declares them, so `required_` and `entries_` can
// read `patterns_` and `keys_`. The slots of `entries_` start null, meaning not yet read.
QuebecLexicon::QuebecLexicon(std::unique_ptr<const std::string> table, std::unique_ptr<const std::string> image,
                             KeyImage keys, std::vector<ContextPattern> patterns)
    : table_(std::move(table)),
      image_(std::move(image)),
      keys_(keys),
      patterns_(std::move(patterns)),
      required_([this] {
        std::vector<std::string> required;
        required.reserve(patterns_.size());
        for (const ContextPattern& p : patterns_) required.push_back(p.required);
        return LiteralIndex(std::move(required));
      }()),
      entries_(std::make_unique<std::atomic<const QcEntry*>[]>(keys_.key_count())) {}

QuebecLexicon& QuebecLexicon::operator=(QuebecLexicon&& other) noexcept {
  // The slots own their entries through raw pointers, which replacing the array would not delete.
  // `gone` takes the old state and its destructor deletes them on return.
  QuebecLexicon gone(std::move(*this));
  table_ = std::move(other.table_);
  image_ = std::move(other.image_);
  keys_ = other.keys_;
  patterns_ = std::move(other.patterns_);
  required_ = std::move(other.required_);
  entries_ = std::move(other.entries_);
  return *this;
}

QuebecLexicon::~QuebecLexicon() {
  // A move copies `keys_`, so its key count remains and only the null array tells that there is
  // nothing to free.
  if (!entries_) return;  // moved from
  for (std::uint32_t k = 0; k < keys_.key_count(); ++k) delete entries_[k].load(std::memory_order_acquire);
}

const QuebecLexicon& QuebecLexicon::embedded() {
  // Leaked on purpose: detached threads may still read it at exit.
  static const QuebecLexicon* lexicon = [] {
    const std::string_view table = as_text(ELVARIN_EMBEDDED(elvarin_quebec_lexique));
    auto keys = KeyImage::open(ELVARIN_EMBEDDED(elvarin_quebec_lexique_keys), table, KeyImage::Checks::Layout);
    if (!keys) die_on_corrupt_data("lexique régional embarqué", keys.error());
    return new QuebecLexicon(nullptr, nullptr, *keys,
                             reading::read_patterns(as_text(ELVARIN_EMBEDDED(elvarin_quebec_contextes))));
  }();
  return *lexicon;
}

QuebecLexicon QuebecLexicon::parse(std::string_view lexicon_text, std::string_view context_text) {
  // The keys view the table and its image, which the lexicon keeps.
  auto table = std::make_unique<const std::string>(lexicon_text);
  auto image = std::make_unique<const std::string>(KeyImage::write(*table));
  auto keys = KeyImage::open(std::span(reinterpret_cast<const unsigned char*>(image->data()), image->size()), *table);
  if (!keys) die_on_corrupt_data("index du lexique régional construit", keys.error());  // a fault of the writer
  return QuebecLexicon(std::move(table), std::move(image), *keys, reading::read_patterns(context_text));
}

const QcEntry& QuebecLexicon::entry(std::uint32_t k) const {
  std::atomic<const QcEntry*>& slot = entries_[k];
  if (const QcEntry* e = slot.load(std::memory_order_acquire)) return *e;
  std::vector<std::string_view> rows(keys_.row_count(k));
  for (std::uint32_t r = 0; r < rows.size(); ++r) rows[r] = keys_.row(k, r);
  auto read = std::make_unique<const QcEntry>(reading::read_entry(keys_.header(), keys_.word(k), rows));
  const QcEntry* first = nullptr;
  // Release on success makes the whole entry visible to a thread that loads the pointer with
  // acquire. On failure `first` receives the pointer already published, and `read` frees the
  // duplicate. A filled slot is not replaced, so returned references last as long as the entries
  // do.
  if (slot.compare_exchange_strong(first, read.get(), std::memory_order_acq_rel, std::memory_order_acquire))
    return *read.release();
  return *first;  // another thread read it first
}

const QcEntry* QuebecLexicon::lookup(std::string_view word) const {
  const auto k = keys_.find(norm_key(word));
  return k ? &entry(*k) : nullptr;
}

std::vector<MultiWordExpression> QuebecLexicon::expressions(std::string_view first_word) const {
  std::vector<MultiWordExpression> out;
  // Unlike lookup(), this does not normalise its argument: the caller passes the first word in the
  // form split_key gives.
  const KeyImage::Range range = keys_.expressions(first_word);
  for (std::uint32_t i = range.first; i < range.first + range.count; ++i) {
    const KeyImage::Expression e = keys_.expression(i);
    MultiWordExpression& m = out.emplace_back();
    m.key = keys_.key(e.key);
    for (std::uint32_t j = 0; j < e.word_count; ++j) m.words.emplace_back(keys_.expression_word(e, j));
  }
  return out;
}

}  // namespace elvarin::quebec
