// Sentence tokens: made from the lexicon's tokens, carried over after a rewrite of the
// sentence, rebuilt after the text processors of a graph.
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "grammar/parser.h"
#include "grammar/text.h"

namespace elvarin::grammar {
namespace {

// Replaces [start, end) of `w` by `text` fitted to its byte length; spans outside `w` or
// off its character boundaries are left alone.
void replace_span(std::string& w, std::size_t start, std::size_t end, std::string_view text) {
  if (start > end || end > w.size() || !text::is_boundary(w, start) || !text::is_boundary(w, end)) return;
  w.replace(start, end - start, engine::fit_bytes(text, end - start));
}

}  // namespace

std::vector<engine::TokenRef> Parser::tokenize(const lexicon::Lexicon& lexicon, std::string_view sentence) {
  std::vector<lexicon::RawToken> raws = lexicon.tokenize(sentence, true);
  std::vector<engine::TokenRef> out;
  out.reserve(raws.size());
  for (lexicon::RawToken& raw : raws) {
    auto t = std::make_shared<engine::Token>();
    t->value = engine::make_shared_str(raw.value);
    t->kind = raw.kind;
    t->index = raw.index;
    t->start = raw.start;
    t->end = raw.end;
    t->morph = std::move(raw.morph);
    out.push_back(std::move(t));
  }
  return out;
}

void Parser::rebuild_token_pos() {
  token_pos.clear();
  token_pos.reserve(tokens.size());
  for (const engine::TokenRef& t : tokens) {
    if (t->kind != "INFO") token_pos.insert_or_assign(t->start, t);
  }
}

void Parser::update(std::vector<engine::TokenRef> fresh) {
  // The old tokens by their place in the sentence as cut; of two at one place the one
  // that came first in the sentence stays.
  std::vector<std::pair<std::size_t, engine::TokenRef>> by_start(token_pos.begin(), token_pos.end());
  std::sort(by_start.begin(), by_start.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::unordered_map<std::size_t, engine::TokenRef> old;
  for (auto& [p, t] : by_start) old.try_emplace(map_pos(token_sentence_map, p), std::move(t));

  for (const engine::TokenRef& t : fresh) {
    const auto it = old.find(map_pos(sentence_map, t->start));
    if (it == old.end()) continue;
    const engine::Token& before = *it->second;
    if (before.morph) t->morph = before.morph;
    if (!before.tags.empty()) t->tags = before.tags;
  }
  tokens = std::move(fresh);
  rebuild_token_pos();
  token_sentence_map = sentence_map;
}

void Parser::rebuild_tokens() {
  std::string w = *sentence;
  std::vector<engine::TokenRef> kept;
  kept.reserve(tokens.size());
  engine::Token* target = nullptr;  // the token that tokens up to `limit` merge into
  std::size_t limit = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const engine::TokenRef& t = tokens[i];
    bool append = true;
    if (t->kind != "INFO") {
      const bool merging = limit != 0 && i <= limit && target != nullptr;
      if (merging) {
        const std::size_t gap = t->start > target->end ? t->start - target->end : 0;
        target->value = engine::make_shared_str(*target->value + std::string(gap, ' ') + *t->value);
        target->end = t->end;
        if (i == limit && target->merge_text) {
          target->value = engine::make_shared_str(*target->merge_text);
          replace_span(w, target->start, t->end, *target->merge_text);
        }
      }
      if (t->merge_until) {
        if (i > limit) target = t.get();
        limit = std::max(limit, *t->merge_until);
        t->merge_until.reset();
        append = !merging;
      } else if (t->to_remove) {
        replace_span(w, t->start, t->end, "");
        append = false;
      } else {
        append = !merging;
      }
    }
    if (!append) continue;
    kept.push_back(t);
    if (auto v = std::exchange(t->new_value, std::nullopt)) {
      replace_span(w, t->start, t->end, *v);
      t->value = engine::make_shared_str(*v);
    }
  }
  sentence = engine::make_shared_str(w);
  tokens = std::move(kept);
}

}  // namespace elvarin::grammar
