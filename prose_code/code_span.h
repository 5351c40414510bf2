// The words the readers of code in prose share: the kinds of code, a span of it, the paragraph
// as they take it.
//
// Code written inside French prose: command-line options, paths and file names, key=value
// settings, variables, identifiers, text in backquotes, links and mail addresses, search
// patterns, key letters, lower-case words the dictionary does not know (command and package
// names). The checks keep their rules off these spans and still read the French around them.
//
// A reader returns byte ranges of its paragraph in the order it meets them; the entry point
// (code_spans.h) sorts and merges them. Pure functions; safe to call from several threads at
// once.
#ifndef ELVARIN_PROSE_CODE_CODE_SPAN_H_
#define ELVARIN_PROSE_CODE_CODE_SPAN_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/lifetimebound.h"
#include "spell/tokenizer.h"

namespace elvarin::prose_code {

enum class CodeKind : std::uint8_t {
  Option,       // -F, --purge, -dmusic-font-encodings, -d":"
  Path,         // /etc/exports, ~/.bashrc, debian/rules, ..
  FileName,     // .deb, .orig.tar.gz
  DottedName,   // sources.list, www.example.org, auth.notice
  Assignment,   // name="valeur", LANG=C
  Variable,     // $HOME, ${misc:Depends}
  Identifier,   // user_u, amd64, libfoo1
  Call,         // dh_perl(1), system("…")
  Markup,       // \commande
  Pattern,      // ~napt?priority, *.alert, {post,pre}, >fichier
  Quoted,       // `ls -l`
  Link,         // https://…, nom@exemple.org
  Key,          // the letter of « taper s »
  UnknownWord,  // a lower-case word the dictionary does not know (dpkg, apt-get)
  Label,  // a name the interface shows, kept from the rules only (« la boîte de dialogue Ajouter des tables qui »)
};

struct CodeSpan {
  std::size_t start;
  std::size_t end;
  CodeKind kind;
};

// A quoted name or phrase is short: a closing mark farther than this from its opening one
// belongs to another quotation.
inline constexpr std::size_t kMaxQuotedBytes = 300;

// Whether a word is French: the dictionary or the user's words know it.
using KnownWord = std::function<bool(std::string_view)>;

// A paragraph as every reader takes it: its text, cut once into words at white space, its
// tokens, what decides that a word is French, and the spans the readers called before marked.
// It views the text, the tokens, the function and the found spans: they outlive it. Cheap to
// read from several threads at once; `set_found` is for its one owner.
class Paragraph {
 public:
  // A text read alone: no tokens, no word known to French, nothing found before.
  explicit Paragraph(std::string_view text ELVARIN_LIFETIMEBOUND);
  Paragraph(std::string_view text ELVARIN_LIFETIMEBOUND, const KnownWord& known ELVARIN_LIFETIMEBOUND,
            std::span<const spell::tokenizer::Token> tokens = {});

  std::string_view text() const { return text_; }
  // The maximal runs of characters that are not white space, in order.
  std::span<const std::string_view> words() const { return words_; }
  // The byte offset of a view into the text (one of `words()` or a piece of it).
  std::size_t offset(std::string_view piece) const { return static_cast<std::size_t>(piece.data() - text_.data()); }
  std::span<const spell::tokenizer::Token> tokens() const { return tokens_; }
  const KnownWord& known() const { return *known_; }
  // The spans the readers before this one marked, in the order they marked them.
  std::span<const CodeSpan> found() const { return found_; }
  void set_found(std::span<const CodeSpan> found) { found_ = found; }

 private:
  std::string_view text_;
  std::vector<std::string_view> words_;
  std::span<const spell::tokenizer::Token> tokens_;
  const KnownWord* known_;
  std::span<const CodeSpan> found_;
};

// The shape of every reader: the paragraph in, the spans it marks out, in the order met.
using CodeReader = std::vector<CodeSpan> (*)(const Paragraph& paragraph);

// Whether [start, end) overlaps one of the spans.
bool overlaps_code(std::span<const CodeSpan> spans, std::size_t start, std::size_t end);

// Whether the spelling check leaves the span alone: every kind but UnknownWord and Label, whose
// words are words.
bool hides_spelling(CodeKind kind);

// The paragraph with every byte of every span replaced by "_": one word-like token per span
// for the rules, at the same byte offsets as the paragraph.
std::string mask_code(std::string_view paragraph, std::span<const CodeSpan> spans);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_CODE_SPAN_H_
