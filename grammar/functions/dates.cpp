/*
 * Checks a date given as three texts and finds its French weekday. check_date_ymd turns the texts
 * into numbers and accepts them only when they form a real date. get_day_ymd expects such a date,
 * since it tests the month but not the day. It computes the Gregorian weekday first, then shifts
 * it through gregorian_to_julian for dates before 10 December 1582.
 */
#include "grammar/functions/dates.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/case_map.h"
#include "grammar/functions/numbers.h"
#include "common/pystr.h"

namespace elvarin::grammar::functions {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"lundi",    "mardi",  "mercredi", "jeudi",
                                                       "vendredi", "samedi", "dimanche"};

constexpr std::array<std::pair<std::string_view, std::int64_t>, 13> kMonths = {{
    {"janvier", 1},
    {"février", 2},
    {"mars", 3},
    {"avril", 4},
    {"mai", 5},
    {"juin", 6},
    {"juillet", 7},
    {"août", 8},
    {"aout", 8},
    {"septembre", 9},
    {"octobre", 10},
    {"novembre", 11},
    {"décembre", 12},
}};

// Offsets of the weekday computation, by month.
constexpr std::array<std::int64_t, 12> kMonthOffsets = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

std::optional<std::int64_t> month_number(std::string_view month) {
  if (!month.empty() && std::ranges::all_of(month, [](char c) { return c >= '0' && c <= '9'; })) return py_int(month);
  const std::string lower = case_map::lower(month);
  for (const auto& [name, number] : kMonths)
    if (lower == name) return number;
  return std::nullopt;
}

std::int64_t days_in_month(std::int64_t year, std::int64_t month) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default: return 31;
  }
}

}  // namespace

std::optional<Date> check_date_ymd(std::string_view day, std::string_view month, std::string_view year) {
  const auto m = month_number(month);
  const auto y = py_int(year);
  const auto d = py_int(day);
  if (!m || !y || !d) return std::nullopt;
  // The month range is tested before days_in_month, which would answer 31 for a number that is no
  // month.
  if (*y < 1 || *y > 9999 || *m < 1 || *m > 12 || *d < 1 || *d > days_in_month(*y, *m)) return std::nullopt;
  return Date{*y, *m, *d};
}

std::string_view get_day_ymd(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (month < 1 || month > 12) return {};
  // January and February count with the year before, so that a leap day comes at the end of the
  // counted year.
  const std::int64_t y = month <= 2 ? year - 1 : year;
  // For 14 July 1789: 1789 + 447 - 17 + 4 + 5 + 14 = 2242, and 2242 % 7 = 2, « mardi ».
  std::int64_t w = (y + y / 4 - y / 100 + y / 400 + kMonthOffsets[static_cast<std::size_t>(month - 1)] + day) % 7;
  if (w < 0) w += 7;  // 0 is Sunday
  const std::string_view name = kWeekdays[static_cast<std::size_t>((w + 6) % 7)];
  if (year > 1582) return name;
  // 9 December 1582 computes as « jeudi » and shifts to « dimanche »; 20 December gives « lundi »
  // unshifted, so the week runs on across the skipped days.
  if (year < 1582 || month < 12 || day < 10) return gregorian_to_julian(name);
  if (day < 20) return {};
  return name;
}

std::string_view gregorian_to_julian(std::string_view weekday) {
  const auto it = std::ranges::find(kWeekdays, weekday);
  if (it == kWeekdays.end()) return "Erreur: jour inconnu";
  return kWeekdays[static_cast<std::size_t>(it - kWeekdays.begin() + 3) % kWeekdays.size()];
}

}  // namespace elvarin::grammar::functions
