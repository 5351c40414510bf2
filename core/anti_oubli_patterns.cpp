/*
 * Compiles the regular expressions behind the mail checks into one shared set. Two spot the
 * mention of an attachment, one spots wording that puts the sending off, and two look just before
 * or just after a mention for signs that the attachment is someone else's or absent. The last
 * matches a reply or forward marker at the head of a subject.
 */
#include "core/anti_oubli_patterns.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/fatal.h"
#include "common/no_destructor.h"

namespace elvarin::core::anti_oubli {
namespace {

regex::Regex build(std::string_view pattern) {
  auto re = regex::Regex::backtracking(pattern);
  // This branch must not return: the next statement dereferences re unconditionally.
  if (!re) {
    die_on_corrupt_data("motif anti-oubli", re.error());
  }
  return std::move(*re);
}

// Verbose patterns: "\ " is a literal space; line breaks only separate the alternatives.
constexpr std::string_view kStrong = R"((?ix)
  \bci[-\ ]?jointe?s?\b
| \bjointe?s?\ (?:à|au|a)\ (?:ce|cet|cette|la\ présente|le\ présent|mon|notre)\b
| \ben\ annexes?\b
| \bannexée?s?\ (?:à|au)\b
| \bje\ (?:vous\ |te\ |t['’]\ ?)?joins\b
| \bplease\ find\b
| \b(?:i\ have|i['’]ve|i\ am|i['’]m|we\ have|we['’]ve|is|are)\ attach(?:ed|ing)\b
| \battached\ (?:is|are|you\ will\ find|please)\b
| \b(?:document|fichier|file)s?\ (?:attachée?s?|attached|enclosed)\b)";

// A bare « pj » is not enough: it needs a lead-in, as in « voir la pj », or a colon, as in « PJ :
// ».
constexpr std::string_view kWeak = R"((?ix)
  \bpi[eè]ces?\ jointes?\b
| (?:^|\s|\()(?:en|voir|voici|cf\.?)\ (?:la\ |les\ )?(?:p\.\ ?j\b\.?|pj\b)
| ^\s*p\.?\ ?j\.?\s*:
| \battachments?\b
| \benclosed\b
| \b(?:voici|voilà|je\ (?:vous\ |te\ |t['’]\ ?)?(?:envoie|transmets|fais\ parvenir))\ (?:le|la|les|l['’]|mon|ma|mes|notre|nos)\ ?(?:fichiers?|documents?|photos?|images?|captures?\ d['’]écran|pdf)\b)";

// The word boundaries enclose the whole group, so « demain » matches and « lendemain » does not.
constexpr std::string_view kLater = R"((?ix)\b(?:
  plus\ tard|demain|bientôt|sous\ peu|dès\ que|la\ semaine\ prochaine|ce\ soir|séparément
| dans\ un\ (?:autre|prochain|second|deuxième)\ (?:courriel|message|envoi)
| (?:enverrai|enverrons|joindrai|joindrons|transmettrai|transmettrons|ferai\ parvenir)
| m['’]\ ?(?:envoyer|transmettre|faire\ parvenir|renvoyer)|me\ (?:l['’]\ ?|les\ )?(?:envoyer|transmettre|faire\ parvenir|renvoyer)
| later|tomorrow|soon|separately|will\ (?:send|attach)|send\ me
)\b)";

// Anchored at its end, so the input must stop where the mention begins: « merci pour votre »
// matches, « merci pour votre aide » does not.
constexpr std::string_view kNotMineBefore = R"((?ix)(?:
  \b(?:ta|tes|ton|votre|vos|sa|ses|son|leur|leurs|sans|aucune?|ni|your|no|without|their|his|her)
| \bpas\ d['’e]\ ?
| \bmerci\ (?:pour|de)(?:\ (?:la|les|le|ta|tes|votre|vos))?
| \bthanks?\ (?:you\ )?for(?:\ (?:the|your))?
)\s*$)";

constexpr std::string_view kNotMineAfter = R"((?ix)^\s*(?:
  que\ (?:tu|vous|il|elle|ils|elles|on)\b
| (?:de|du|dans)\ (?:ton|ta|votre|son|sa|leur)\ (?:message|courriel|courrier|envoi)
| reçue?s?\b
| you\ sent
| from\ you
))";

}  // namespace

const Patterns& patterns() {
  // Initialisers are positional and share one type, so a swap against the field order of Patterns
  // would still compile. The subject pattern takes one marker per match: « Re[2]: Fw: essai »
  // leaves « Fw: essai ».
  static const NoDestructor<Patterns> p(Patterns{
      build(R"((?i)^\s*(?:re|ré|rép|tr|fw|fwd|aw|wg)\s*(?:\[\d+\])?\s*:\s*)"),
      build(kStrong),
      build(kWeak),
      build(kLater),
      build(kNotMineBefore),
      build(kNotMineAfter),
  });
  return *p;
}

}  // namespace elvarin::core::anti_oubli
