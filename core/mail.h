// The mail message that the mail client hands over before sending, and the alerts given back.
#ifndef ELVARIN_CORE_MAIL_H_
#define ELVARIN_CORE_MAIL_H_

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace elvarin::core {

struct Address {
  std::string name;
  std::string address;
};

struct Attachment {
  std::string name;
  std::uint64_t size = 0;
  std::string type;
};

// Every field has a default, so every key of the JSON object is optional.
struct Message {
  std::uint32_t version = 0;
  std::string language;
  std::string mode;
  Address from;
  std::vector<Address> to;
  std::vector<Address> cc;
  std::vector<Address> bcc;
  std::string subject;
  std::string body;
  std::string quoted;
  std::vector<Attachment> attachments;
};

struct Alert {
  std::string_view kind;  // "missing_recipient", "empty_subject", …
  Severity severity = Severity::Warning;
  std::string message;
  std::optional<std::string_view> field;
  std::optional<std::string> text;
};

// Reads one message from JSON: an object (unknown keys skipped, repeated keys refused) or
// the array of its values in field order. The error is the reader's French description.
std::expected<Message, std::string> read_message(std::string_view json_text);

// The pretty-printed array of alerts; "field" and "text" only when present.
std::string alerts_to_json(std::span<const Alert> alerts);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_MAIL_H_
