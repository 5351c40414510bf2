/*
 * Runs a build tool in three steps, read, convert and write, stopping at the first failure with a
 * message and an exit status.
 */
#include "common/image_tool.h"

#include <fmt/format.h>

#include <cstring>

#include "common/atomic_write.h"
#include "common/read_file.h"

namespace elvarin {

int run_image_tool(int argc, char** argv, std::string_view tool, std::string_view input_name, const ImageMaker& make) {
  // argv[0] counts too: the program's name, the input and the output.
  if (argc != 3) {
    fmt::print(stderr, "usage : {} {} SORTIE\n", tool, input_name);
    return 2;
  }
  const auto input = read_file(argv[1]);
  if (!input) {
    fmt::print(stderr, "{} : lecture de {} impossible : {}\n", tool, argv[1], std::strerror(input.error()));
    return 1;
  }
  const auto image = make(*input);
  if (!image) {
    fmt::print(stderr, "{} : {} invalide : {}\n", tool, argv[1], image.error());
    return 1;
  }
  // Reached only once the image is made, so a refused input leaves an earlier output untouched.
  if (const auto written = atomic_write(argv[2], *image, {.sync = false}); !written) {
    fmt::print(stderr, "{} : {}\n", tool, written.error());
    return 1;
  }
  return 0;
}

}  // namespace elvarin
