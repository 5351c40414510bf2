#include "grammar/cut_tokens.h"

#include <algorithm>
#include <memory>

namespace elvarin::grammar {

namespace {

// A marker token as the lexicon makes it: its value is its one reading.
engine::TokenRef marker(std::string_view value, std::size_t index, std::size_t at) {
  auto t = std::make_shared<engine::Token>();
  t->value = engine::make_shared_str(value);
  t->kind = "INFO";
  t->index = index;
  t->start = at;
  t->end = at;
  t->morph = std::make_shared<const lexicon::MorphList>(1, std::string(value));
  return t;
}

}  // namespace

std::optional<std::vector<engine::TokenRef>> tokens_from_cut(const CutText& cut, std::size_t at,
                                                             std::string_view sentence) {
  const std::size_t end = at + sentence.size();
  if (at > cut.text.size() || sentence.size() > cut.text.size() - at ||
      cut.text.substr(at, sentence.size()) != sentence)
    return std::nullopt;
  const auto first =
      std::partition_point(cut.tokens.begin(), cut.tokens.end(), [&](const TextToken& t) { return t.end <= at; });
  auto last = first;
  for (; last != cut.tokens.end() && last->start < end; ++last) {
    if (last->start < at || last->end > end) return std::nullopt;  // across an end of the sentence
  }
  // A last token that ends the sentence must not have read a word character after it.
  if (last != first && (last - 1)->end == end && end < cut.text.size() && cut.text[end] != ' ') return std::nullopt;

  std::vector<engine::TokenRef> out;
  out.reserve(static_cast<std::size_t>(last - first) + 2);
  out.push_back(marker("<start>", 0, 0));
  std::size_t index = 0;
  for (auto it = first; it != last; ++it) {
    auto t = std::make_shared<engine::Token>();
    t->value = engine::make_shared_str(it->value);
    t->kind = it->kind;
    t->index = ++index;
    t->start = it->start - at;
    t->end = it->end - at;
    out.push_back(std::move(t));
  }
  out.push_back(marker("<end>", index + 1, sentence.size()));
  return out;
}

}  // namespace elvarin::grammar
