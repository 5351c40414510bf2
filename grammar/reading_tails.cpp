#include "grammar/reading_tails.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "common/fnv1a.h"
#include "common/no_destructor.h"

namespace elvarin::grammar::reading_tails {
namespace {

struct Tail {
  std::uint32_t hash;
  std::uint32_t number;
  std::string text;
};

// Open addressing, at most half full: a slot, once set, keeps its tail for the process (the
// tails are never freed: there are at most kCapacity of them). Look-ups take no lock; a tail
// seen first by two threads at once may cost a number twice, never get two.
constexpr std::size_t kSlots = 2 * std::size_t{kCapacity};
constinit std::array<std::atomic<const Tail*>, kSlots> slots{};
constinit std::atomic<std::uint32_t> next_number{0};

}  // namespace

std::uint32_t number_of(std::string_view reading) {
  const std::size_t colon = reading.find(':');
  if (colon == std::string_view::npos || reading.size() - colon > kLongest) return kNone;
  const std::string_view tail = reading.substr(colon);
  const std::uint32_t hash = fnv1a32(tail);
  std::unique_ptr<const Tail> made;
  for (std::size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
    const Tail* seen = slots[i].load(std::memory_order_acquire);
    while (seen == nullptr) {
      if (made == nullptr) {
        // Read first, so that the count stops near the capacity once every number is taken.
        if (next_number.load(std::memory_order_relaxed) >= kCapacity) return kNone;
        const std::uint32_t number = next_number.fetch_add(1, std::memory_order_relaxed);
        if (number >= kCapacity) return kNone;
        made.reset(new Tail{hash, number, std::string(tail)});
      }
      const Tail* mine = made.get();
      if (slots[i].compare_exchange_strong(seen, mine, std::memory_order_acq_rel, std::memory_order_acquire)) {
        return made.release()->number;
      }
    }
    if (seen->hash == hash && seen->text == tail) return seen->number;
  }
}

TailAnswers* answers_of_part(std::string_view part) {
  if (!part.starts_with(':')) return nullptr;
  // Few parts (the rule graphs' morphology substrings), asked when a node is decoded.
  static std::mutex lock;
  static NoDestructor<std::unordered_map<std::string, std::unique_ptr<TailAnswers>>> answers;
  const std::lock_guard held(lock);
  std::unique_ptr<TailAnswers>& made = (*answers)[std::string(part)];
  if (made == nullptr) made = std::make_unique<TailAnswers>();
  return made.get();
}

std::span<const std::uint32_t> ListTails::of(const lexicon::Morphs& list) {
  if (list_ != list) {
    numbers_.clear();
    if (list) {
      numbers_.reserve(list->size());
      for (const std::string& reading : *list) numbers_.push_back(number_of(reading));
    }
    list_ = list;
  }
  return numbers_;
}

bool every_match_starts_at_colon(std::string_view source) {
  if (source.empty() || source[0] != ':') return false;
  if (source.size() > 1 && (source[1] == '?' || source[1] == '*' || source[1] == '+' || source[1] == '{')) return false;
  int depth = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    switch (source[i]) {
      case '\\':
        // The escaped byte is literal; a quoted run could hide a "|".
        if (++i < source.size() && source[i] == 'Q') return false;
        break;
      case '[':
        // A class: a "]" first (after a "^") is one of its characters.
        ++i;
        if (i < source.size() && source[i] == '^') ++i;
        if (i < source.size() && source[i] == ']') ++i;
        for (; i < source.size() && source[i] != ']'; ++i) {
          if (source[i] == '\\') ++i;
        }
        break;
      case '(':
        // Only plain, non-capturing and look-ahead groups: look-behind reads before the
        // colon, and inline flags (extended mode's comments) would change how this reads on.
        if (i + 1 < source.size() && source[i + 1] == '?' &&
            !(i + 2 < source.size() && (source[i + 2] == ':' || source[i + 2] == '=' || source[i + 2] == '!')))
          return false;
        ++depth;
        break;
      case ')': --depth; break;
      case '|':
        if (depth <= 0) return false;
        break;
      default: break;
    }
  }
  return true;
}

}  // namespace elvarin::grammar::reading_tails
