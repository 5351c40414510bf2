// The command line after the program name: the command, its operand and the options, which
// are recognised anywhere among the arguments.
#ifndef ELVARIN_CLI_ARGUMENTS_H_
#define ELVARIN_CLI_ARGUMENTS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::cli {

class Arguments {
 public:
  explicit Arguments(std::vector<std::string> args) : args_(std::move(args)) {}

  bool empty() const { return args_.empty(); }
  // The first argument, or the empty text.
  std::string_view command() const { return args_.empty() ? std::string_view() : args_[0]; }
  // The second argument, whatever it looks like, or the empty text.
  const std::string& operand() const;
  // Whether the option is one of the arguments, the command position included.
  bool has(std::string_view option) const;
  // The argument right after the first occurrence of the option, when there is one.
  std::optional<std::string_view> value_after(std::string_view option) const;

 private:
  std::vector<std::string> args_;
};

// An unsigned decimal integer with an optional leading "+", nothing else around it.
std::optional<std::uint64_t> parse_unsigned(std::string_view text);

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_ARGUMENTS_H_
