// What kind of build this is, for the checks that time a running program.
//
// A build with the sanitizers runs several times slower than an ordinary one, so a limit that
// catches a hang in an ordinary build fails a healthy program there. The build defines
// ELVARIN_SANITIZED_BUILD for every source when it turns the sanitizers on.
#pragma once

namespace elvarin {

inline constexpr bool kSanitizedBuild =
#ifdef ELVARIN_SANITIZED_BUILD
    true;
#else
    false;
#endif

// `plain` in an ordinary build, `sanitized` in a build with the sanitizers.
template <class T>
constexpr T per_build(T plain, T sanitized) {
  return kSanitizedBuild ? sanitized : plain;
}

}  // namespace elvarin
