// Writes the placeholder rule base image: write_builtin_image grammar/data/builtin-rules.bin
#include <cstdio>
#include <fstream>

#include "grammar/tests/builtin_rules.h"
#include "grammar/tests/image_writer.h"

// Exit codes are 2 for a wrong argument count and 1 for a failed write. A file that cannot be
// opened also ends in 1, as the stream is already in error when it is tested.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage : write_builtin_image FICHIER\n", stderr);
    return 2;
  }
  const auto bytes = elvarin::grammar::testing::encode(elvarin::grammar::testing::builtin_rules());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "écriture impossible : %s\n", argv[1]);
    return 1;
  }
  return 0;
}
