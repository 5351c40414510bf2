// French texts of operating-system errors, for messages users see.
#ifndef ELVARIN_COMMON_SYSTEM_ERROR_H_
#define ELVARIN_COMMON_SYSTEM_ERROR_H_

#include <string>
#include <system_error>

namespace elvarin {

// The French text of an error number ("plus de place sur le disque" for ENOSPC); a number
// without a French text gives "erreur système N (the system's own text)".
std::string system_error_text(int err);

// The same for an error code of the standard library: system and generic codes by their
// number, any other category as "erreur N (its text)".
std::string system_error_text(const std::error_code& ec);

}  // namespace elvarin

#endif  // ELVARIN_COMMON_SYSTEM_ERROR_H_
