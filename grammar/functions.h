// The rule helper library: the vocabulary of the generated rule functions.
//
// Every helper takes the Parser of the check first (none for the pure text functions),
// changes nothing but token morphologies (disambiguation, g_morph2's store), never fails
// and reports nothing: an unknown word has no morphologies, an invalid date or number
// gives none, a pattern that does not compile never matches. Suggestion builders return
// their alternatives joined by "|", never an empty alternative, or the empty text.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_H_

#include "grammar/functions/complement_head.h"  // g_agreement_before
#include "grammar/functions/dates.h"            // check_date_ymd, get_day_ymd, gregorian_to_julian
#include "grammar/functions/disambiguation.h"   // g_select, g_define, g_definefrom, g_addmorph, g_rewrite…
#include "grammar/functions/gender_number.h"    // sugg_sing, sugg_plur, sugg_fem_sing…, switch_gender…
#include "grammar/functions/likely_subject.h"   // sugg_ppas_likely
#include "grammar/functions/neg_pattern.h"      // NegPattern, morph_test
#include "grammar/functions/numbers.h"          // py_int, format_number, format_groups, format_nf, mb_unit
#include "grammar/functions/object_before.h"    // object_gender_number, sugg_ppas_object…
#include "grammar/functions/ord_set.h"          // OrdSet, join_alternatives, clean_alternatives
#include "grammar/functions/simil.h"            // sugg_simil
#include "grammar/functions/subject.h"          // subject_gender_number, sugg_ppas_subject
#include "grammar/functions/tables.h"           // Tables, builtin_tables
#include "grammar/functions/text.h"             // re_sub, undo_ligature, normalize_inclusive_writing
#include "grammar/functions/token_tests.h"      // g_morph…, morph, analyse, g_value, g_tag…, g_agreement…
#include "grammar/functions/verbs.h"            // split_verb, join_verb_and_suffix, sugg_verb…

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_H_
