#include "common/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <re2/re2.h>

#include <variant>

namespace elvarin::regex {
namespace {

constexpr std::string_view kWordClass = "\\p{L}\\p{N}_";
constexpr std::string_view kDigitClass = "\\p{Nd}";
// The White_Space property.
constexpr std::string_view kSpaceClass =
    "\\t-\\r \\x{85}\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}";

struct Pcre2CodeDeleter {
  void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};

// Per-thread scratch of the backtracking engine: a match context with the step limit and a
// JIT stack, and match data large enough for the widest pattern seen by the thread.
class Pcre2Scratch {
 public:
  Pcre2Scratch() {
    context_ = pcre2_match_context_create(nullptr);
    jit_stack_ = pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr);
    if (jit_stack_ != nullptr) pcre2_jit_stack_assign(context_, nullptr, jit_stack_);
  }
  ~Pcre2Scratch() {
    if (data_ != nullptr) pcre2_match_data_free(data_);
    if (jit_stack_ != nullptr) pcre2_jit_stack_free(jit_stack_);
    pcre2_match_context_free(context_);
  }
  Pcre2Scratch(const Pcre2Scratch&) = delete;
  Pcre2Scratch& operator=(const Pcre2Scratch&) = delete;

  pcre2_match_context* context(std::uint32_t limit) {
    if (limit != limit_) {
      pcre2_set_match_limit(context_, limit);
      limit_ = limit;
    }
    return context_;
  }
  pcre2_match_data* data(std::uint32_t pairs) {
    if (pairs > capacity_) {
      if (data_ != nullptr) pcre2_match_data_free(data_);
      capacity_ = std::max<std::uint32_t>(pairs, 32);
      data_ = pcre2_match_data_create(capacity_, nullptr);
    }
    return data_;
  }

 private:
  pcre2_match_context* context_ = nullptr;
  pcre2_jit_stack* jit_stack_ = nullptr;
  pcre2_match_data* data_ = nullptr;
  std::uint32_t capacity_ = 0;
  std::uint32_t limit_ = 0;
};

Pcre2Scratch& scratch() {
  thread_local Pcre2Scratch s;
  return s;
}

struct Backtracker {
  std::unique_ptr<pcre2_code, Pcre2CodeDeleter> code;
  std::uint32_t limit;
  std::size_t groups;

  // Runs one match; returns the number of pairs set (> 0) or 0 for no match or an error.
  int run(std::string_view text, std::size_t pos, std::uint32_t options, pcre2_match_data*& md) const {
    Pcre2Scratch& s = scratch();
    md = s.data(static_cast<std::uint32_t>(groups + 1));
    const int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), pos,
                               options | PCRE2_NO_UTF_CHECK, md, s.context(limit));
    return rc > 0 ? rc : (rc == 0 ? static_cast<int>(groups + 1) : 0);
  }
};

RE2::Options linear_options(const Limits& limits) {
  RE2::Options o;
  o.set_log_errors(false);
  o.set_max_mem(limits.linear_max_mem);
  o.set_encoding(RE2::Options::EncodingUTF8);
  return o;
}

}  // namespace

struct Regex::Impl {
  std::variant<std::unique_ptr<RE2>, Backtracker> engine;
};

Regex::Regex(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
Regex::~Regex() = default;

std::optional<std::string> unicode_for_linear(std::string_view p) {
  std::string out;
  out.reserve(p.size() + 16);
  bool in_class = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '\\') {
      if (i + 1 >= p.size()) {
        out.push_back(c);
        break;
      }
      const char e = p[++i];
      switch (e) {
        case 'w':
          if (in_class) out.append(kWordClass);
          else out.append("[").append(kWordClass).append("]");
          continue;
        case 'd':
          out.append(kDigitClass);
          continue;
        case 's':
          if (in_class) out.append(kSpaceClass);
          else out.append("[").append(kSpaceClass).append("]");
          continue;
        case 'D':
          out.append("\\P{Nd}");
          continue;
        case 'W':
        case 'S':
          if (in_class) return std::nullopt;
          out.append("[^").append(e == 'W' ? kWordClass : kSpaceClass).append("]");
          continue;
        case 'b':
        case 'B':
        case 'Q':
          return std::nullopt;
        default:
          out.push_back('\\');
          out.push_back(e);
          continue;
      }
    }
    out.push_back(c);
    if (!in_class) {
      if (c == '[') {
        in_class = true;
        // A leading "^" and a "]" right after the opening are part of the class.
        if (i + 1 < p.size() && p[i + 1] == '^') out.push_back(p[++i]);
        if (i + 1 < p.size() && p[i + 1] == ']') out.push_back(p[++i]);
      }
    } else if (c == '[' && i + 1 < p.size() && p[i + 1] == ':') {
      // POSIX class such as [:alpha:]: copy through its closing ":]".
      const std::size_t close = p.find(":]", i + 2);
      if (close == std::string_view::npos) return std::nullopt;
      out.append(p.substr(i + 1, close + 2 - (i + 1)));
      i = close + 1;
    } else if (c == ']') {
      in_class = false;
    }
  }
  return out;
}

std::expected<Regex, std::string> Regex::linear(std::string_view pattern, const Limits& limits) {
  auto rewritten = unicode_for_linear(pattern);
  if (!rewritten) return std::unexpected(std::string("motif hors de portée du moteur linéaire"));
  auto re = std::make_unique<RE2>(*rewritten, linear_options(limits));
  if (!re->ok()) return std::unexpected(re->error());
  auto impl = std::make_unique<Impl>();
  impl->engine = std::move(re);
  return Regex(std::move(impl));
}

std::expected<Regex, std::string> Regex::backtracking(std::string_view pattern, const Limits& limits) {
  int err = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY, &err, &offset, nullptr);
  if (code == nullptr) {
    PCRE2_UCHAR buf[256];
    pcre2_get_error_message(err, buf, sizeof buf);
    return std::unexpected(std::string(reinterpret_cast<const char*>(buf)) + " (position " +
                           std::to_string(offset) + ")");
  }
  pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);  // interpreted when JIT is unavailable
  std::uint32_t captures = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
  auto impl = std::make_unique<Impl>();
  impl->engine = Backtracker{std::unique_ptr<pcre2_code, Pcre2CodeDeleter>(code), limits.backtrack_limit, captures};
  return Regex(std::move(impl));
}

std::expected<Regex, std::string> Regex::compile(std::string_view pattern, const Limits& limits) {
  if (auto r = linear(pattern, limits)) return r;
  return backtracking(pattern, limits);
}

Engine Regex::engine() const {
  return std::holds_alternative<Backtracker>(impl_->engine) ? Engine::Backtracking : Engine::Linear;
}

std::size_t Regex::group_count() const {
  if (const auto* bt = std::get_if<Backtracker>(&impl_->engine)) return bt->groups;
  return static_cast<std::size_t>(std::get<std::unique_ptr<RE2>>(impl_->engine)->NumberOfCapturingGroups());
}

bool Regex::search(std::string_view text) const {
  if (const auto* bt = std::get_if<Backtracker>(&impl_->engine)) {
    pcre2_match_data* md;
    return bt->run(text, 0, 0, md) > 0;
  }
  const RE2& re = *std::get<std::unique_ptr<RE2>>(impl_->engine);
  return re.Match(re2::StringPiece(text.data(), text.size()), 0, text.size(), RE2::UNANCHORED, nullptr, 0);
}

bool Regex::find_at(std::string_view text, std::size_t pos, std::vector<Span>& groups) const {
  if (pos > text.size()) return false;
  const std::size_t n = group_count() + 1;
  groups.assign(n, Span{});
  if (const auto* bt = std::get_if<Backtracker>(&impl_->engine)) {
    pcre2_match_data* md;
    const int pairs = bt->run(text, pos, 0, md);
    if (pairs <= 0) return false;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    for (std::size_t i = 0; i < n && i < static_cast<std::size_t>(pairs); ++i) {
      if (ov[2 * i] != PCRE2_UNSET) groups[i] = Span{ov[2 * i], ov[2 * i + 1]};
    }
    return true;
  }
  const RE2& re = *std::get<std::unique_ptr<RE2>>(impl_->engine);
  std::vector<re2::StringPiece> sub(n);
  if (!re.Match(re2::StringPiece(text.data(), text.size()), pos, text.size(), RE2::UNANCHORED, sub.data(),
                static_cast<int>(n)))
    return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (sub[i].data() != nullptr) {
      const auto start = static_cast<std::size_t>(sub[i].data() - text.data());
      groups[i] = Span{start, start + sub[i].size()};
    }
  }
  return true;
}

std::optional<std::size_t> Regex::match_prefix(std::string_view text) const {
  if (const auto* bt = std::get_if<Backtracker>(&impl_->engine)) {
    pcre2_match_data* md;
    if (bt->run(text, 0, PCRE2_ANCHORED, md) <= 0) return std::nullopt;
    return pcre2_get_ovector_pointer(md)[1];
  }
  const RE2& re = *std::get<std::unique_ptr<RE2>>(impl_->engine);
  re2::StringPiece m;
  if (!re.Match(re2::StringPiece(text.data(), text.size()), 0, text.size(), RE2::ANCHOR_START, &m, 1))
    return std::nullopt;
  return m.size();
}

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}-#&~").find(c) != std::string_view::npos) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

}  // namespace elvarin::regex
