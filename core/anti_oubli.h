// Mail pre-send checks: signs that the writer forgot a recipient, a subject, an announced
// attachment, or greets someone who is not among the recipients; and, with an engine, the
// spelling and grammar errors left in the mail.
#ifndef ELVARIN_CORE_ANTI_OUBLI_H_
#define ELVARIN_CORE_ANTI_OUBLI_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mail.h"

namespace elvarin::core {
class Engine;
}

namespace elvarin::core::anti_oubli {

// At most one alert of each kind, in the order: missing_recipient, empty_subject,
// missing_attachment, greeting_name.
std::vector<Alert> check(const Message& message);

// The body's lines without the quoted ones (first non-blank character ">"); LF, CR LF and
// a lone CR each end a line.
std::vector<std::string_view> own_text(std::string_view body);
std::string own_text_joined(std::string_view body);

// The first phrase of `text` that announces an attachment.
std::optional<std::string> attachment_mention(std::string_view text);

// Whether the last word of the text before a full stop is a known abbreviation.
bool is_abbreviation(std::string_view before_stop);

std::optional<Alert> greeting_name(const Message& message);

// Longest line of a mail checked as one paragraph, in bytes.
inline constexpr std::size_t kMaxCheckedLine = 16 * 1024;

// Cuts every line longer than `max_line` bytes into lines: once a line has `max_line`
// bytes, the first space after ".", "!" or "?" becomes a line feed, or any space once it
// has twice as many. The length and every other byte stay, so positions do not move.
void cut_long_lines(std::string& text, std::size_t max_line);

// The spelling and grammar errors left in the trimmed subject and the body's own text, in
// one "uncorrected_errors" alert that counts them and quotes the first three distinct
// flagged texts. None for a language tag that is not French, or without such an error.
std::optional<Alert> uncorrected_errors(const Message& message, const Engine& engine);

}  // namespace elvarin::core::anti_oubli

#endif  // ELVARIN_CORE_ANTI_OUBLI_H_
