// The main of the small build tools that lay out a table as the image the program embeds and
// reads in place:
//
//   TOOL INPUT OUT
//
// Each tool gives only how its image is made; reading, writing and what is said on failure are
// the same for all.
#ifndef ELVARIN_COMMON_IMAGE_TOOL_H_
#define ELVARIN_COMMON_IMAGE_TOOL_H_

#include <expected>
#include <functional>
#include <string>
#include <string_view>

namespace elvarin {

// The image's bytes made from the input's bytes, or why the input is refused (in French).
using ImageMaker = std::function<std::expected<std::string, std::string>(std::string_view input)>;

// Reads argv[1], makes its image with `make` and writes it to argv[2] atomically (without
// syncing: it is a build output). Returns the process's exit status: 0; 1 when the input cannot
// be read or is refused or the output cannot be written; 2 on a wrong command line. Every
// failure is said on stderr, after `tool`'s name; `input_name` names the input in the usage line.
int run_image_tool(int argc, char** argv, std::string_view tool, std::string_view input_name, const ImageMaker& make);

}  // namespace elvarin

#endif  // ELVARIN_COMMON_IMAGE_TOOL_H_
