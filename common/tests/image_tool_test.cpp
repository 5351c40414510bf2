/*
 * Runs the image tool in-process on files in a fresh folder, with a toy converter that brackets
 * its input and refuses a leading "#", then checks exit codes and output files.
 */
#include "common/image_tool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/tests/folder_test.h"

namespace elvarin {
namespace {

namespace fs = std::filesystem;

class ImageTool : public testing::FolderTest {
 protected:
  // The arguments are taken by value so that argv can point at mutable characters that live until
  // the tool returns.
  int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return run_image_tool(static_cast<int>(argv.size()), argv.data(), "outil", "TABLE",
                          [](std::string_view input) -> std::expected<std::string, std::string> {
                            if (input.starts_with("#")) return std::unexpected("commentaire en tête");
                            return "[" + std::string(input) + "]";
                          });
  }
  fs::path write(const std::string& name, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before the path is used.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }
  static std::string read(const fs::path& p) {
    std::stringstream ss;
    ss << std::ifstream(p, std::ios::binary).rdbuf();
    return ss.str();
  }
};

TEST_F(ImageTool, WritesTheImageOfItsInput) {
  const fs::path out = dir_ / "image.bin";
  EXPECT_EQ(run({"outil", write("table.tsv", "abc").string(), out.string()}), 0);
  EXPECT_EQ(read(out), "[abc]");
}

TEST_F(ImageTool, FailuresWriteNothing) {
  const fs::path out = dir_ / "image.bin";
  // 2 marks a wrong command line, 1 a failure while reading, converting or writing.
  EXPECT_EQ(run({"outil", write("table.tsv", "abc").string()}), 2);                           // no output named
  EXPECT_EQ(run({"outil", (dir_ / "absente.tsv").string(), out.string()}), 1);                // unreadable
  EXPECT_EQ(run({"outil", write("refusée.tsv", "# x").string(), out.string()}), 1);           // refused
  EXPECT_EQ(run({"outil", write("t.tsv", "abc").string(), (dir_ / "x" / "y").string()}), 1);  // no folder
  // Of the runs above, the unreadable and the refused ones named this path.
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace elvarin
