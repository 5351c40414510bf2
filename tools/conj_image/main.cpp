// elvarin-conj-image: lays out the conjugation table conj.json as the image that the program
// embeds and reads in place (morph/conj_image.h).
//
//   elvarin-conj-image CONJ_JSON OUT
//
// The same table always gives the same bytes.
#include <string>

#include "common/image_tool.h"
#include "morph/conj_data.h"
#include "morph/conj_image.h"

int main(int argc, char** argv) {
  return elvarin::run_image_tool(argc, argv, "elvarin-conj-image", "CONJ_JSON",
                                 [](std::string_view document) -> std::expected<std::string, std::string> {
                                   const auto table = elvarin::morph::conj::parse_data(document);
                                   if (!table) return std::unexpected(table.error());
                                   const auto image = elvarin::morph::conj::write_image(*table);
                                   return std::string(image.begin(), image.end());
                                 });
}
