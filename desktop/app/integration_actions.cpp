// The "Intégration" page's application side: detection, the switches, and the browse
// dialog. Callbacks name the product by its key, so a detection that changed the list in
// between never moves a toggle onto another product.
#include "desktop/app/preferences.h"

#include "desktop/app/app_state.h"

#include "common/utf8.h"
#include "desktop/app/view_rows.h"
#include "desktop/model/integration_changes.h"
#include "desktop/model/integration_detect.h"
#include "desktop/model/integration_file.h"

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop::app {

namespace {

// The environment's places, and the checker of the build tree this program comes from.
integration::Places program_places() {
  integration::Places places = integration::Places::from_environment();
#ifdef ELVARIN_BUILT_CLI
  places.built_cli = std::filesystem::path(ELVARIN_BUILT_CLI);
#endif
  return places;
}

const integration::Product* product_named(const std::vector<integration::Product>& products, const std::string& key) {
  const auto it = std::find_if(products.begin(), products.end(), [&](const auto& p) { return p.key == key; });
  return it == products.end() ? nullptr : &*it;
}

std::string outcome(const std::string& name, const integration::ChangeResult& result, bool failure_form) {
  if (result) return fmt::format("{} : {}", name, *result);
  return failure_form ? fmt::format("{} : échec — {}", name, result.error())
                      : fmt::format("{} : {}", name, result.error());
}

// One switch of a product's row, then a new detection showing its outcome.
void switch_product(Preferences& preferences, const std::string& key, bool on,
                    integration::ChangeResult (*change)(const integration::Places&, integration::Kind, bool)) {
  const integration::Product* product = product_named(preferences.integration_products(), key);
  const auto kind = integration::kind_of(key);
  if (product == nullptr || !kind) return;
  const std::string name = product->name;
  preferences.refresh_integration(outcome(name, change(program_places(), *kind, on), true));
}

}  // namespace

void Preferences::refresh_integration(std::optional<std::string> message) {
  integration::Detection detection = integration::detect_all(program_places());
  integration_products_ = std::move(detection.products);
  if (!settings_window_) return;
  std::vector<std::string> keys;
  for (const auto& p : integration_products_) keys.push_back(p.key);
  settings_window_->set_integration_rows(integration_rows(integration_products_), std::move(keys));
  // A broken shared file is told on every visit, after the outcome of a change.
  std::string text = message.value_or("");
  if (detection.invalid) {
    const std::string fault = integration::invalid_message(*detection.invalid);
    text = text.empty() ? fault : text + "\n" + fault;
  }
  settings_window_->set_integration_message(QString::fromStdString(text));
}

void Preferences::integration_toggled(const std::string& key, bool on) {
  switch_product(*this, key, on, &integration::set_integration);
}

void Preferences::integration_option_toggled(const std::string& key, bool on) {
  switch_product(*this, key, on, &integration::set_anti_oubli);
}

void Preferences::browse_integration(const std::string& key) {
  const integration::Product* product = product_named(integration_products_, key);
  if (app_.options().self_test || browse_open() || product == nullptr) return;
  BrowseQuestion question{fmt::format("Où est installé {} ?", product->name), std::nullopt};
  if (product->path) {
    const std::filesystem::path folder = std::filesystem::path(*product->path).parent_path();
    if (!folder.empty()) question.folder = folder;
  }
  // The token lives in the answer: an answer dropped unanswered ends the dialog too.
  auto token = std::make_shared<int>(0);
  browse_token_ = token;
  auto answer = [weak = app_.cell(), key, token](std::optional<std::filesystem::path> chosen) {
    if (auto cell = weak.lock())
      cell->run_with([key, chosen = std::move(chosen), token](AppState& state) {
        Preferences& preferences = state.preferences();
        preferences.browse_token_.reset();
        preferences.on_browse_result(key, chosen);
      });
  };
  if (chooser_) return chooser_(std::move(question), std::move(answer));
  choose_in_window(std::move(question), std::move(answer));
}

void Preferences::choose_in_window(BrowseQuestion question,
                                   std::function<void(std::optional<std::filesystem::path>)> answer) {
  if (!settings_window_) return;  // the answer goes unanswered: no dialog counts as open
  window_answer_ = std::move(answer);
  settings_window_->open_browse(QString::fromStdString(question.title),
                                question.folder ? QString::fromStdString(question.folder->string()) : QString());
}

void Preferences::answer_window_browse(const QString& path) {
  auto answer = std::exchange(window_answer_, nullptr);
  if (!answer) return;
  if (path.isEmpty()) return answer(std::nullopt);
  answer(std::filesystem::path(path.toStdString()));
}

void Preferences::on_browse_result(const std::string& key, const std::optional<std::filesystem::path>& chosen) {
  if (!chosen) return;  // cancelled: the rows and the message stay
  const auto kind = integration::kind_of(key);
  const integration::Product* product = product_named(integration_products_, key);
  if (!kind) return;
  const std::string name = product ? product->name : std::string(integration::info(*kind).display_name);
  refresh_integration(outcome(name, integration::set_manual_path(program_places(), *kind, *chosen), false));
}

}  // namespace elvarin::desktop::app
