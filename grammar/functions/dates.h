// Calendar checks of the rules that compare a weekday with a date. Pure functions.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_DATES_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_DATES_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace elvarin::grammar::functions {

struct Date {
  std::int64_t year = 0;
  std::int64_t month = 0;
  std::int64_t day = 0;
  bool operator==(const Date&) const = default;
};

// The date of three texts as found in the sentence, when valid: the month in ASCII digits
// or a French month name in any letter case ("août" or "aout"); the year 1 to 9999; the
// Gregorian leap years, also before 1582.
std::optional<Date> check_date_ymd(std::string_view day, std::string_view month, std::string_view year);

// The French weekday of a date that check_date_ymd accepted; for a date before
// 10 December 1582 the weekday of the Julian calendar; the empty text for 10 to 19
// December 1582 (days that France skipped) and for a month outside 1 to 12.
std::string_view get_day_ymd(std::int64_t year, std::int64_t month, std::int64_t day);

// The weekday three days later ("lundi" gives "jeudi"); "Erreur: jour inconnu" for a
// text that is no weekday.
std::string_view gregorian_to_julian(std::string_view weekday);

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_DATES_H_
