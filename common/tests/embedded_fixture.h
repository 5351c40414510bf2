#ifndef ELVARIN_COMMON_TESTS_EMBEDDED_FIXTURE_H_
#define ELVARIN_COMMON_TESTS_EMBEDDED_FIXTURE_H_

#include <span>

// The bytes of tests/data/embed-fixture.bin, embedded at build time.
std::span<const unsigned char> embedded_fixture();

#endif
