// A temporary home for the integration tests: HOME, XDG_CONFIG_HOME and PATH point into a
// fresh folder, ELVARIN_CLI and ELVARIN_PLUGIN_DIR are unset; the variables come back
// afterwards. Fake products are small files, with or without the marker.
#ifndef ELVARIN_DESKTOP_MODEL_TESTS_INTEGRATION_FIXTURE_H_
#define ELVARIN_DESKTOP_MODEL_TESTS_INTEGRATION_FIXTURE_H_

#include "desktop/model/integration_places.h"
#include "desktop/model/tests/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace elvarin::desktop::testing {

class IntegrationTest : public ::testing::Test {
 protected:
  IntegrationTest() {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "PATH", "ELVARIN_CLI", "ELVARIN_PLUGIN_DIR"}) {
      const char* value = std::getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::filesystem::create_directories(home());
    std::filesystem::create_directories(bin());
    ::setenv("HOME", home().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config().c_str(), 1);
    ::setenv("PATH", bin().c_str(), 1);
    ::unsetenv("ELVARIN_CLI");
    ::unsetenv("ELVARIN_PLUGIN_DIR");
  }
  ~IntegrationTest() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

  std::filesystem::path root() const { return tmp_.path(); }
  std::filesystem::path home() const { return root() / "home"; }
  std::filesystem::path config() const { return root() / "config"; }
  std::filesystem::path bin() const { return root() / "bin"; }
  std::filesystem::path shared() const { return config() / "ormane" / "elvarin.json"; }
  integration::Places places() const { return integration::Places::from_environment(); }

  // A fake elvarin-cli, named by ELVARIN_CLI.
  std::filesystem::path give_cli() {
    const auto cli = root() / "cli" / "elvarin-cli";
    std::filesystem::create_directories(cli.parent_path());
    write_file(cli, "#!/bin/sh\n");
    ::setenv("ELVARIN_CLI", cli.c_str(), 1);
    return cli;
  }
  // A fake product program on PATH, knowing the integration file or not.
  std::filesystem::path give_program(const std::string& name, bool with_marker) {
    const auto program = bin() / name;
    write_file(program, with_marker ? "\x7f"
                                      "ELF...config: elvarin.json..."
                                    : "\x7f"
                                      "ELF... nothing here ...");
    ::chmod(program.c_str(), 0755);
    return program;
  }
  void write_shared(std::string_view text) {
    std::filesystem::create_directories(shared().parent_path());
    write_file(shared(), text);
  }

 private:
  TempFolder tmp_;
  std::filesystem::path config_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace elvarin::desktop::testing

#endif  // ELVARIN_DESKTOP_MODEL_TESTS_INTEGRATION_FIXTURE_H_
