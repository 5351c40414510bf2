// "anti-oubli": the mail pre-send checks on a message given as JSON.
#ifndef ELVARIN_CLI_MAIL_COMMAND_H_
#define ELVARIN_CLI_MAIL_COMMAND_H_

#include <span>
#include <string>

#include "cli/arguments.h"
#include "core/mail.h"

namespace elvarin::cli {

// Reads and checks the message, builds an engine for the uncorrected-errors check unless
// "--sans-fautes" is given, prints the alerts. Exit status: 1 for an unreadable message or
// an Error alert, else 0.
int run_anti_oubli(const Arguments& args);

// One line per alert ("- message (« text »)"), or "Rien à signaler.".
std::string alerts_text(std::span<const core::Alert> alerts);

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_MAIL_COMMAND_H_
