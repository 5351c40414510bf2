/*
 * Looks over a mail message and returns alerts for what seems forgotten: no recipient, an empty
 * subject, an announced attachment that is absent, a greeting to a name that no recipient bears.
 * check runs these four rules in a fixed order and keeps those that answer. uncorrected_errors is
 * called apart from them, as it takes an Engine to analyse the language. The rules that read the
 * body go through own_text, which drops quoted lines, so that a reply is not judged on what it
 * quotes.
 */
#include "core/anti_oubli.h"

#include <algorithm>
#include <array>
#include <atomic>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/ascii.h"
#include "common/case_map.h"
#include "common/fold.h"
#include "common/line_ends.h"
#include "common/split.h"
#include "common/utf8.h"
#include "core/anti_oubli_patterns.h"
#include "core/engine.h"
#include "common/white_space.h"
#include "common/pystr.h"

namespace elvarin::core::anti_oubli {
namespace {

using namespace std::string_view_literals;

// Compared with the output of fold::folded, so an entry must be written in that form, as "chere"
// is. The two lists below follow the same rule.
constexpr std::array kGreetingWords = {"bonjour"sv, "bonsoir"sv, "salut"sv, "allo"sv, "coucou"sv, "cher"sv,
                                       "chere"sv,   "hello"sv,   "hey"sv,   "hi"sv,   "dear"sv};

// Words that greeting_candidate steps over to reach the name. "cher" is also a greeting, so « Cher
// Paul » and « Bonjour cher Paul » both lead to Paul.
constexpr std::array kTitleWords = {
    "m"sv,       "me"sv,       "dr"sv,       "mr"sv,         "ms"sv,          "mme"sv,         "dre"sv,    "mrs"sv,
    "sir"sv,     "mlle"sv,     "miss"sv,     "dear"sv,       "cher"sv,        "chere"sv,       "madame"sv, "maitre"sv,
    "docteur"sv, "monsieur"sv, "docteure"sv, "professeur"sv, "professeure"sv, "mademoiselle"sv};

// A capitalised candidate found here is not taken for a name, so « Bonjour Tous » raises no alert.
// Entries with a hyphen can match because the candidate is looked up whole.
constexpr std::array kNotNameWords = {
    "a"sv,         "tous"sv,        "toutes"sv,     "tout"sv,       "toute"sv,        "le"sv,
    "la"sv,        "les"sv,         "l"sv,          "mon"sv,        "ma"sv,           "mes"sv,
    "notre"sv,     "nos"sv,         "chers"sv,      "chere"sv,      "cheres"sv,       "equipe"sv,
    "collegue"sv,  "collegues"sv,   "ami"sv,        "amie"sv,       "amis"sv,         "amies"sv,
    "madame"sv,    "monsieur"sv,    "mesdames"sv,   "messieurs"sv,  "mademoiselle"sv, "mme"sv,
    "mmes"sv,      "mlle"sv,        "m"sv,          "mm"sv,         "me"sv,           "dr"sv,
    "dre"sv,       "docteur"sv,     "docteure"sv,   "maitre"sv,     "professeur"sv,   "professeure"sv,
    "president"sv, "presidente"sv,  "directeur"sv,  "directrice"sv, "famille"sv,      "voisin"sv,
    "voisine"sv,   "client"sv,      "cliente"sv,    "patron"sv,     "patronne"sv,     "papa"sv,
    "maman"sv,     "grand-maman"sv, "grand-papa"sv, "mamie"sv,      "papi"sv,         "cherie"sv,
    "cheri"sv,     "toi"sv,         "vous"sv,       "everyone"sv,   "all"sv,          "team"sv,
    "there"sv,     "sir"sv,         "madam"sv,      "mr"sv,         "mrs"sv,          "ms"sv,
    "miss"sv,      "folks"sv,       "guys"sv,       "friends"sv,    "again"sv,        "encore"sv,
    "et"sv,        "comment"sv,     "ca"sv};

// Longest piece of the mail an alert quotes, in characters; a longer one is cut and ends
// with "…", so that an alert stays a line however long the subject or the word.
constexpr std::size_t kMaxQuotedChars = 80;

std::string excerpt(std::string_view text) {
  // Comparing sizes tells whether anything was dropped: 80 characters come back as they are, 81
  // become the first 80 and "…".
  const std::string_view kept = utf8::first_chars(text, kMaxQuotedChars);
  return kept.size() == text.size() ? std::string(text) : std::string(kept) + "…";
}

// Entries leave out the final stop, because is_abbreviation receives the text before it. They keep
// their accents, since they are compared with lower-cased text and not with folded text.
constexpr std::array kAbbreviations = {"p"sv, "m"sv, "pj"sv, "cf"sv, "dr"sv, "p.j"sv, "mme"sv, "etc"sv, "c.-à-d"sv};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// The first match of `re` in `text`, as byte offsets.
std::optional<regex::Span> first_match(const regex::Regex& re, std::string_view text, std::size_t pos = 0) {
  std::vector<regex::Span> groups;
  if (!re.find_at(text, pos, groups)) return std::nullopt;
  // Group 0 is the whole match. Callers use its offsets as counted from the start of the text,
  // even when pos is not 0.
  return groups[0];
}

// Cuts a text into sentences; each keeps the character that ends it.
std::vector<std::string_view> sentences(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0, pos = 0;
  while (pos < text.size()) {
    const auto d = utf8::decode_valid(text, pos);
    const std::size_t next = pos + d.len;
    // A stop, "!" or "?" ends a sentence only before white space or the end of the text, so « 3.5
    // » stays whole.
    const bool at_end_or_space = next >= text.size() || is_white_space(utf8::decode_valid(text, next).cp);
    bool cut = d.cp == '\n';
    if ((d.cp == '!' || d.cp == '?') && at_end_or_space) cut = true;
    // « Voir cf. page 3. Merci » is cut after "3." but not after "cf.", as "cf" is a listed
    // abbreviation.
    if (d.cp == '.' && at_end_or_space && !is_abbreviation(text.substr(start, pos - start))) cut = true;
    if (cut) {
      out.push_back(text.substr(start, next - start));
      start = next;
    }
    pos = next;
  }
  // The rest is kept even when empty, so a text that ends with a line feed gives an empty last
  // piece; attachment_mention passes over blank ones.
  out.push_back(text.substr(start));
  return out;
}

// Works byte by byte, so `chars` must be ASCII: a longer character there could cut one of `s` in
// half.
std::string_view strip_chars(std::string_view s, std::string_view chars) {
  while (!s.empty() && chars.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
  while (!s.empty() && chars.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s;
}

std::optional<std::string> strong_mention(std::string_view sentence) {
  const Patterns& p = patterns();
  auto m = first_match(p.strong, sentence);
  // Only the first match is tried. When the text before it rules it out, the sentence has no
  // strong mention, though attachment_mention may still find a weak one.
  if (!m || p.not_mine_before.search(sentence.substr(0, m->start))) return std::nullopt;
  return std::string(trim_white_space(sentence.substr(m->start, m->end - m->start)));
}

std::optional<std::string> weak_mention(std::string_view sentence) {
  const Patterns& p = patterns();
  std::size_t pos = 0;
  // Unlike strong_mention, goes on to the next match when one is ruled out, so a later mention in
  // the same sentence can still count.
  while (auto m = first_match(p.weak, sentence, pos)) {
    const bool not_mine =
        p.not_mine_before.search(sentence.substr(0, m->start)) || p.not_mine_after.search(sentence.substr(m->end));
    if (!not_mine)
      return std::string(strip_chars(trim_white_space(sentence.substr(m->start, m->end - m->start)), "(),;"));
    // An empty match would be found again at the same offset for ever. Moving on by one whole
    // character prevents that and keeps pos on a character boundary.
    if (m->end == m->start) {
      if (m->end >= sentence.size()) break;
      pos = m->end + utf8::sequence_length(static_cast<unsigned char>(sentence[m->end]));
    } else {
      pos = m->end;
    }
  }
  return std::nullopt;
}

// A blank address counts as none, so lists that hold only blank entries still raise the alert.
bool has_recipient(const Message& m) {
  for (const auto* list : {&m.to, &m.cc, &m.bcc})
    for (const auto& a : *list)
      if (!is_blank(a.address)) return true;
  return false;
}

std::optional<Alert> missing_recipient(const Message& m) {
  if (has_recipient(m)) return std::nullopt;
  return Alert{"missing_recipient", Severity::Error, "Le message n'a aucun destinataire.", "to", std::nullopt};
}

std::optional<Alert> empty_subject(const Message& m) {
  const std::string_view subject = trim_white_space(m.subject);
  // Stacked prefixes go one per turn of the loop, each up to the end of its match. The pattern has
  // to consume something, as an empty match would leave `rest` unchanged.
  std::string_view rest = subject;
  while (auto match = first_match(patterns().subject_prefix, rest)) rest.remove_prefix(match->end);
  if (!is_blank(rest)) return std::nullopt;
  // No subject at all and a subject made only of prefixes are worded differently; only the second
  // has text to quote.
  if (subject.empty())
    return Alert{"empty_subject", Severity::Warning, "Le message n'a pas d'objet.", "subject", std::nullopt};
  const std::string quoted = excerpt(subject);
  return Alert{"empty_subject", Severity::Warning,
               fmt::format("L'objet ne contient que « {} » : il ne dit pas de quoi parle le message.", quoted),
               "subject", quoted};
}

std::optional<Alert> missing_attachment(const Message& m) {
  if (!m.attachments.empty() || m.mode == "forward") return std::nullopt;
  // The body is joined and searched only when the subject announces nothing.
  auto mention = attachment_mention(m.subject);
  if (!mention) mention = attachment_mention(own_text_joined(m.body));
  if (!mention) return std::nullopt;
  return Alert{"missing_attachment", Severity::Warning,
               "Le message annonce une pièce jointe, mais aucun fichier n'est joint.", "attachments",
               excerpt(*mention)};
}

// Pieces of a folded text split at every character that is neither a letter nor a digit.
std::vector<std::string> alnum_pieces(std::string_view folded) {
  // The last piece is the one being filled. A separator opens a new one only when that piece has
  // text, so « jean--pierre. » gives "jean" and "pierre", and the empty piece left at the end is
  // popped.
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < folded.size();) {
    const auto d = utf8::decode_valid(folded, i);
    i += d.len;
    if (pystr::char_isword(d.cp) && d.cp != '_') {  // letters and numbers
      utf8::append(pieces.back(), d.cp);
    } else if (!pieces.back().empty()) {
      pieces.emplace_back();
    }
  }
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

// One shared piece is enough: the candidate "jean-pierre" matches a recipient named « Jean Roy »
// through "jean".
bool recipient_matches(const Address& a, const std::string& candidate) {
  const auto name_pieces = alnum_pieces(fold::folded(a.name));
  const auto candidate_parts = split(candidate, '-');
  for (const auto& piece : name_pieces) {
    if (piece == candidate) return true;
    if (std::find(candidate_parts.begin(), candidate_parts.end(), piece) != candidate_parts.end()) return true;
  }
  // Without "@", find gives npos and the whole address serves as the local part.
  const std::string local = fold::folded(std::string_view(a.address).substr(0, a.address.find('@')));
  for (const auto& piece : alnum_pieces(local))
    if (piece == candidate) return true;
  // Names are often run together in an address, as "marc" in "marcroy". The minimum of four
  // characters keeps a short one such as "luc" from matching inside an unrelated word.
  return utf8::count_chars(candidate) >= 4 && local.find(candidate) != std::string::npos;
}

// The word after the greeting and the titles, or none when the line names nobody.
std::optional<std::string> greeting_candidate(std::string_view line) {
  const auto words = split_white_space(line);
  if (words.empty() || !contains(kGreetingWords, fold::folded(words[0]))) return std::nullopt;
  // « Bonjour Mme Roy, » steps over "Mme" and gives "Roy" without its comma. « Bonjour ! » gives
  // an empty string, which greeting_name turns away before decoding its first character.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    std::string_view bare = word;
    while (!bare.empty() && std::string_view("!,.:;").find(bare.back()) != std::string_view::npos)
      bare.remove_suffix(1);
    if (contains(kTitleWords, fold::folded(bare))) {
      if (bare.size() != word.size()) return std::nullopt;  // "Bonjour Monsieur," names nobody
      continue;
    }
    return std::string(bare);
  }
  return std::nullopt;
}

constexpr std::size_t kQuotedErrors = 3;

// The options of the check: every spelling, grammar and typography check, no style, no
// regional notes, the profile of the language tag.
AnalysisOptions error_check_options(std::string_view language) {
  AnalysisOptions options;
  // The comparison is exact, so the tag must come in lower case. "fr-ca" or no tag gives Quebec,
  // "fr-fr" gives International.
  options.profile = language.empty() || language == "fr-ca" ? Profile::Quebec : Profile::International;
  options.check_style = false;
  options.show_regional = false;
  return options;
}

bool counts_as_error(const Diagnostic& d) {
  return d.severity == Severity::Error && (d.category == Category::Spelling || d.category == Category::Grammar);
}

}  // namespace

std::vector<std::string_view> own_text(std::string_view body) {
  std::vector<std::string_view> lines = split_lines(body);
  // White space before the ">" does not hide a quotation. The lines kept are views into `body`,
  // which must outlive them.
  std::erase_if(lines, [](std::string_view line) { return trim_white_space(line).starts_with('>'); });
  return lines;
}

std::string own_text_joined(std::string_view body) {
  std::string out;
  // Testing whether `out` is empty would not do: an empty first line must still be followed by its
  // line feed.
  bool first = true;
  for (auto line : own_text(body)) {
    if (!first) out += '\n';
    out += line;
    first = false;
  }
  return out;
}

bool is_abbreviation(std::string_view before_stop) {
  std::size_t cut = 0;
  for (std::size_t i = 0; i < before_stop.size();) {
    const auto d = utf8::decode_valid(before_stop, i);
    i += d.len;
    // Ends up just after the last white space or "(", so « voir (cf » is looked up as "cf".
    if (d.cp == '(' || is_white_space(d.cp)) cut = i;
  }
  return contains(kAbbreviations, case_map::lower(before_stop.substr(cut)));
}

std::optional<std::string> attachment_mention(std::string_view text) {
  const Patterns& p = patterns();
  for (std::string_view sentence : sentences(text)) {
    if (is_blank(sentence)) continue;
    // Tried before the two tests below, so a strong mention counts even in a question; those tests
    // hold back the weak patterns only.
    if (auto strong = strong_mention(sentence)) return strong;
    if (trim_white_space_end(sentence).ends_with('?')) continue;
    if (p.later.search(sentence)) continue;
    if (auto weak = weak_mention(sentence)) return weak;
  }
  return std::nullopt;
}

std::optional<Alert> greeting_name(const Message& m) {
  const auto lines = own_text(m.body);
  // Only the first line of the sender's own text that is not blank is read as a greeting.
  const auto line = std::find_if(lines.begin(), lines.end(), [](std::string_view l) { return !is_blank(l); });
  if (line == lines.end()) return std::nullopt;
  const auto candidate = greeting_candidate(*line);
  if (!candidate || candidate->empty()) return std::nullopt;
  // A lower-case word is not taken for a name: « Bonjour à tous » stops here on "à".
  if (!pystr::char_isupper(utf8::decode_valid(*candidate, 0).cp)) return std::nullopt;
  const std::string folded = fold::folded(*candidate);
  if (contains(kNotNameWords, folded) || utf8::count_chars(folded) < 2) return std::nullopt;

  std::vector<const Address*> recipients;
  for (const auto* list : {&m.to, &m.cc, &m.bcc})
    for (const auto& a : *list)
      if (!is_blank(a.address)) recipients.push_back(&a);
  if (recipients.empty()) return std::nullopt;
  for (const Address* a : recipients) {
    // One recipient without a name is enough to give up, since the greeting may be meant for that
    // person.
    if (is_blank(a->name)) return std::nullopt;
  }
  for (const Address* a : recipients)
    if (recipient_matches(*a, folded)) return std::nullopt;
  const std::string quoted = excerpt(*candidate);
  return Alert{"greeting_name", Severity::Warning,
               fmt::format("La salutation s'adresse à « {} », mais aucun destinataire ne porte ce nom.", quoted),
               "body", quoted};
}

// Replaces one byte by another, so the text keeps its length and its offsets. Lengths are in
// bytes: with max_line 10, a space at offset 12 becomes a line feed after a full stop but is left
// after a letter, where the cut waits for a space at offset 20 or beyond. A stretch without spaces
// is never cut.
void cut_long_lines(std::string& text, std::size_t max_line) {
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      line_start = i + 1;
      continue;
    }
    if (i - line_start < max_line || text[i] != ' ') continue;
    // Past the length: a space after a sentence end, or any space once the line is twice
    // as long, becomes the line feed.
    const bool after_stop = i > 0 && (text[i - 1] == '.' || text[i - 1] == '!' || text[i - 1] == '?');
    if (after_stop || i - line_start >= 2 * max_line) {
      text[i] = '\n';
      line_start = i + 1;
    }
  }
}

std::optional<Alert> uncorrected_errors(const Message& message, const Engine& engine) {
  // Lower case lets "FR-CA" pass the prefix test here and the exact comparison in
  // error_check_options. An empty tag goes through as French.
  const std::string language = ascii::to_lower(message.language);
  if (!language.empty() && !language.starts_with("fr")) return std::nullopt;
  // The empty line keeps the subject and the body in separate paragraphs.
  std::string text = std::string(trim_white_space(message.subject)) + "\n\n" + own_text_joined(message.body);
  // A paragraph is checked on one worker: a body written as one long line would take many
  // times longer than the same text in lines.
  cut_long_lines(text, kMaxCheckedLine);
  // Stays false, so nothing cancels the analysis from here; should it still give no result, no
  // alert is raised.
  const std::atomic<bool> never{false};
  const auto found = engine.analyze_text_cancellable(text, error_check_options(language), never);
  if (!found) return std::nullopt;

  std::size_t count = 0;
  std::vector<std::string_view> flagged_texts;
  for (const Diagnostic& d : *found) {
    if (!counts_as_error(d)) continue;
    // Counts repeats, while the quotes are the first three distinct texts. The same word flagged
    // twice gives a count of 2 and one quote, and the "…" added below then stands for the repeat.
    ++count;
    if (flagged_texts.size() < kQuotedErrors &&
        std::find(flagged_texts.begin(), flagged_texts.end(), d.text) == flagged_texts.end())
      flagged_texts.push_back(d.text);
  }
  std::vector<std::string> quoted;
  for (std::string_view flagged_text : flagged_texts) quoted.push_back(excerpt(flagged_text));
  if (count == 0) return std::nullopt;
  std::string message_text =
      count == 1 ? std::string("Le message contient encore une faute d'orthographe ou de grammaire.")
                 : fmt::format("Le message contient encore {} fautes d'orthographe ou de grammaire.", count);
  std::string flagged = fmt::format("{}", fmt::join(quoted, ", "));
  if (count > quoted.size()) flagged += "…";
  return Alert{"uncorrected_errors", Severity::Warning, std::move(message_text), "body", std::move(flagged)};
}

std::vector<Alert> check(const Message& message) {
  std::vector<Alert> alerts;
  // A braced list is evaluated from left to right, which fixes the order of the alerts. Its
  // elements are const, so the loop copies each one to be able to move from it.
  for (auto alert :
       {missing_recipient(message), empty_subject(message), missing_attachment(message), greeting_name(message)})
    if (alert) alerts.push_back(std::move(*alert));
  return alerts;
}

}  // namespace elvarin::core::anti_oubli
