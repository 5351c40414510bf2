// elvarin-frequency-index: lays out the index of the lines of the frequency table, which the
// program embeds beside the table and reads in place (spell/word_frequency.h).
//
//   elvarin-frequency-index TABLE OUT
//
// The same table always gives the same bytes.
#include <string>

#include "common/image_tool.h"
#include "spell/word_frequency.h"

int main(int argc, char** argv) {
  return elvarin::run_image_tool(argc, argv, "elvarin-frequency-index", "TABLE",
                                 [](std::string_view table) -> std::expected<std::string, std::string> {
                                   const auto index = elvarin::spell::WordFrequency::write_index(table);
                                   return std::string(index.begin(), index.end());
                                 });
}
