#include "spell/tokenizer.h"

#include <fmt/format.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "common/ascii.h"
#include "common/fatal.h"
#include "common/utf8.h"
#include "common/pystr.h"
#include "common/word_chars.h"
#include "spell/word_classes.h"

namespace elvarin::spell::tokenizer {
namespace {

// The compiled program and the lazy DFA cache may each grow to 256 MiB: the patterns hold the
// whole word class, several times for links.
constexpr std::int64_t kLinearMaxMem = std::int64_t{256} << 20;

// ---------------------------------------------------------------------------------------
// Pattern texts.

std::string cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

std::vector<PatternEntry> pattern_list(bool french) {
  const std::string_view w = word_classes::word_class();
  const std::string_view d = word_classes::digit_class();
  const std::string_view letters = word_classes::word_letters_class();
  std::vector<PatternEntry> list;
  auto add = [&list](TokenKind kind, std::string text, bool word_end = false) {
    list.push_back({kind, std::move(text), word_end});
  };
  add(TokenKind::FolderUnix,
      cat({"/(?i:bin|boot|dev|etc|home|lib|mnt|opt|root|sbin|tmp|usr|var|Bureau|Documents|Images|Musique|Public|"
           "Téléchargements|Vidéos)(?:/[",
           w, ".()\\-]+)*"}));
  add(TokenKind::FolderWin,
      cat({"(?i:[a-z]):\\\\(?:(?i:Program Files)(?: [(](?i:x)86[)]|)|[", w, ".()]+)(?:\\\\[", w, ".()\\-]+)*"}));
  add(TokenKind::Punc, "[\\]\\[,.;:!?…«»“”‘’\"(){}·–—¿¡]");
  add(TokenKind::WordAcronym, "(?i:[A-Z])[.](?i:[A-Z])[.](?:(?i:[A-Z])[.])*");
  add(TokenKind::Link, cat({"(?:(?i:https?)://|(?i:www)[.]|[", w, "]+[@.][", w, "][", w, "]+[@.])[", w, "][", w,
                            "./?&!%=+*\"'@$#\\-]+"}));
  add(TokenKind::Hashtag, cat({"[#@][", w, "\\-]+"}));
  add(TokenKind::Html, cat({"<[", w, "]+.*?>|</[", w, "]+ *>"}));
  add(TokenKind::PseudoHtml, cat({"\\[/?[", w, "]+\\]"}));
  if (french) {
    add(TokenKind::WordElided, "(?i:l|d|n|m|t|s|j|c|ç|lorsqu|puisqu|jusqu|quoiqu|qu|presqu|quelqu)['’ʼ‘‛´`′‵՚ꞌꞋ]");
    add(TokenKind::WordOrdinal,
        cat({"[", d, "]+(?i:i?ers?|res?|è[rm]es?|i[èe][mr]es?|de?s?|nde?s?|ès?|es?|ᵉʳˢ?|ʳᵉˢ?|ᵈᵉ?ˢ?|ⁿᵈᵉ?ˢ?|ᵉˢ?)"}),
        true);
  }
  add(TokenKind::Hour, cat({"[", d, "][", d, "]?(?i:[h:])[", d, "][", d, "](?:(?i:[m:])[", d, "][", d, "](?i:s)?|)"}),
      true);
  if (french) {
    add(TokenKind::Num, cat({"[", d, "]+(?:[.,][", d, "]+|)"}));
    add(TokenKind::Sign, "[&%‰€$+±=*/<>⩾⩽#|×¥£¢฿§¬÷@\\-]");
  } else {
    add(TokenKind::Num, cat({"[", d, "]+(?:[.,][", d, "]+)"}));
    add(TokenKind::Sign, "[&%‰€$+±=*/<>⩾⩽#|×¥£§¢฿¬÷@\\-]");
  }
  // The word letters are written as one class: neither engine has class intersection.
  add(TokenKind::Word, cat({"[", letters, "]+(?:[’'`\\-][", letters, "]+)*"}));
  add(TokenKind::Underscore, "_+");
  add(TokenKind::Symbol,
      "[\\x{2600}-\\x{26ff}\\x{2700}-\\x{27bf}\\x{1f650}-\\x{1f67f}\\x{1f700}-\\x{1f77f}\\x{1f780}-\\x{1f7ff}"
      "\\x{1f800}-\\x{1f8ff}]");
  add(TokenKind::Emoji, "[\\x{1f300}-\\x{1f5ff}\\x{1f600}-\\x{1f64f}\\x{1f680}-\\x{1f6ff}\\x{1f900}-\\x{1f9ff}]+");
  add(TokenKind::Other, cat({"[^", word_classes::kSpaceClass, "]"}));
  return list;
}

// ---------------------------------------------------------------------------------------
// Character tests of the direct recognizers and of the first-character tests.

// The 25 punctuation characters, and the 26 signs (the same in both lists).
constexpr std::u32string_view kPunc = U"][,.;:!?…«»“”‘’\"(){}·–—¿¡";
constexpr std::u32string_view kSigns = U"&%‰€$+±=*/<>⩾⩽#|×¥£¢฿§¬÷@-";

bool is_punc(char32_t c) { return kPunc.find(c) != std::u32string_view::npos; }
bool is_sign(char32_t c) { return kSigns.find(c) != std::u32string_view::npos; }

bool is_underscore(char32_t c) { return c == U'_'; }

bool is_symbol(char32_t c) {
  return (c >= 0x2600 && c <= 0x27BF) || (c >= 0x1F650 && c <= 0x1F67F) || (c >= 0x1F700 && c <= 0x1F8FF);
}

bool is_emoji(char32_t c) {
  return (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F680 && c <= 0x1F6FF) || (c >= 0x1F900 && c <= 0x1F9FF);
}

// A letter that "(?i:[a-z])" matches: ASCII, the Kelvin sign or the long s.
bool is_case_folded_ascii_letter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == 0x212A || c == 0x17F;
}

// The lower-case letters that can begin an elided word.
bool begins_elision(char32_t c) {
  const auto lower = c < 0x80 ? ascii::to_lower(c) : static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
  switch (lower) {
    case U'c':
    case U'd':
    case U'j':
    case U'l':
    case U'm':
    case U'n':
    case U'p':
    case U'q':
    case U's':
    case U't':
    case U'ç':
    case U'ſ': return true;
    default: return false;
  }
}

bool is_apostrophe(char32_t c) {
  switch (c) {
    case 0x27:
    case 0x2019:
    case 0x2BC:
    case 0x2018:
    case 0x201B:
    case 0xB4:
    case 0x60:
    case 0x2032:
    case 0x2035:
    case 0x55A:
    case 0xA78C:
    case 0xA78B: return true;
    default: return false;
  }
}

// Whether an entry of this kind can match text that begins with `c`.
bool may_start(TokenKind kind, char32_t c) {
  switch (kind) {
    case TokenKind::FolderUnix: return c == U'/';
    case TokenKind::FolderWin:
    case TokenKind::WordAcronym: return is_case_folded_ascii_letter(c);
    case TokenKind::Punc: return is_punc(c);
    case TokenKind::Link: return is_word_char(c);
    case TokenKind::Hashtag: return c == U'#' || c == U'@';
    case TokenKind::Html: return c == U'<';
    case TokenKind::PseudoHtml: return c == U'[';
    case TokenKind::WordElided: return begins_elision(c);
    case TokenKind::WordOrdinal:
    case TokenKind::Hour:
    case TokenKind::Num: return word_classes::is_digit(c);
    case TokenKind::Sign: return is_sign(c);
    case TokenKind::Word: return is_word_letter(c);
    case TokenKind::Underscore: return c == U'_';
    case TokenKind::Symbol: return is_symbol(c);
    case TokenKind::Emoji: return is_emoji(c);
    case TokenKind::Other: return true;
    case TokenKind::Info:
    case TokenKind::Tag:
    case TokenKind::HtmlEntity: return false;
  }
  return false;
}

bool is_link_tail(char32_t c) {
  return is_word_char(c) || std::u32string_view(U"./?&!%=+*\"'@$#-").find(c) != std::u32string_view::npos;
}

// ---------------------------------------------------------------------------------------
// Token values.

const icu::Normalizer2& nfc() {
  static const icu::Normalizer2& n = []() -> const icu::Normalizer2& {
    UErrorCode err = U_ZERO_ERROR;
    const icu::Normalizer2* p = icu::Normalizer2::getNFCInstance(err);
    if (U_FAILURE(err) || p == nullptr) {
      die_on_corrupt_data("données de normalisation Unicode d’ICU", u_errorName(err));
    }
    return *p;
  }();
  return n;
}

// A plain copy when the text is already in NFC, its composition otherwise.
std::string nfc_value(std::string_view text) {
  if (utf8::is_ascii(text)) return std::string(text);
  const icu::StringPiece piece(text.data(), static_cast<std::int32_t>(text.size()));
  UErrorCode err = U_ZERO_ERROR;
  if (nfc().isNormalizedUTF8(piece, err) && U_SUCCESS(err)) return std::string(text);
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<std::int32_t>(text.size()));
  err = U_ZERO_ERROR;
  nfc().normalizeUTF8(0, piece, sink, nullptr, err);
  return U_SUCCESS(err) ? out : std::string(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// One pass over a run of valid UTF-8. The first-character tests that could look far ahead
// (links, HTML tags) remember what they learnt, so that every byte is looked at a bounded
// number of times whatever the text.

struct Tokenizer::Slot {
  std::once_flag once;
  std::optional<regex::Regex> re;
};

class Tokenizer::Scan {
 public:
  Scan(const Tokenizer& tok, std::string_view text, std::uint64_t base, std::uint64_t& counter, std::vector<Token>& out)
      : tok_(tok), text_(text), base_(base), counter_(counter), out_(out) {}

  void run() {
    std::size_t pos = 0;
    for (;;) {
      pos = run_of<word_classes::is_space>(pos);
      if (pos >= text_.size()) return;
      const utf8::Decoded c = utf8::decode_valid(text_, pos);
      const auto& entries = tok_.patterns_;
      // Entries that may start with this character, in list order.
      std::uint32_t candidates = c.cp < 0x80 ? tok_.ascii_starts_[c.cp] : ~std::uint32_t{0};
      TokenKind kind = TokenKind::Other;
      std::size_t len = 0;
      for (; candidates != 0 && len == 0; candidates &= candidates - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(candidates));
        if (i >= entries.size()) break;
        if (c.cp >= 0x80 && !may_start(entries[i].kind, c.cp)) continue;
        len = match(i, pos, c);
        kind = entries[i].kind;
      }
      if (len == 0) {
        len = c.len;
        kind = TokenKind::Other;
      }
      out_.push_back(Token{nfc_value(text_.substr(pos, len)), ++counter_, base_ + pos, base_ + pos + len, kind});
      pos += len;
    }
  }

 private:
  char32_t at(std::size_t pos) const { return utf8::decode_valid(text_, pos).cp; }
  std::size_t next(std::size_t pos) const {
    return pos + utf8::sequence_length(static_cast<unsigned char>(text_[pos]));
  }
  bool char_is(std::size_t pos, char32_t c) const { return pos < text_.size() && at(pos) == c; }

  // End of the run of characters from `pos` that satisfy `pred`.
  template <bool (*pred)(char32_t)>
  std::size_t run_of(std::size_t pos) const {
    while (pos < text_.size()) {
      const auto b = static_cast<unsigned char>(text_[pos]);
      if (b < 0x80) {
        if (!pred(b)) break;
        ++pos;
        continue;
      }
      const utf8::Decoded c = utf8::decode_valid(text_, pos);
      if (!pred(c.cp)) break;
      pos += c.len;
    }
    return pos;
  }

  // Length of the match of entry `i` at `pos`, 0 for none. The entry may start with `c`
  // (may_start holds): what is left are the tests beyond the first character.
  std::size_t match(std::size_t i, std::size_t pos, utf8::Decoded c) {
    const std::size_t after = pos + c.len;
    switch (tok_.patterns_[i].kind) {
      case TokenKind::FolderWin: return char_is(after, U':') ? compiled(i, pos) : 0;
      case TokenKind::WordAcronym: return char_is(after, U'.') ? compiled(i, pos) : 0;
      case TokenKind::Link: return link_possible(pos) ? compiled(i, pos) : 0;
      case TokenKind::Html: return closing_bracket_on_line(pos) ? compiled(i, pos) : 0;
      case TokenKind::WordElided: return apostrophe_soon(after) ? compiled(i, pos) : 0;
      case TokenKind::FolderUnix:
      case TokenKind::Hashtag:
      case TokenKind::PseudoHtml:
      case TokenKind::WordOrdinal:
      case TokenKind::Hour: return compiled(i, pos);
      case TokenKind::Num: return number(pos);
      case TokenKind::Word: return word(pos);
      case TokenKind::Underscore: return run_of<is_underscore>(pos) - pos;
      case TokenKind::Emoji: return run_of<is_emoji>(pos) - pos;
      case TokenKind::Punc:
      case TokenKind::Sign:
      case TokenKind::Symbol:
      case TokenKind::Other: return c.len;
      case TokenKind::Info:
      case TokenKind::Tag:
      case TokenKind::HtmlEntity: return 0;
    }
    return 0;
  }

  std::size_t compiled(std::size_t i, std::size_t pos) const {
    return tok_.anchored(i).match_prefix(text_.substr(pos)).value_or(0);
  }

  // Digits, then "." or "," and digits; the first run alone only in French.
  std::size_t number(std::size_t pos) const {
    const std::size_t end = run_of<word_classes::is_digit>(pos);
    if (end == pos) return 0;
    if (end < text_.size() && (text_[end] == '.' || text_[end] == ',')) {
      const std::size_t decimals = run_of<word_classes::is_digit>(end + 1);
      if (decimals > end + 1) return decimals - pos;
    }
    return tok_.french_ ? end - pos : 0;
  }

  // Runs of word letters joined by one apostrophe, grave accent or hyphen.
  std::size_t word(std::size_t pos) const {
    std::size_t end = run_of<is_word_letter>(pos);
    if (end == pos) return 0;
    while (end < text_.size()) {
      const char32_t sep = at(end);
      if (sep != U'\'' && sep != U'-' && sep != U'`' && sep != U'’') break;
      const std::size_t part = next(end);
      const std::size_t part_end = run_of<is_word_letter>(part);
      if (part_end == part) break;
      end = part_end;
    }
    return end - pos;
  }

  // One of the twelve apostrophes among the six characters from `pos`.
  bool apostrophe_soon(std::size_t pos) const {
    for (int n = 0; n < 6 && pos < text_.size(); ++n) {
      const utf8::Decoded c = utf8::decode_valid(text_, pos);
      if (is_apostrophe(c.cp)) return true;
      pos += c.len;
    }
    return false;
  }

  // "http://", "https://" or "www." at `pos`, letters in any case ("s" also the long s).
  bool scheme_at(std::size_t pos) const {
    for (std::string_view lit : {std::string_view("http://"), std::string_view("https://"), std::string_view("www.")}) {
      std::size_t p = pos;
      bool ok = true;
      for (char want : lit) {
        if (p >= text_.size()) {
          ok = false;
          break;
        }
        const utf8::Decoded c = utf8::decode_valid(text_, p);
        const bool letter = want >= 'a' && want <= 'z';
        ok = c.cp == static_cast<char32_t>(want) || (letter && c.cp == static_cast<char32_t>(want - 32)) ||
             (want == 's' && c.cp == 0x17F);
        if (!ok) break;
        p += c.len;
      }
      if (ok) return true;
    }
    return false;
  }

  // Whether the link pattern can match at `pos`: a scheme, or the word run holding `pos`
  // followed by "@" or ".", a run of at least two word characters, "@" or ".", a word
  // character and one more address character. Every position of one word run shares the
  // answer, which is kept until the run ends.
  bool link_possible(std::size_t pos) {
    if (scheme_at(pos)) return true;
    if (pos < link_run_end_) return link_run_viable_;
    const std::size_t end = run_of<is_word_char>(pos);
    link_run_end_ = end;
    link_run_viable_ = false;
    if (!(char_is(end, U'@') || char_is(end, U'.'))) return false;
    const std::size_t second = end + 1;
    const std::size_t second_end = run_of<is_word_char>(second);
    std::size_t count = 0;
    for (std::size_t p = second; p < second_end && count < 2; p = next(p)) ++count;
    if (count < 2 || !(char_is(second_end, U'@') || char_is(second_end, U'.'))) return false;
    const std::size_t tail = second_end + 1;
    if (tail >= text_.size() || !is_word_char(at(tail))) return false;
    const std::size_t tail2 = next(tail);
    link_run_viable_ = tail2 < text_.size() && is_link_tail(at(tail2));
    return link_run_viable_;
  }

  // Whether a ">" comes after `pos` before the end of the line: an HTML tag cannot match
  // otherwise, and trying it would scan to the end of the line.
  bool closing_bracket_on_line(std::size_t pos) {
    if (next_gt_ != std::string_view::npos && next_gt_ <= pos) next_gt_ = text_.find('>', pos + 1);
    if (next_gt_ == std::string_view::npos) return false;
    if (next_nl_ != std::string_view::npos && next_nl_ <= pos) next_nl_ = text_.find('\n', pos + 1);
    return next_nl_ == std::string_view::npos || next_gt_ < next_nl_;
  }

  const Tokenizer& tok_;
  std::string_view text_;
  std::uint64_t base_;
  std::uint64_t& counter_;
  std::vector<Token>& out_;
  std::size_t link_run_end_ = 0;
  bool link_run_viable_ = false;
  std::size_t next_gt_ = 0;  // next ">" after the last test, npos for none; 0 before the first
  std::size_t next_nl_ = 0;
};

Tokenizer::Tokenizer(std::string_view lang_code)
    : french_(lang_code == "fr"),
      patterns_(pattern_list(french_)),
      compiled_(std::make_unique<Slot[]>(patterns_.size())) {
  for (char32_t c = 0; c < 0x80; ++c) {
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
      if (may_start(patterns_[i].kind, c)) ascii_starts_[c] |= std::uint32_t{1} << i;
    }
  }
}

Tokenizer::Tokenizer(Tokenizer&&) noexcept = default;
Tokenizer& Tokenizer::operator=(Tokenizer&&) noexcept = default;
Tokenizer::~Tokenizer() = default;

const regex::Regex& Tokenizer::anchored(std::size_t entry) const {
  if (entry >= patterns_.size()) std::abort();
  Slot& slot = compiled_[entry];
  std::call_once(slot.once, [&] {
    const PatternEntry& p = patterns_[entry];
    regex::Limits limits;
    limits.linear_max_mem = kLinearMaxMem;
    auto re = p.word_end ? regex::Regex::backtracking(
                               cat({"\\A(?:", p.text, ")(?![", word_classes::word_class(), "])"}), limits)
                         : regex::Regex::linear(cat({"\\A(?:", p.text, ")"}), limits);
    if (!re) {
      die_on_corrupt_data("motif du segmenteur", re.error());
    }
    slot.re.emplace(std::move(*re));
  });
  return *slot.re;
}

std::vector<Token> Tokenizer::gen_tokens(std::string_view text, bool with_markers) const {
  std::vector<Token> out;
  out.reserve(text.size() / 5 + 2);
  if (with_markers) out.push_back(Token{"<start>", 0, 0, 0, TokenKind::Info});
  std::uint64_t counter = 0;
  // Valid stretches are scanned one by one; each ill-formed byte is a token of its own.
  std::size_t start = 0;
  for (;;) {
    const std::string_view rest = text.substr(start);
    const auto bad = utf8::first_invalid(rest);
    const std::size_t stretch = bad ? *bad : rest.size();
    Scan(*this, rest.substr(0, stretch), start, counter, out).run();
    if (!bad) break;
    const std::size_t at = start + stretch;
    out.push_back(Token{utf8::encode(utf8::kReplacement), ++counter, at, at + 1, TokenKind::Other});
    start = at + 1;
  }
  if (with_markers) out.push_back(Token{"<end>", counter + 1, text.size(), text.size(), TokenKind::Info});
  return out;
}

}  // namespace elvarin::spell::tokenizer
