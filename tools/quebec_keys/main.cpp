// elvarin-quebec-keys: lays out the key image of the regional lexicon table, which the
// program embeds beside the table and reads in place.
//
//   elvarin-quebec-keys TABLE OUT
//
// The same table always gives the same bytes.
#include <fmt/format.h>

#include <cstring>
#include <string>

#include "common/atomic_write.h"
#include "common/read_file.h"
#include "quebec/key_image.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage : elvarin-quebec-keys TABLE SORTIE\n");
    return 2;
  }
  const auto table = elvarin::read_file(argv[1]);
  if (!table) {
    fmt::print(stderr, "elvarin-quebec-keys : lecture de {} impossible : {}\n", argv[1], std::strerror(table.error()));
    return 1;
  }
  const std::string image = elvarin::quebec::KeyImage::write(*table);
  if (const auto written = elvarin::atomic_write(argv[2], image, {.sync = false}); !written) {
    fmt::print(stderr, "elvarin-quebec-keys : {}\n", written.error());
    return 1;
  }
  return 0;
}
