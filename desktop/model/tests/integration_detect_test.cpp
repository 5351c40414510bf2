// Detection of fake products on PATH and in the integration file.
#include "desktop/model/integration_detect.h"
#include "desktop/model/integration_file.h"
#include "desktop/model/tests/integration_fixture.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace elvarin::desktop::integration {
namespace {

using desktop::testing::write_file;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

using Detect = desktop::testing::IntegrationTest;

std::vector<std::string> names(const Detection& d) {
  std::vector<std::string> out;
  for (const auto& p : d.products) out.push_back(p.key);
  return out;
}

TEST_F(Detect, NothingInstalledAndNoChecker) {
  const Detection d = detect_all(places());
  EXPECT_FALSE(d.invalid);
  EXPECT_EQ(names(d), (std::vector<std::string>{"ulmora", "ambrel", "odrisk"}));
  for (const Product& p : d.products) {
    EXPECT_FALSE(p.path);
    EXPECT_FALSE(p.enabled);
    EXPECT_FALSE(p.switchable);
    EXPECT_EQ(p.note, "Outil elvarin-cli absent de cette copie d'Elvarin : intégration impossible.");
  }
  EXPECT_EQ(d.products[1].option, false);
  EXPECT_FALSE(d.products[0].option);
}

TEST_F(Detect, FakeProductsWithAndWithoutTheMarker) {
  give_cli();
  const fs::path ulmora = give_program("ulmora", true);
  const fs::path odrisk = give_program("odrisk", false);
  write_shared(R"({"products": {"ambrel": {"enabled": "true"}, "odrisk": {"enabled": true}}})");
  const Detection d = detect_all(places());
  ASSERT_EQ(d.products.size(), 3U);
  EXPECT_EQ(d.products[0].path, ulmora.string());
  EXPECT_EQ(d.products[0].note, "Cocher pour que Ulmora utilise Elvarin.");
  EXPECT_TRUE(d.products[0].switchable);
  // "true" as a text does not switch Ambrel on; nothing locates it.
  EXPECT_FALSE(d.products[1].enabled);
  EXPECT_EQ(d.products[1].note, "Si Ambrel est installé ailleurs, utiliser « Parcourir… » pour l'indiquer.");
  EXPECT_TRUE(d.products[2].enabled);
  EXPECT_EQ(d.products[2].path, odrisk.string());
  EXPECT_EQ(d.products[2].note,
            "Activée : Odrisk utilise Elvarin (redémarrer Odrisk s'il était ouvert). Attention : cette version de "
            "Odrisk ne prend pas encore en charge Elvarin ; la mise à jour de Odrisk en tiendra compte.");
}

TEST_F(Detect, RecordedPathsPathSearchAndBundles) {
  give_cli();
  // A recorded path that no longer exists falls back to PATH; an empty PATH element is the
  // current folder; a PATH hit must be a regular file.
  write_shared(R"({"products": {"ambrel": {"path": "/nulle/part/ambrel"}}})");
  fs::create_directory(bin() / "ambrel");
  const SharedReading shared = load_shared(places());
  EXPECT_FALSE(locate(shared.content, Kind::Ambrel, places()));
  fs::remove(bin() / "ambrel");
  const fs::path here = fs::current_path();
  fs::current_path(root());
  write_file(root() / "ambrel", "elvarin.json");
  Places p = places();
  p.path_variable = "/nulle/part::" + bin().string();
  EXPECT_EQ(locate(shared.content, Kind::Ambrel, p), fs::path("ambrel"));
  fs::current_path(here);

  // A bundle: the program file named after it, else the first one.
  const fs::path bundle = root() / "Ulmora.app";
  fs::create_directories(bundle / "Contents" / "MacOS");
  write_file(bundle / "Contents" / "MacOS" / "ULMORA", "x");
  write_file(bundle / "Contents" / "MacOS" / "aide", "x");
  EXPECT_EQ(product_executable(bundle), bundle / "Contents" / "MacOS" / "ULMORA");
  EXPECT_FALSE(product_executable(root() / "vide"));
}

TEST_F(Detect, FifosAndHugeProgramFilesGiveNoWarningAndNoWait) {
  give_cli();
  const fs::path fifo = root() / "ulmora-fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  write_shared(R"({"products": {"ulmora": {"path": ")" + fifo.string() + R"("}}})");
  const Detection d = detect_all(places());
  EXPECT_EQ(d.products[0].path, fifo.string());
  EXPECT_EQ(d.products[0].note, "Cocher pour que Ulmora utilise Elvarin.");

  // A program file over the cap is not read: no warning, whatever it holds.
  const fs::path huge = bin() / "odrisk";
  const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 2 << 20), 0);
  ::close(fd);
  EXPECT_EQ(contract_warning(huge, info(Kind::Odrisk), 1 << 20), "");
  EXPECT_THAT(contract_warning(huge, info(Kind::Odrisk), 4 << 20), HasSubstr("Attention"));
}

}  // namespace
}  // namespace elvarin::desktop::integration
