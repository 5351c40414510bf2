// elvarin-conj-image: lays out the conjugation table conj.json as the image that the program
// embeds and reads in place (morph/conj_image.h).
//
//   elvarin-conj-image CONJ_JSON OUT
//
// The same table always gives the same bytes.
#include <fmt/format.h>

#include <cstring>
#include <string>

#include "common/atomic_write.h"
#include "common/read_file.h"
#include "morph/conj_data.h"
#include "morph/conj_image.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage : elvarin-conj-image CONJ_JSON SORTIE\n");
    return 2;
  }
  const auto document = elvarin::read_file(argv[1]);
  if (!document) {
    fmt::print(stderr, "elvarin-conj-image : lecture de {} impossible : {}\n", argv[1],
               std::strerror(document.error()));
    return 1;
  }
  const auto table = elvarin::morph::conj::parse_data(*document);
  if (!table) {
    fmt::print(stderr, "elvarin-conj-image : {} invalide : {}\n", argv[1], table.error());
    return 1;
  }
  const auto image = elvarin::morph::conj::write_image(*table);
  const std::string bytes(image.begin(), image.end());
  if (const auto written = elvarin::atomic_write(argv[2], bytes, {.sync = false}); !written) {
    fmt::print(stderr, "elvarin-conj-image : {}\n", written.error());
    return 1;
  }
  return 0;
}
