/*
 * Wraps the embedded symbol in a plain function returning a span.
 */
#include "common/tests/embedded_fixture.h"

#include "common/embed.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_test_fixture);

std::span<const unsigned char> embedded_fixture() { return ELVARIN_EMBEDDED(elvarin_test_fixture); }
