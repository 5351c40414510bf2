/*
 * Maps quit scenarios to the names handed to the child process and back, both ways by a linear
 * search of one table.
 */
#include "desktop/selftest/quit_scenarios.h"

#include <array>
#include <utility>

namespace elvarin::desktop::selftest {

namespace {

// A new scenario needs an entry and a larger size; a size beyond the entries would make the empty
// name match Menu.
constexpr std::array<std::pair<QuitScenario, std::string_view>, 6> kNames{{
    {QuitScenario::Menu, "menu"},
    {QuitScenario::CtrlQ, "ctrl-q"},
    {QuitScenario::Save, "enregistrer"},
    {QuitScenario::Discard, "ne-pas-enregistrer"},
    {QuitScenario::Cancel, "annuler"},
    {QuitScenario::Windows, "fenetres"},
}};

}  // namespace

std::string_view scenario_name(QuitScenario scenario) {
  for (const auto& [value, name] : kNames)
    if (value == scenario) return name;
  return {};
}

std::optional<QuitScenario> scenario_named(std::string_view name) {
  for (const auto& [value, known] : kNames)
    if (known == name) return value;
  return std::nullopt;
}

}  // namespace elvarin::desktop::selftest
