// elvarin-quebec-keys: lays out the key image of the regional lexicon table, which the
// program embeds beside the table and reads in place.
//
//   elvarin-quebec-keys TABLE OUT
//
// The same table always gives the same bytes.
#include <string>

#include "common/image_tool.h"
#include "quebec/key_image.h"

int main(int argc, char** argv) {
  return elvarin::run_image_tool(argc, argv, "elvarin-quebec-keys", "TABLE",
                                 [](std::string_view table) -> std::expected<std::string, std::string> {
                                   return elvarin::quebec::KeyImage::write(table);
                                 });
}
