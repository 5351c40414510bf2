// A text checked a part at a time (Engine::analyze_text_in_parts): runs of whole paragraphs as
// any text, and each part of a cut paragraph read with its neighbours' words around it,
// keeping the findings that start in it, and given the style notes that the whole paragraph
// gives on it.
#include <optional>
#include <utility>

#include "common/utf8.h"
#include "core/engine_impl.h"
#include "core/make_diag.h"
#include "core/style.h"
#include "core/text_parts.h"

namespace elvarin::core {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

// The characters before a byte offset of a text, asked at offsets that never go back.
class CharCounter {
 public:
  explicit CharCounter(std::string_view text) : text_(text) {}
  std::size_t before(std::size_t byte) {
    chars_ += utf8::count_chars(text_.substr(counted_, byte - counted_));
    counted_ = byte;
    return chars_;
  }

 private:
  std::string_view text_;
  std::size_t counted_ = 0;
  std::size_t chars_ = 0;
};

void shift(std::vector<Diagnostic>& findings, std::size_t bytes, std::size_t chars) {
  for (Diagnostic& d : findings) {
    d.start += bytes;
    d.end += bytes;
    d.start_char += chars;
    d.end_char += chars;
  }
}

// One paragraph cut into parts, from its first part to its last.
class CutParagraph {
 public:
  CutParagraph(const EngineImpl& engine, std::string_view text, const TextPart& first, const AnalysisOptions& options)
      : engine_(engine),
        base_(first.paragraph_start),
        repaired_(utf8::first_invalid(text.substr(base_, first.paragraph_end - base_))
                      ? with_ill_formed_bytes_replaced(text.substr(base_, first.paragraph_end - base_))
                      : std::string()),
        paragraph_(repaired_.empty() ? text.substr(base_, first.paragraph_end - base_) : std::string_view(repaired_)),
        chars_(paragraph_),
        options_(options),
        without_style_(options) {
    without_style_.check_style = false;
  }

  // Counts the style of the whole paragraph, its parts being `parts`; false once cancelled.
  bool count_style(std::span<const TextPart> parts, const std::atomic<bool>& cancel) {
    if (!options_.check_style) return true;
    style::ParagraphCounts counts(paragraph_, style::pipeline_params(options_.long_sentence_words));
    for (const TextPart& part : parts) {
      if (cancel.load()) return false;
      std::vector<style::StyleWord> words;
      for (const Token& t : words_of(part))
        if (t.kind == TokenKind::Word) words.push_back(style::counted_word(t));
      counts.add(words);
    }
    notes_.emplace(std::move(counts));
    return true;
  }

  // The findings that start in the part, in paragraph offsets; none once cancelled.
  std::optional<std::vector<Diagnostic>> findings(const TextPart& part, const std::atomic<bool>& cancel) {
    const std::size_t read = part.read_start - base_;
    auto found = engine_.analyze_text_cancellable(paragraph_.substr(read, part.read_end - part.read_start),
                                                  without_style_, cancel);
    if (!found) return std::nullopt;
    std::vector<Diagnostic> out;
    for (Diagnostic& d : *found) {
      d.start += read;
      d.end += read;
      if (d.start < part.start - base_ || d.start >= part.end - base_) continue;
      d.start_char = chars_.chars_before(d.start);
      d.end_char = chars_.chars_before(d.end);
      out.push_back(std::move(d));
    }
    if (notes_) {
      const std::vector<style::StyleWord> words = style::style_words(words_of(part), morph_lookup(engine_.speller()));
      for (style::StyleNote& note : notes_->part(part.start - base_, part.end - base_, words))
        out.push_back(style::style_diagnostic(chars_, std::move(note)));
    }
    sort_findings(out);
    return out;
  }

 private:
  // The tokens that start in the part, tokenized with the text it reads, in paragraph offsets.
  std::vector<Token> words_of(const TextPart& part) const {
    const std::size_t read = part.read_start - base_;
    std::vector<Token> tokens =
        engine_.speller().get_tokenizer().gen_tokens(paragraph_.substr(read, part.read_end - part.read_start), false);
    std::erase_if(tokens, [&](const Token& t) {
      return read + t.start < part.start - base_ || read + t.start >= part.end - base_;
    });
    for (Token& t : tokens) {
      t.start += read;
      t.end += read;
    }
    return tokens;
  }

  const EngineImpl& engine_;
  const std::size_t base_;      // the paragraph's offset in the text
  const std::string repaired_;  // the paragraph with its ill-formed bytes replaced, if it has any
  const std::string_view paragraph_;
  const utf8::CharIndex chars_;
  const AnalysisOptions& options_;
  AnalysisOptions without_style_;  // the other checks, whose findings the paragraph cache keeps
  std::optional<style::ParagraphNotes> notes_;
};

}  // namespace

bool EngineImpl::analyze_text_in_parts(std::string_view text, const AnalysisOptions& options, const PartLimits& limits,
                                       const PartFindings& take, const std::atomic<bool>& cancel) const {
  const std::vector<TextPart> parts = text_parts(text, limits, speller_->get_tokenizer());
  CharCounter chars(text);
  std::optional<CutParagraph> paragraph;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const TextPart& part = parts[i];
    if (cancel.load()) return false;
    std::optional<std::vector<Diagnostic>> found;
    if (!part.cut) {
      found = analyze_text_cancellable(text.substr(part.start, part.end - part.start), options, cancel);
      if (found) shift(*found, part.start, chars.before(part.start));
    } else {
      if (part.first_of_paragraph) {
        std::size_t last = i + 1;
        while (last < parts.size() && parts[last].cut && !parts[last].first_of_paragraph) ++last;
        paragraph.emplace(*this, text, part, options);
        if (!paragraph->count_style(std::span(parts).subspan(i, last - i), cancel)) return false;
      }
      found = paragraph->findings(part, cancel);
      if (found) shift(*found, part.paragraph_start, chars.before(part.paragraph_start));
    }
    if (!found) return false;
    take(std::move(*found), part.end);
  }
  return true;
}

}  // namespace elvarin::core
