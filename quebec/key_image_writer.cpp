// Laying out the key image of a lexicon table.
#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "common/little_endian.h"
#include "quebec/key_image.h"
#include "quebec/key_image_layout.h"
#include "quebec/table_keys.h"
#include "quebec/text.h"

namespace elvarin::quebec {
namespace {

using layout::Fields;

// Texts written once each.
class Pool {
 public:
  // Returns the offset and byte length of the text in the pool; a repeated text gets the offset of
  // its first copy. Adding "ab", "c" and "ab" gives {0, 2}, {2, 1} and {0, 2}, with three bytes
  // stored.
  std::pair<std::uint32_t, std::uint32_t> add(std::string_view text) {
    const auto [it, added] = at_.try_emplace(std::string(text), static_cast<std::uint32_t>(bytes_.size()));
    if (added) bytes_.append(text);
    return {it->second, static_cast<std::uint32_t>(text.size())};
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::unordered_map<std::string, std::uint32_t> at_;
};

void put(std::string& out, std::uint32_t v) { append_le32(out, v); }

// The hash slots of `texts` (numbered in order), laid out as the reader probes them.
std::string hash_slots(const std::vector<std::string_view>& texts) {
  // Three texts get eight slots, the first power of two not below six. At least half the slots
  // stay empty, so the probing loop below ends. Without texts n is 0 and the mask n - 1 is never
  // used.
  const std::uint32_t n = layout::slot_count(static_cast<std::uint32_t>(texts.size()));
  std::vector<std::uint32_t> slots(n, 0);
  for (std::uint32_t i = 0; i < texts.size(); ++i) {
    std::uint32_t s = layout::text_hash(texts[i]) & (n - 1);
    while (slots[s] != 0) s = (s + 1) & (n - 1);
    slots[s] = i + 1;
  }
  std::string out;
  for (const std::uint32_t v : slots) put(out, v);
  return out;
}

struct PendingExpression {
  std::string first;
  std::vector<std::string> words;
  std::size_t table_key;  // in TableKeys::keys
};

}  // namespace

std::string KeyImage::write(std::string_view table) {
  const reading::TableKeys t = reading::read_keys(table);
  // Subtracts addresses, so it holds only for views that point into `table` itself, not for copied
  // text.
  const auto offset = [&](std::string_view view) { return static_cast<std::uint32_t>(view.data() - table.data()); };

  std::vector<std::uint32_t> sorted(t.keys.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::ranges::sort(sorted, [&](std::uint32_t a, std::uint32_t b) { return t.keys[a].key < t.keys[b].key; });
  // The inverse of `sorted`: when that is {2, 0, 1}, this becomes {1, 2, 0}.
  std::vector<std::uint32_t> number(t.keys.size());  // of each key of the table, in the image
  for (std::uint32_t i = 0; i < sorted.size(); ++i) number[sorted[i]] = i;

  // Expressions in table order, each list then stably sorted by number of words, most first.
  std::vector<PendingExpression> expressions;
  for (std::size_t k = 0; k < t.keys.size(); ++k) {
    // A written word without a space is not filed as an expression, even if split_key would cut
    // its key into several words.
    if (t.keys[k].word.find(' ') == std::string_view::npos) continue;
    std::vector<std::string> words = split_key(t.keys[k].key);
    if (words.size() < 2) continue;
    // Copied out before `words` is moved from below.
    std::string first = words.front();
    expressions.push_back({std::move(first), std::move(words), k});
  }
  // Brings equal first words next to each other, which the loop that writes the first-word records
  // relies on to give each a single range.
  std::ranges::stable_sort(expressions, [](const PendingExpression& a, const PendingExpression& b) {
    return a.first != b.first ? a.first < b.first : a.words.size() > b.words.size();
  });

  Pool pool;
  std::string keys, rows, firsts, exprs, words;
  std::uint32_t row_count = 0, first_count = 0, word_count = 0;
  std::vector<std::string_view> key_texts, first_texts;
  for (const std::uint32_t k : sorted) {
    const reading::KeyRows& key = t.keys[k];
    key_texts.push_back(key.key);
    const auto [at, size] = pool.add(key.key);
    // The six numbers follow the fields of KeyImage::Key in order, since the reader copies them
    // into it as bytes. row_count does not yet include this key's rows, so it is the index of the
    // first one: keys with 2 and 3 rows store 0 and 2.
    for (std::uint32_t v : {at, size, offset(key.word), static_cast<std::uint32_t>(key.word.size()), row_count,
                            static_cast<std::uint32_t>(key.rows.size())})
      put(keys, v);
    for (const std::string_view row : key.rows) {
      put(rows, offset(row));
      put(rows, static_cast<std::uint32_t>(row.size()));
      ++row_count;
    }
  }
  for (std::size_t i = 0; i < expressions.size(); ++i) {
    const PendingExpression& e = expressions[i];
    // Opens a group at the first expression of each new first word. First words a, a, b give the
    // ranges (0, 2) and (2, 1), as start and count.
    if (i == 0 || expressions[i - 1].first != e.first) {
      std::size_t end = i;
      while (end < expressions.size() && expressions[end].first == e.first) ++end;
      const auto [at, size] = pool.add(e.first);
      // The view stays valid until the slots are built because `expressions` no longer changes.
      first_texts.push_back(e.first);
      for (std::uint32_t v : {at, size, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(end - i)})
        put(firsts, v);
      ++first_count;
    }
    // The key goes in by its number in the image, not its place in the table; word_count is then
    // the index of this expression's first word.
    put(exprs, number[e.table_key]);
    put(exprs, word_count);
    put(exprs, static_cast<std::uint32_t>(e.words.size()));
    for (const std::string& w : e.words) {
      // The front word was pooled with its group above, so it costs no new pool bytes here.
      const auto [at, size] = pool.add(w);
      put(words, at);
      put(words, size);
      ++word_count;
    }
  }

  const std::string key_slots = hash_slots(key_texts), first_slots = hash_slots(first_texts);
  // Starts at zero, which is what leaves kReserved at 0.
  std::uint32_t f[layout::kFieldCount] = {};
  f[Fields::kVersion] = kVersion;
  f[Fields::kTableBytes] = static_cast<std::uint32_t>(table.size());
  f[Fields::kHeaderAt] = t.header.empty() ? 0 : offset(t.header);
  f[Fields::kHeaderSize] = static_cast<std::uint32_t>(t.header.size());
  f[Fields::kKeys] = static_cast<std::uint32_t>(sorted.size());
  f[Fields::kRows] = row_count;
  f[Fields::kFirstWords] = first_count;
  f[Fields::kExpressions] = static_cast<std::uint32_t>(expressions.size());
  f[Fields::kWords] = word_count;
  f[Fields::kPoolBytes] = static_cast<std::uint32_t>(pool.bytes().size());
  f[Fields::kKeySlots] = static_cast<std::uint32_t>(key_slots.size() / 4);
  f[Fields::kFirstWordSlots] = static_cast<std::uint32_t>(first_slots.size() / 4);
  f[Fields::kImageBytes] =
      static_cast<std::uint32_t>(layout::kHeaderBytes + keys.size() + rows.size() + firsts.size() + exprs.size() +
                                 words.size() + key_slots.size() + first_slots.size() + pool.bytes().size());
  // The header gives counts and no section offsets, so the appends below must keep the order of
  // the layout, and the size above must count each of them.
  std::string out(layout::kSignature);
  for (const std::uint32_t v : f) put(out, v);
  out += keys;
  out += rows;
  out += firsts;
  out += exprs;
  out += words;
  out += key_slots;
  out += first_slots;
  out += pool.bytes();
  return out;
}

}  // namespace elvarin::quebec
