// elvarin-frequency-index: lays out the index of the lines of the frequency table, which the
// program embeds beside the table and reads in place (spell/word_frequency.h).
//
//   elvarin-frequency-index TABLE OUT
//
// The same table always gives the same bytes.
#include <fmt/format.h>

#include <cstring>
#include <string>

#include "common/atomic_write.h"
#include "common/read_file.h"
#include "spell/word_frequency.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage : elvarin-frequency-index TABLE SORTIE\n");
    return 2;
  }
  const auto table = elvarin::read_file(argv[1]);
  if (!table) {
    fmt::print(stderr, "elvarin-frequency-index : lecture de {} impossible : {}\n", argv[1],
               std::strerror(table.error()));
    return 1;
  }
  const auto index = elvarin::spell::WordFrequency::write_index(*table);
  if (const auto written = elvarin::atomic_write(argv[2], std::string(index.begin(), index.end()), {.sync = false});
      !written) {
    fmt::print(stderr, "elvarin-frequency-index : {}\n", written.error());
    return 1;
  }
  return 0;
}
