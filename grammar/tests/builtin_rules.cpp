/*
 * Builds a small rule base in memory, encodes it, and decodes it against its own function tables.
 * The rule data refers to conditions, suggestions and token actions by name, and the tables pair
 * those names with the functions defined here. A name must therefore change in both places at
 * once. Graph and action names likewise link the pieces of data to one another.
 */
#include "grammar/tests/builtin_rules.h"

#include <cstdio>
#include <cstdlib>

#include "grammar/parser.h"
#include "grammar/tests/image_writer.h"

namespace elvarin::grammar::testing {

namespace {

using generated::NameRow;

// "ca va": always applies.
bool cond_ca_va(const Parser&, std::int64_t, std::int64_t, bool, std::string_view, std::string_view) { return true; }
// Keeps every reading of the token.
bool da_keep(const Parser&, std::int64_t, std::int64_t) { return false; }
std::string sugg_ca(const Parser&, std::int64_t, std::int64_t) { return "ça"; }
// Three full stops not followed by a fourth.
bool cond_points(const Parser&, std::string_view sentence, std::string_view, const Caps& caps, bool) {
  // caps.end() is the offset just after the match. The size test comes first so that a match at
  // the very end is accepted without reading past the sentence. In "..." the end is 3, equal to
  // the size, so the rule applies; in "...." a match ending at 3 sees another full stop and is
  // refused.
  return caps.end() >= sentence.size() || sentence[caps.end()] != '.';
}
std::string sugg_points(const Parser&, std::string_view, const Caps&) { return "…"; }

constexpr NameRow<GraphCondFn> kGraphCond[] = {{"_g_cond_g0_1", &cond_ca_va}};
constexpr NameRow<GraphDaFn> kGraphDa[] = {{"_g_da_g0_1", &da_keep}};
constexpr NameRow<GraphStrFn> kGraphStr[] = {{"_g_sugg_g0_1", &sugg_ca}};
constexpr NameRow<RegexCondFn> kRegexCond[] = {{"_c_typo_points_suspension_1", &cond_points}};
constexpr NameRow<RegexStrFn> kRegexStr[] = {{"_s_typo_points_suspension_1", &sugg_points}};

// The pattern is anchored, so only blanks that open the paragraph match. The replacement is empty
// and covers group 0, the whole run.
RegexGroupData tab_group() {
  return {
      "tab",
      {{"^[ \u00A0\u202F   ]+",
        false,
        "#357p",
        "tab_début_ligne",
        4,
        {{"", "-", "", 0, "Espace·s en début de ligne à supprimer\u00A0: utilisez les retraits de paragraphe.", ""}}}}};
}

// The pattern needs a word boundary or a punctuation mark, then at least two spaces. Group 1 holds
// the spaces alone, so the character before them stays out of the replacement: "a  b" becomes "a
// b".
RegexGroupData esp_group() {
  return {"esp",
          {{"(?:\\b|[.?!,:;%‰‱˚»”])(  +)",
            false,
            "#371p",
            "esp_milieu_ligne",
            4,
            {{"", "-", " ", 1, "Espace·s surnuméraire·s à supprimer.", ""}}}}};
}

// The leading "=" marks the replacement as the name of a function, here sugg_points, where the
// groups above give literal text.
RegexGroupData typo_group() {
  return {"typo",
          {{"[.]{3}",
            false,
            "#402p",
            "typo_points_suspension",
            4,
            {{"_c_typo_points_suspension_1", "-", "=_s_typo_points_suspension_1", 0,
              "Points de suspension\u00A0: utilisez le caractère «\u00A0…\u00A0».",
              "https://vitrinelinguistique.oqlf.gouv.qc.ca/"}}}}};
}

// Links are blanked before the sentence passes.
RegexGroupData link_group() {
  return {"", {{"https?://[^ ]+", false, "#420p", "p_lien", 4, {{"", "~", "*", 0, "", ""}}}}};
}

// "ca va" → "ça va": root → "ca" → "va" → rule arc → actions.
GraphData graphe0() {
  // The number in each arc is an index into nodes, so the four nodes must keep their positions.
  // The ids on the last node must match the keys in graph_actions().
  GraphData g{"graphe0", std::vector<NodeData>(4)};
  g.nodes[0].values = {{"ca", 1}};
  g.nodes[1].values = {{"va", 2}};
  g.nodes[2].rule_arcs = {{"#1001", 3}};
  g.nodes[3].action_ids = {"g0__conf_ça__b1_a1_1", "g0__conf_ça__b1_a2_1"};
  return g;
}

// Both actions belong to rule "#1001". The first tests cond_ca_va and proposes the text of
// sugg_ca; the second has an empty condition and names da_keep.
std::vector<GraphActionData> graph_actions() {
  return {
      {"g0__conf_ça__b1_a1_1",
       {"#1001",
        "conf",
        "_g_cond_g0_1",
        "-",
        "=_g_sugg_g0_1",
        {std::int64_t{1}, std::int64_t{1}, std::string("<"), std::string(">"), true, std::int64_t{4},
         std::string("Confusion\u00A0: « ça » (pronom démonstratif) s’écrit avec une cédille."), std::int64_t{1}}}},
      {"g0__conf_ça__b1_a2_1", {"#1001", "conf", "", "=", "_g_da_g0_1", {}}},
  };
}

}  // namespace

// The name "graphe0" must be the same in the sentence group and in the graph itself. The option
// names recur in the groups, defaults, labels and layout, and "tab" is the one option that starts
// off.
RulesData builtin_rules() {
  RulesData d;
  d.paragraph_groups = {tab_group(), esp_group(), typo_group(), link_group()};
  d.sentence_groups = {GraphGroupData{{{"graphe0", "#1000s"}}}};
  d.graphs = {graphe0()};
  d.graph_actions = graph_actions();
  d.links = {{"0", ""}, {"1", "https://fr.wiktionary.org/wiki/%C3%A7a"}};
  d.option_defaults = {{"conf", true}, {"esp", true}, {"tab", false}, {"typo", true}};
  d.option_labels = {
      {"__optiontitle__", "", ""},
      {"basic", "Typographie", ""},
      {"conf", "Confusions et faux-amis",
       "Cherche des erreurs souvent dues à l’homonymie (par exemple, les confusions entre « faîte » et « faite »)."},
      {"esp", "Espaces surnuméraires", "Signale les espaces inutiles entre les mots, en début et en fin de ligne."},
      {"gramm", "Noms et adjectifs", ""},
      {"tab", "Tabulations surnuméraires", "Signale les tabulations inutiles en début et en fin de ligne."},
      {"typo", "Signes typographiques", ""},
  };
  d.option_layout = {{"basic", {{"typo"}, {"esp", "tab"}}}, {"gramm", {{"conf"}}}};
  return d;
}

generated::NameTables builtin_tables() { return {kGraphCond, kGraphDa, kGraphStr, kRegexCond, kRegexStr}; }

// Passing through encode and decode puts the fixture through the same image format that Rules
// reads. A decoding failure prints its error and aborts, so a caller never receives a partly
// loaded rule base.
Rules load_builtin_rules() {
  auto rules = Rules::decode(encode(builtin_rules()), builtin_tables());
  if (!rules) {
    std::fprintf(stderr, "%s\n", rules.error().c_str());
    std::abort();
  }
  return std::move(*rules);
}

}  // namespace elvarin::grammar::testing
