// Code written inside French prose: command-line options, paths and file names, key=value
// settings, variables, identifiers, text in backquotes, links and mail addresses, search
// patterns, key letters, lower-case words the dictionary does not know (command and package
// names). The checks keep their rules off these spans and still read the French around them.
//
// Results are byte ranges of the paragraph given, sorted by start, never overlapping.
// Pure functions; safe to call from several threads at once.
#ifndef ELVARIN_CORE_CODE_SPANS_H_
#define ELVARIN_CORE_CODE_SPANS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "spell/tokenizer.h"

namespace elvarin::core {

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

// The code spans of one paragraph. `tokens` are the paragraph's tokens (without markers);
// `known` decides UnknownWord spans.
std::vector<CodeSpan> find_code_spans(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                                      const KnownWord& known);

// Whether [start, end) overlaps one of the spans.
bool overlaps_code(std::span<const CodeSpan> spans, std::size_t start, std::size_t end);

// Whether the spelling check leaves the span alone: every kind but UnknownWord and Label, whose
// words are words.
bool hides_spelling(CodeKind kind);

// The paragraph with every byte of every span replaced by "_": one word-like token per span
// for the rules, at the same byte offsets as the paragraph.
std::string mask_code(std::string_view paragraph, std::span<const CodeSpan> spans);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_CODE_SPANS_H_
