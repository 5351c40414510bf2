#include "desktop/editor/search.h"

#include "common/ascii.h"
#include "common/utf8.h"

#include <unicode/uniset.h>
#include <unicode/uset.h>

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace elvarin::desktop::editor {

namespace {

// Lead bytes found by memchr one after the other; more than these, a byte table is faster.
constexpr std::size_t kMemchrLeads = 4;

void add_lead(std::array<bool, 256>& table, char32_t c) {
  const std::string bytes = utf8::encode(c);
  table[static_cast<unsigned char>(bytes[0])] = true;
}

// The list itself when no one else holds it (its room is kept), else a new empty one.
std::vector<Range>& own(std::shared_ptr<std::vector<Range>>& list) {
  if (!list || list.use_count() > 1) list = std::make_shared<std::vector<Range>>();
  return *list;
}

}  // namespace

Finder::Finder(std::string_view search, bool case_sensitive) : search_(search), case_sensitive_(case_sensitive) {
  if (search_.empty()) return;
  if (case_sensitive_) {
    lead_[static_cast<unsigned char>(search_[0])] = true;
  } else {
    for (std::size_t pos = 0; pos < search_.size();) {
      const auto [cp, len] = utf8::decode_valid(search_, pos);
      folded_.push_back(text_util::simple_lower(cp));
      pos += len;
    }
    // Every character whose lower case is the first one lies in its case closure.
    icu::UnicodeSet variants(static_cast<UChar32>(folded_[0]), static_cast<UChar32>(folded_[0]));
    variants.closeOver(USET_CASE_INSENSITIVE);
    for (int32_t r = 0; r < variants.getRangeCount(); ++r)
      for (UChar32 c = variants.getRangeStart(r); c <= variants.getRangeEnd(r); ++c)
        if (text_util::simple_lower(static_cast<char32_t>(c)) == folded_[0]) add_lead(lead_, static_cast<char32_t>(c));
    add_lead(lead_, folded_[0]);
  }
  for (int b = 0; b < 256; ++b)
    if (lead_[b]) leads_.push_back(static_cast<unsigned char>(b));
  // One ASCII letter whose every variant is ASCII too ("r": r, R): each lead byte is a match.
  single_byte_ = search_.size() == 1 && leads_.size() <= 2 && leads_.back() < 0x80;
}

std::vector<Range> Finder::all_matches(std::string_view text) const {
  std::vector<Range> out;
  collect(text, out);
  return out;
}

std::size_t Finder::longest_match() const { return case_sensitive_ ? search_.size() : 4 * folded_.size(); }

bool Finder::collect(std::string_view text, std::vector<Range>& out, std::size_t from, std::size_t to) const {
  out.clear();
  if (search_.empty()) return false;
  to = std::min(to, text.size());
  from = std::min(from, to);
  bool overlapping = false;
  const auto try_at = [&](std::size_t at) {
    if (const std::size_t end = single_byte_ ? at + 1 : match_end(text, at)) {
      overlapping = overlapping || (!out.empty() && at < out.back().end);
      out.push_back({at, end});
    }
  };
  if (single_byte_) return collect_bytes(text, out, from, to);
  if (leads_.size() > kMemchrLeads) {
    for (std::size_t at = from; at < to; ++at)
      if (lead_[static_cast<unsigned char>(text[at])]) try_at(at);
    return overlapping;
  }
  // The next place of each lead byte, kept: each byte of the text is looked at once per lead.
  const char* begin = text.data();
  const std::size_t size = to;
  std::array<std::size_t, kMemchrLeads> next{};
  const auto find_from = [&](unsigned char lead, std::size_t at) {
    if (at >= size) return size;
    const void* hit = std::memchr(begin + at, lead, size - at);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - begin) : size;
  };
  for (std::size_t i = 0; i < leads_.size(); ++i) next[i] = find_from(leads_[i], from);
  for (;;) {
    std::size_t i = 0;
    for (std::size_t j = 1; j < leads_.size(); ++j)
      if (next[j] < next[i]) i = j;
    if (next[i] >= size) break;
    try_at(next[i]);
    next[i] = find_from(leads_[i], next[i] + 1);
  }
  return overlapping;
}

bool Finder::collect_bytes(std::string_view text, std::vector<Range>& out, std::size_t from, std::size_t to) const {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t at = from;
#if defined(__SSE2__)
  // 16 bytes compared at a time with both lead bytes (one when they are the same), the
  // matches read off a bit mask: far fewer steps than a call per match.
  const __m128i first = _mm_set1_epi8(static_cast<char>(leads_.front()));
  const __m128i last = _mm_set1_epi8(static_cast<char>(leads_.back()));
  for (; at + 16 <= to; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
    const __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(block, first), _mm_cmpeq_epi8(block, last));
    for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit)); mask != 0; mask &= mask - 1) {
      const std::size_t pos = at + static_cast<std::size_t>(std::countr_zero(mask));
      out.push_back({pos, pos + 1});
    }
  }
#endif
  for (; at < to; ++at)
    if (lead_[bytes[at]]) out.push_back({at, at + 1});
  return false;  // matches of one byte never overlap
}

std::size_t Finder::match_end(std::string_view text, std::size_t pos) const {
  if (pos >= text.size()) return 0;
  return match_end_after(text, pos, 0);
}

std::size_t Finder::match_end_after(std::string_view text, std::size_t at, std::size_t skip) const {
  if (search_.empty()) return 0;
  if (case_sensitive_) {
    const std::string_view rest = std::string_view(search_).substr(std::min(skip, search_.size()));
    return text.substr(at, rest.size()) == rest ? at + rest.size() : 0;
  }
  for (std::size_t i = std::min(skip, folded_.size()); i < folded_.size(); ++i) {
    if (at >= text.size()) return 0;
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {  // most characters: no decoding
      if (ascii::to_lower(char32_t{c}) != folded_[i]) return 0;
      ++at;
      continue;
    }
    const auto [cp, len] = utf8::decode_valid(text, at);
    if (text_util::simple_lower(cp) != folded_[i]) return 0;
    at += len;
  }
  return at;
}

const std::vector<Range>& Search::update(std::string_view text, std::uint64_t revision, std::string_view search,
                                         bool case_sensitive) {
  if (valid_ && revision == revision_ && case_sensitive == case_sensitive_ && search == search_) return matches();
  const Finder finder(search, case_sensitive);
  const bool narrowing = valid_ && revision == revision_ && case_sensitive == case_sensitive_ && !search_.empty() &&
                         search.starts_with(search_);
  if (narrowing) {
    const std::size_t skip = case_sensitive
                                 ? search_.size()
                                 : static_cast<std::size_t>(std::count_if(search_.begin(), search_.end(), [](char c) {
                                     return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                                   }));
    narrow(text, finder, skip);
  } else {
    overlapping_ = finder.collect(text, own(all_));
  }
  pick_leftmost();
  longest_ = finder.longest_match();
  search_ = std::string(search);
  revision_ = revision;
  case_sensitive_ = case_sensitive;
  valid_ = true;
  return matches();
}

const std::vector<Range>& Search::matches() const {
  static const std::vector<Range> none;
  const List& list = overlapping_ ? matches_ : all_;
  return list ? *list : none;
}

void Search::narrow(std::string_view text, const Finder& finder, std::size_t skip) {
  // A match of the longer text starts where the shorter one matched, and goes on where it
  // ended. Kept in place when no one else holds the list, else copied into a new one.
  const bool in_place = all_.use_count() == 1;
  const List source = all_;
  const std::vector<Range>& from = *source;
  std::vector<Range>& out = in_place ? *all_ : *(all_ = std::make_shared<std::vector<Range>>());
  std::size_t kept = 0;
  Range last{};
  overlapping_ = false;
  for (std::size_t i = 0; i < from.size(); ++i) {
    const Range m = from[i];
    const std::size_t end = finder.match_end_after(text, m.end, skip);
    if (end == 0) continue;
    overlapping_ = overlapping_ || (kept > 0 && m.start < last.end);
    last = {m.start, end};
    if (in_place) {
      out[kept] = last;
    } else {
      out.push_back(last);
    }
    ++kept;
  }
  out.resize(kept);
}

void Search::pick_leftmost() {
  if (overlapping_) {
    matches_ = std::make_shared<std::vector<Range>>(text_util::leftmost(*all_));
  } else {
    matches_.reset();
  }
}

void Search::edited(std::string_view text, std::uint64_t revision, std::size_t start, std::size_t old_end,
                    std::size_t inserted) {
  if (!valid_ || revision != revision_ + 1) {  // not the next revision: another change came between
    valid_ = false;
    return;
  }
  const Finder finder(search_, case_sensitive_);
  // A match that starts this far before the edit, or after it, never held its bytes.
  const std::size_t reach = finder.longest_match();
  if (all_.use_count() > 1) all_ = std::make_shared<std::vector<Range>>(*all_);  // the held one stays
  std::vector<Range>& all = *all_;
  const std::size_t lo = start > reach ? start - reach : 0;
  const auto by_start = [](const Range& m, std::size_t at) { return m.start < at; };
  const auto first = std::lower_bound(all.begin(), all.end(), lo, by_start);
  const auto last = std::lower_bound(first, all.end(), old_end + reach, by_start);
  std::vector<Range> fresh;
  finder.collect(text, fresh, lo, start + inserted + reach);
  // What comes after the new ones: the old matches past the edit, moved.
  std::vector<Range> after;
  after.reserve(static_cast<std::size_t>(all.end() - last));
  for (auto it = last; it != all.end(); ++it)
    after.push_back({it->start - old_end + start + inserted, it->end - old_end + start + inserted});
  all.erase(first, all.end());
  all.insert(all.end(), fresh.begin(), fresh.end());
  all.insert(all.end(), after.begin(), after.end());
  overlapping_ = false;
  for (std::size_t i = 1; i < all.size() && !overlapping_; ++i) overlapping_ = all[i].start < all[i - 1].end;
  pick_leftmost();
  revision_ = revision;
}

void Search::clear() {
  valid_ = false;
  overlapping_ = false;
  search_.clear();
  // The list's room is kept for the next search, unless someone still holds the list.
  if (all_.use_count() == 1) {
    all_->clear();
  } else {
    all_.reset();
  }
  matches_.reset();
}

}  // namespace elvarin::desktop::editor
