/*
 * Holds the spelling knowledge of a suggestion search: which characters can be read for one
 * another, which groups of letters can replace one or two characters or a word ending, and how
 * much a substitution weighs. The functions find their answer with a switch and return views of
 * constant arrays or literals, so nothing is copied and results stay valid for the whole run. An
 * unlisted key gives an empty list or no value. char_player_data offers the raw tables;
 * char_player adds the default weight, the rule about neighbouring consonants and a table of
 * weights filled on first use.
 */
#include "spell/char_player.h"

#include <array>

namespace elvarin::spell {
namespace {

using L = std::u32string_view;

// --- Characters read in place of one another ---

constexpr L kApostrophe = U"’";
// Each apostrophe-like character is read as itself or as the typographic apostrophe.
constexpr L kAposAscii = U"'’", kAposGrave = U"`’", kAposAcute = U"´’", kAposModifier = U"ʼ’", kAposArmenian = U"՚’",
            kAposLeftQuote = U"‘’", kAposReversed = U"‛’", kAposPrime = U"′’", kAposReversedPrime = U"‵’",
            kAposSaltilloUpper = U"Ꞌ’", kAposSaltillo = U"ꞌ’";

// --- Spellings of one character (doubled consonants, digraphs) ---

constexpr L k1b[] = {U"bb"}, k1B[] = {U"BB"};
// Lists come in pairs, all lower case and all capitals; a mixed form such as "Ch" is not offered.
// The array length is deduced and travels with the returned view, so an entry can be added without
// updating a count.
constexpr L k1c[] = {U"cc", U"ss", U"qu", U"ch"}, k1C[] = {U"CC", U"SS", U"QU", U"CH"};
constexpr L k1d[] = {U"dd"}, k1D[] = {U"DD"};
constexpr L k1f[] = {U"ff", U"ph"}, k1F[] = {U"FF", U"PH"};
constexpr L k1g[] = {U"gu", U"ge", U"gg", U"gh"}, k1G[] = {U"GU", U"GE", U"GG", U"GH"};
constexpr L k1j[] = {U"jj", U"dj"}, k1J[] = {U"JJ", U"DJ"};
constexpr L k1k[] = {U"qu", U"ck", U"ch", U"cu", U"kk", U"kh"}, k1K[] = {U"QU", U"CK", U"CH", U"CU", U"KK", U"KH"};
constexpr L k1l[] = {U"ll"}, k1L[] = {U"LL"};
constexpr L k1m[] = {U"mm", U"mn"}, k1M[] = {U"MM", U"MN"};
constexpr L k1n[] = {U"nn", U"nm", U"mn"}, k1N[] = {U"NN", U"NM", U"MN"};
// A replacement may have three characters, so no code should assume that one character always
// becomes two.
constexpr L k1o[] = {U"au", U"eau"}, k1O[] = {U"AU", U"EAU"};
constexpr L k1p[] = {U"pp", U"ph"}, k1P[] = {U"PP", U"PH"};
constexpr L k1q[] = {U"qu", U"ch", U"cq", U"ck", U"kk"}, k1Q[] = {U"QU", U"CH", U"CQ", U"CK", U"KK"};
constexpr L k1r[] = {U"rr"}, k1R[] = {U"RR"};
constexpr L k1s[] = {U"ss", U"sh"}, k1S[] = {U"SS", U"SH"};
constexpr L k1t[] = {U"tt", U"th"}, k1T[] = {U"TT", U"TH"};
constexpr L k1x[] = {U"cc", U"ct", U"xx"}, k1X[] = {U"CC", U"CT", U"XX"};
constexpr L k1z[] = {U"ss", U"zh"}, k1Z[] = {U"SS", U"ZH"};
constexpr L k1ae[] = {U"ae"}, k1AE[] = {U"AE"};
constexpr L k1eacute[] = {U"ai", U"ei"}, k1EACUTE[] = {U"AI", U"EI"};
constexpr L k1oe[] = {U"oe", U"eu"}, k1OE[] = {U"OE", U"EU"};

// Case matters, and accented letters are not folded to their base: "é" has a list of its own,
// while "ô" and "ç" fall to the default and get an empty list. A new array has no effect until it
// has a case here.
Replacements d1tox(char32_t c) {
  switch (c) {
    case U'b': return k1b;
    case U'B': return k1B;
    case U'c': return k1c;
    case U'C': return k1C;
    case U'd': return k1d;
    case U'D': return k1D;
    case U'f': return k1f;
    case U'F': return k1F;
    case U'g': return k1g;
    case U'G': return k1G;
    case U'j': return k1j;
    case U'J': return k1J;
    case U'k': return k1k;
    case U'K': return k1K;
    case U'l': return k1l;
    case U'L': return k1L;
    case U'm': return k1m;
    case U'M': return k1M;
    case U'n': return k1n;
    case U'N': return k1N;
    case U'o': return k1o;
    case U'O': return k1O;
    case U'p': return k1p;
    case U'P': return k1P;
    case U'q': return k1q;
    case U'Q': return k1Q;
    case U'r': return k1r;
    case U'R': return k1R;
    case U's': return k1s;
    case U'S': return k1S;
    case U't': return k1t;
    case U'T': return k1T;
    case U'x': return k1x;
    case U'X': return k1X;
    case U'z': return k1z;
    case U'Z': return k1Z;
    case U'æ': return k1ae;
    case U'Æ': return k1AE;
    case U'é': return k1eacute;
    case U'É': return k1EACUTE;
    case U'œ': return k1oe;
    case U'Œ': return k1OE;
    default: return {};
  }
}

// --- Spellings of two characters ---

constexpr L k2ae[] = {U"æ", U"é"}, k2AE[] = {U"Æ", U"É"};
constexpr L k2ai[] = {U"ei", U"é", U"è", U"ê", U"ë"}, k2AI[] = {U"EI", U"É", U"È", U"Ê", U"Ë"};
// "am", "an", "em" and "en" form a closed set: each lists the other three, and the same holds in
// capitals. A change to one of them needs the matching change in the rest.
constexpr L k2am[] = {U"an", U"en", U"em"}, k2AM[] = {U"AN", U"EN", U"EM"};
constexpr L k2an[] = {U"am", U"en", U"em"}, k2AN[] = {U"AM", U"EN", U"EM"};
// A replacement may be longer or shorter than the pair: "au" becomes "eau", three characters, or
// "o", just one.
constexpr L k2au[] = {U"eau", U"o", U"ô"}, k2AU[] = {U"EAU", U"O", U"Ô"};
constexpr L k2ch[] = {U"sh", U"c", U"ss"}, k2CH[] = {U"SH", U"C", U"SS"};
constexpr L k2ck[] = {U"qu", U"q"}, k2CK[] = {U"QU", U"Q"};
constexpr L k2ct[] = {U"x", U"cc"}, k2CT[] = {U"X", U"CC"};
constexpr L k2ei[] = {U"ai", U"é", U"è", U"ê", U"ë"}, k2EI[] = {U"AI", U"É", U"È", U"Ê", U"Ë"};
constexpr L k2em[] = {U"an", U"am", U"en"}, k2EM[] = {U"AN", U"AM", U"EN"};
constexpr L k2en[] = {U"an", U"am", U"em"}, k2EN[] = {U"AN", U"AM", U"EM"};
constexpr L k2gg[] = {U"gu"}, k2GG[] = {U"GU"};
constexpr L k2gu[] = {U"gg"}, k2GU[] = {U"GG"};
constexpr L k2oa[] = {U"oi"}, k2OA[] = {U"OI"};
// The way back from k1oe, where "œ" gives "oe"; likewise "ph" gives "f" here and "f" gives "ph"
// there.
constexpr L k2oe[] = {U"œ"}, k2OE[] = {U"Œ"};
constexpr L k2oi[] = {U"oa", U"oie"}, k2OI[] = {U"OA", U"OIE"};
constexpr L k2ph[] = {U"f"}, k2PH[] = {U"F"};
constexpr L k2qu[] = {U"q", U"cq", U"ck", U"c", U"k"}, k2QU[] = {U"Q", U"CQ", U"CK", U"C", U"K"};
constexpr L k2ss[] = {U"c", U"ç"}, k2SS[] = {U"C", U"Ç"};
// One way only: "ein" has three characters and cannot be a key of d2tox.
constexpr L k2un[] = {U"ein"}, k2UN[] = {U"EIN"};

// --- Word endings ---

constexpr L kF2ai[] = {U"aient", U"ais", U"et"}, kF2AI[] = {U"AIENT", U"AIS", U"ET"};
constexpr L kF2an[] = {U"ant", U"ent"}, kF2AN[] = {U"ANT", U"ENT"};
// An entry stands in place of the pair and is not added after it: "ait" does not begin with "ei".
// That is why "ant" in the list for "an" repeats both letters.
constexpr L kF2ei[] = {U"ait", U"ais"}, kF2EI[] = {U"AIT", U"AIS"};
constexpr L kF2en[] = {U"ent", U"ant", U"ène", U"enne"}, kF2EN[] = {U"ENT", U"ANT", U"ÈNE", U"ENNE"};
constexpr L kF2oi[] = {U"ois", U"oit", U"oix"}, kF2OI[] = {U"OIS", U"OIT", U"OIX"};
constexpr L kF2on[] = {U"ons", U"ont"}, kF2ON[] = {U"ONS", U"ONT"};

// As with the two-letter endings, the key letter is replaced: "a" becomes "as", not "aas".
constexpr L kF1a[] = {U"as", U"at", U"ant", U"ah"}, kF1A[] = {U"AS", U"AT", U"ANT", U"AH"};
constexpr L kF1c[] = {U"ch", U"que"}, kF1C[] = {U"CH", U"QUE"};
// The accented e's share the first eight endings of "e".
constexpr L kF1e[] = {U"et", U"er", U"ets", U"ée", U"ez", U"ai", U"ais", U"ait", U"ent", U"eh"};
// Must keep the order of the lower-case list, because the accented capitals take its first eight
// entries by position.
constexpr L kF1E[] = {U"ET", U"ER", U"ETS", U"ÉE", U"EZ", U"AI", U"AIS", U"AIT", U"ENT", U"EH"};
// Leaves out the last two, "ent" and "eh". An ending inserted before them would push "ée" or
// another shared entry along and could drop one from the accented lists; one appended at the end
// reaches plain "e" alone.
constexpr Replacements kF1eAccented = Replacements(kF1e).first(8);
constexpr Replacements kF1EAccented = Replacements(kF1E).first(8);
constexpr L kF1g[] = {U"gh"}, kF1G[] = {U"GH"};
constexpr L kF1i[] = {U"is", U"it", U"ie", U"in"}, kF1I[] = {U"IS", U"IT", U"IE", U"IN"};
constexpr L kF1k[] = {U"que"}, kF1K[] = {U"QUE"};
constexpr L kF1n[] = {U"nt", U"nd", U"ns", U"nh"}, kF1N[] = {U"NT", U"ND", U"NS", U"NH"};
constexpr L kF1o[] = {U"aut", U"ot", U"os"}, kF1O[] = {U"AUT", U"OT", U"OS"};
constexpr L kF1p[] = {U"ph"}, kF1P[] = {U"PH"};
constexpr L kF1s[] = {U"sh"}, kF1S[] = {U"SH"};
constexpr L kF1t[] = {U"th"}, kF1T[] = {U"TH"};
constexpr L kF1u[] = {U"ut", U"us", U"uh"}, kF1U[] = {U"UT", U"US", U"UH"};

// The two characters of a key of exactly two characters, packed; 0 for any other text.
constexpr char32_t kNoKey = 0;
// The first character fills the upper 32 bits and the second the lower 32, so different pairs
// never collide: "ae" gives 0x0000006100000065. The cast has to come before the shift, since
// shifting a 32-bit value by 32 is undefined. Being constexpr, the result can serve as a case
// label, and a pair listed twice in one switch will not compile.
constexpr unsigned long long pack(char32_t a, char32_t b) { return (static_cast<unsigned long long>(a) << 32) | b; }
// No case uses 0, so a text that is shorter or longer than two characters ends in the default
// branch of the calling switch.
unsigned long long key_of(std::u32string_view two) { return two.size() == 2 ? pack(two[0], two[1]) : kNoKey; }

// The accent group of a character of the weight table (0: none).
int accent_group(char32_t c) {
  // The numbers are compared for equality and carry no order. The plain letter belongs to its
  // group, so "e" against "é" counts as a change of accent. Capitals and letters with a diaeresis
  // have no group: "e" against "ë" ends up at 1.0 in distance_between_chars.
  switch (c) {
    case U'a':
    case U'à':
    case U'á':
    case U'â':
    case U'ã': return 1;
    case U'e':
    case U'è':
    case U'é':
    case U'ê':
    case U'ẽ': return 2;
    case U'i':
    case U'ì':
    case U'í':
    case U'î':
    case U'ĩ': return 3;
    case U'o':
    case U'ò':
    case U'ó':
    case U'ô':
    case U'õ': return 4;
    case U'u':
    case U'ù':
    case U'ú':
    case U'û':
    case U'ũ': return 5;
    case U'y':
    case U'ý':
    case U'ŷ':
    case U'ỳ':
    case U'ỹ': return 6;
    default: return 0;
  }
}

// The listed weights of `b` written for the consonant `a`.
std::optional<double> consonant_weight(char32_t a, char32_t b) {
  // The pair is ordered, and the table is not symmetric: "t" to "d" is listed with 0.9, but "d" to
  // "t" is not and ends up at 1.0. Swapping the arguments can therefore change a score. Smaller
  // numbers mean closer letters.
  switch (pack(a, b)) {
    case pack(U'b', U'd'): return 0.8;
    case pack(U'b', U'h'): return 0.9;
    case pack(U'c', U'k'):
    case pack(U'c', U'q'):
    case pack(U'c', U's'):
    case pack(U'c', U'x'): return 0.5;
    case pack(U'c', U'z'): return 0.8;
    // "ç" belongs to no accent group, so its closeness to "c" needs entries here, one for each
    // direction. They use the same 0.1 as a change of accent.
    case pack(U'c', U'ç'): return 0.1;
    case pack(U'ç', U'c'): return 0.1;
    case pack(U'ç', U'k'):
    case pack(U'ç', U'q'):
    case pack(U'ç', U's'):
    case pack(U'ç', U'x'): return 0.5;
    case pack(U'ç', U'z'): return 0.8;
    case pack(U'd', U'b'): return 0.8;
    case pack(U'f', U'v'): return 0.8;
    case pack(U'g', U'j'): return 0.5;
    case pack(U'g', U'q'): return 0.8;
    case pack(U'h', U'b'): return 0.9;
    case pack(U'j', U'g'): return 0.5;
    case pack(U'j', U'i'): return 0.8;
    case pack(U'k', U'c'):
    case pack(U'k', U'x'): return 0.5;
    case pack(U'k', U'q'): return 0.1;
    // The second character need not be a consonant: "i" is listed for "l" and for "j".
    case pack(U'l', U'i'): return 0.8;
    case pack(U'm', U'n'): return 0.6;
    case pack(U'n', U'm'): return 0.6;
    case pack(U'n', U'r'): return 0.8;
    case pack(U'n', U'ñ'): return 0.1;
    case pack(U'p', U'q'): return 0.8;
    case pack(U'q', U'c'): return 0.5;
    case pack(U'q', U'g'):
    case pack(U'q', U'p'): return 0.8;
    case pack(U'q', U'k'): return 0.1;
    case pack(U'r', U'j'): return 0.9;
    case pack(U'r', U'n'): return 0.8;
    case pack(U's', U'c'):
    case pack(U's', U'x'):
    case pack(U's', U'z'): return 0.5;
    case pack(U's', U'ç'): return 0.1;
    case pack(U't', U'd'): return 0.9;
    case pack(U'v', U'f'): return 0.8;
    case pack(U'v', U'w'): return 0.2;
    case pack(U'w', U'v'): return 0.2;
    case pack(U'x', U'c'):
    case pack(U'x', U'k'):
    case pack(U'x', U'q'):
    case pack(U'x', U's'): return 0.5;
    case pack(U'z', U's'): return 0.5;
    // No value means "not listed", which differs from a weight; the callers turn it into 1.0.
    default: return std::nullopt;
  }
}

// Says which first characters have weights: a to z, "ç" and the accented letters of a group.
// Capitals are outside, and so is "ñ", although it appears as a second character in the pair for
// "n".
bool is_weight_key(char32_t c) { return (c >= U'a' && c <= U'z') || c == U'ç' || accent_group(c) != 0; }

bool is_consonant(std::optional<char32_t> c) {
  // No character, as at the edge of a word, counts as no consonant.
  if (!c) return false;
  // "y" is missing in both cases and so counts as a vowel here, as does any character not listed.
  switch (*c) {
    case U'B':
    case U'C':
    case U'D':
    case U'F':
    case U'G':
    case U'H':
    case U'J':
    case U'K':
    case U'L':
    case U'M':
    case U'N':
    case U'P':
    case U'Q':
    case U'R':
    case U'S':
    case U'T':
    case U'V':
    case U'W':
    case U'X':
    case U'Z':
    case U'b':
    case U'c':
    case U'd':
    case U'f':
    case U'g':
    case U'h':
    case U'j':
    case U'k':
    case U'l':
    case U'm':
    case U'n':
    case U'p':
    case U'q':
    case U'r':
    case U's':
    case U't':
    case U'v':
    case U'w':
    case U'x':
    case U'z':
    case U'Ç':
    case U'Ñ':
    case U'ç':
    case U'ñ': return true;
    default: return false;
  }
}

}  // namespace

namespace char_player_data {

// The literals carry their length: this runs for every step of the suggestion search.
using namespace std::string_view_literals;

// Gives the characters that can be read for the one written, the character itself included. The
// relation is not mutual: "ł" is listed for "l" but is no key, so asking for it gives no value. A
// caller has to handle that case itself, as no value is not the same as an empty text.
std::optional<std::u32string_view> d1to1(char32_t c) {
  switch (c) {
    // Digits lead to letters, but no letter lists a digit: "0" can be read as "o", while "o"
    // cannot be read as "0".
    case U'0': return U"0₀oôOÔ"sv;
    case U'1': return U"1₁liîLIÎ"sv;
    case U'2': return U"2₂zZ"sv;
    case U'3': return U"3₃eéèêEÉÈÊ"sv;
    case U'4': return U"4₄aàâAÀÂ"sv;
    case U'5': return U"5₅sgSG"sv;
    case U'6': return U"6₆bdgBDG"sv;
    case U'7': return U"7₇ltLT"sv;
    case U'8': return U"8₈bB"sv;
    case U'9': return U"9₉gbdGBD"sv;
    case U'a':
    case U'à':
    case U'á':
    case U'â':
    // Accented forms share the list of their base letter, so the order does not favour the accent
    // that was written: for "à" the list still begins with "a". The capitals have a list of their
    // own, with the capital of each pair first.
    case U'ä': return U"aAàÀâÂáÁäÄāĀæÆ"sv;
    case U'A':
    case U'À':
    case U'Á':
    case U'Â':
    case U'Ä': return U"AaÀàÂâÁáÄäĀāÆæ"sv;
    case U'æ': return U"æÆéÉaA"sv;
    case U'Æ': return U"ÆæÉéAa"sv;
    case U'b': return U"bB"sv;
    case U'B': return U"Bb"sv;
    case U'c':
    case U'ç': return U"cCçÇsSkKqQśŚŝŜ"sv;
    case U'C':
    case U'Ç': return U"CcÇçSsKkQqŚśŜŝ"sv;
    case U'd': return U"dDðÐ"sv;
    case U'D': return U"DdÐð"sv;
    case U'e':
    case U'è':
    case U'é':
    case U'ê':
    case U'ë': return U"eEéÉèÈêÊëËēĒœŒ"sv;
    case U'E':
    case U'È':
    case U'É':
    case U'Ê':
    case U'Ë': return U"EeÉéÈèÊêËëĒēŒœ"sv;
    case U'f': return U"fF"sv;
    case U'F': return U"Ff"sv;
    case U'g': return U"gGjJĵĴ"sv;
    case U'G': return U"GgJjĴĵ"sv;
    case U'h': return U"hH"sv;
    case U'H': return U"Hh"sv;
    case U'i':
    case U'ì':
    case U'í':
    case U'î':
    case U'ï': return U"iIîÎïÏyYíÍìÌīĪÿŸ"sv;
    case U'I':
    case U'Ì':
    case U'Í':
    case U'Î':
    case U'Ï': return U"IiÎîÏïYyÍíÌìĪīŸÿ"sv;
    case U'j': return U"jJgGĵĴ"sv;
    case U'J': return U"JjGgĴĵ"sv;
    case U'k': return U"kKcCqQ"sv;
    case U'K': return U"KkCcQq"sv;
    case U'l': return U"lLłŁ"sv;
    case U'L': return U"LlŁł"sv;
    case U'm': return U"mMḿḾ"sv;
    case U'M': return U"MmḾḿ"sv;
    case U'n': return U"nNñÑńŃǹǸ"sv;
    case U'N': return U"NnÑñŃńǸǹ"sv;
    case U'o':
    case U'ò':
    case U'ó':
    case U'ô':
    case U'ö': return U"oOôÔóÓòÒöÖōŌœŒ"sv;
    case U'O':
    case U'Ò':
    case U'Ó':
    case U'Ô':
    case U'Ö': return U"OoÔôÓóÒòÖöŌōŒœ"sv;
    // The ligature opens onto both of its letters, with their accents; "æ" does the same for "é"
    // and "a".
    case U'œ': return U"œŒoOôÔeEéÉèÈêÊëË"sv;
    case U'Œ': return U"ŒœOoÔôEeÉéÈèÊêËë"sv;
    case U'p': return U"pPṕṔ"sv;
    case U'P': return U"PpṔṕ"sv;
    case U'q': return U"qQcCkK"sv;
    case U'Q': return U"QqCcKk"sv;
    case U'r': return U"rRŕŔ"sv;
    case U'R': return U"RrŔŕ"sv;
    case U's':
    case U'ś':
    case U'ŝ': return U"sScCçÇśŚŝŜ"sv;
    case U'S':
    case U'Ś':
    case U'Ŝ': return U"SsCcÇçŚśŜŝ"sv;
    case U't': return U"tT"sv;
    case U'T': return U"Tt"sv;
    case U'u':
    case U'ù':
    case U'ú':
    case U'û':
    case U'ü': return U"uUûÛùÙüÜúÚūŪ"sv;
    case U'U':
    case U'Ù':
    case U'Ú':
    case U'Û':
    case U'Ü': return U"UuÛûÙùÜüÚúŪū"sv;
    case U'v': return U"vVwW"sv;
    case U'V': return U"VvWw"sv;
    case U'w': return U"wWvV"sv;
    case U'W': return U"WwVv"sv;
    case U'x': return U"xXcCkK"sv;
    case U'X': return U"XxCcKk"sv;
    case U'y':
    case U'ý':
    case U'ÿ':
    case U'ŷ':
    case U'ỳ': return U"yYiIîÎÿŸŷŶýÝỳỲȳȲ"sv;
    case U'Y':
    case U'Ý':
    case U'Ŷ':
    case U'Ÿ':
    case U'Ỳ': return U"YyIiÎîŸÿŶŷÝýỲỳȲȳ"sv;
    case U'z': return U"zZsSẑẐźŹ"sv;
    case U'Z': return U"ZzSsẐẑŹź"sv;
    // The typographic apostrophe is read as itself alone, while the other marks below are read as
    // themselves or as this one. Variants thus lead towards the typographic form and never away
    // from it.
    case U'’': return kApostrophe;
    case U'\'': return kAposAscii;
    case U'`': return kAposGrave;
    case U'´': return kAposAcute;
    case U'ʼ': return kAposModifier;
    case U'՚': return kAposArmenian;
    case U'‘': return kAposLeftQuote;
    case U'‛': return kAposReversed;
    case U'′': return kAposPrime;
    case U'‵': return kAposReversedPrime;
    case U'Ꞌ': return kAposSaltilloUpper;
    case U'ꞌ': return kAposSaltillo;
    default: return std::nullopt;
  }
}

std::optional<double> d_distance_between_chars(char32_t a, char32_t b) {
  // Comes before the test for equality, so a character outside the table gives no value even
  // against itself. distance_between_chars makes up for this by comparing first.
  if (!is_weight_key(a)) return std::nullopt;
  if (a == b) return 0.0;
  const int group = accent_group(a);
  // The check against 0 is needed because unrelated characters share that value: without it "b"
  // and "d" would compare 0 with 0 and weigh 0.1, not their listed 0.8.
  if (group != 0 && group == accent_group(b)) return 0.1;
  return consonant_weight(a, b);
}

Replacements d2tox(std::u32string_view two) {
  // Both characters must have the same case to be found: "ph" and "PH" have entries, "Ph" gives an
  // empty list.
  switch (key_of(two)) {
    case pack(U'a', U'e'): return k2ae;
    case pack(U'A', U'E'): return k2AE;
    case pack(U'a', U'i'): return k2ai;
    case pack(U'A', U'I'): return k2AI;
    case pack(U'a', U'm'): return k2am;
    case pack(U'A', U'M'): return k2AM;
    case pack(U'a', U'n'): return k2an;
    case pack(U'A', U'N'): return k2AN;
    case pack(U'a', U'u'): return k2au;
    case pack(U'A', U'U'): return k2AU;
    case pack(U'c', U'h'): return k2ch;
    case pack(U'C', U'H'): return k2CH;
    case pack(U'c', U'k'): return k2ck;
    case pack(U'C', U'K'): return k2CK;
    case pack(U'c', U't'): return k2ct;
    case pack(U'C', U'T'): return k2CT;
    case pack(U'e', U'i'): return k2ei;
    case pack(U'E', U'I'): return k2EI;
    case pack(U'e', U'm'): return k2em;
    case pack(U'E', U'M'): return k2EM;
    case pack(U'e', U'n'): return k2en;
    case pack(U'E', U'N'): return k2EN;
    case pack(U'g', U'g'): return k2gg;
    case pack(U'G', U'G'): return k2GG;
    case pack(U'g', U'u'): return k2gu;
    case pack(U'G', U'U'): return k2GU;
    case pack(U'o', U'a'): return k2oa;
    case pack(U'O', U'A'): return k2OA;
    case pack(U'o', U'e'): return k2oe;
    case pack(U'O', U'E'): return k2OE;
    case pack(U'o', U'i'): return k2oi;
    case pack(U'O', U'I'): return k2OI;
    case pack(U'p', U'h'): return k2ph;
    case pack(U'P', U'H'): return k2PH;
    case pack(U'q', U'u'): return k2qu;
    case pack(U'Q', U'U'): return k2QU;
    case pack(U's', U's'): return k2ss;
    case pack(U'S', U'S'): return k2SS;
    case pack(U'u', U'n'): return k2un;
    case pack(U'U', U'N'): return k2UN;
    default: return {};
  }
}

Replacements d_final2(std::u32string_view two) {
  // Shares its keys with d2tox but not its lists: "ai" gives "ei" or "é" there, and "aient", "ais"
  // or "et" here. A caller working on the end of a word has to ask both to get both sets.
  switch (key_of(two)) {
    case pack(U'a', U'i'): return kF2ai;
    case pack(U'A', U'I'): return kF2AI;
    case pack(U'a', U'n'): return kF2an;
    case pack(U'A', U'N'): return kF2AN;
    case pack(U'e', U'i'): return kF2ei;
    case pack(U'E', U'I'): return kF2EI;
    case pack(U'e', U'n'): return kF2en;
    case pack(U'E', U'N'): return kF2EN;
    case pack(U'o', U'i'): return kF2oi;
    case pack(U'O', U'I'): return kF2OI;
    case pack(U'o', U'n'): return kF2on;
    case pack(U'O', U'N'): return kF2ON;
    default: return {};
  }
}

Replacements d_final1(char32_t c) {
  switch (c) {
    case U'a': return kF1a;
    case U'A': return kF1A;
    case U'c': return kF1c;
    case U'C': return kF1C;
    case U'e': return kF1e;
    case U'E': return kF1E;
    case U'è':
    case U'é':
    case U'ê':
    // The shortened view of the list for "e", without "ent" and "eh".
    case U'ë': return kF1eAccented;
    case U'È':
    case U'É':
    case U'Ê':
    case U'Ë': return kF1EAccented;
    case U'g': return kF1g;
    case U'G': return kF1G;
    case U'i': return kF1i;
    case U'I': return kF1I;
    case U'k': return kF1k;
    case U'K': return kF1K;
    case U'n': return kF1n;
    case U'N': return kF1N;
    case U'o':
    case U'ô':
    // Unlike the accented forms of "e", these share the complete list of their base letter.
    case U'ö': return kF1o;
    case U'O':
    case U'Ô':
    case U'Ö': return kF1O;
    case U'p': return kF1p;
    case U'P': return kF1P;
    case U's': return kF1s;
    case U'S': return kF1S;
    case U't': return kF1t;
    case U'T': return kF1T;
    case U'u': return kF1u;
    case U'U': return kF1U;
    default: return {};
  }
}

}  // namespace char_player_data

namespace char_player {
namespace {

// Serves as the side of the table and as the bound of the range test before it is read; the two
// have to agree, or the index could leave the array.
constexpr std::size_t kLetters = 26;

// distance_between_chars of every pair of letters a to z, the pairs the scoring distance
// meets at most of its cells: one read instead of the searches through the tables.
const std::array<double, kLetters * kLetters>& letter_distances() {
  // A static local is filled once, on the first call, and the language makes that initialisation
  // safe when several threads arrive together. Later calls return a reference to the same array.
  static const std::array<double, kLetters* kLetters> table = [] {
    std::array<double, kLetters * kLetters> out{};
    for (char32_t a = U'a'; a <= U'z'; ++a) {
      for (char32_t b = U'a'; b <= U'z'; ++b) {
        // The first letter chooses the row and the second the column, which matters as the weights
        // are not symmetric: "t" to "d" sits at 19 * 26 + 3 = 497 with 0.9, "d" to "t" at 3 * 26 +
        // 19 = 97 with 1.0. Unlisted pairs are stored as 1.0, so a read needs no further test.
        out[(a - U'a') * kLetters + (b - U'a')] =
            a == b ? 0.0 : char_player_data::d_distance_between_chars(a, b).value_or(1.0);
      }
    }
    return out;
  }();
  return table;
}

}  // namespace

double distance_between_chars(char32_t a, char32_t b) {
  // Covers every character, also those without weights: "É" against "É" would otherwise come out
  // as 1.0.
  if (a == b) return 0.0;
  // char32_t is unsigned, so one comparison checks both ends of the range: for "A" the subtraction
  // 65 - 97 wraps to 4294967264, far above 26. Both letters must pass before the index is formed.
  if (a - U'a' < kLetters && b - U'a' < kLetters) return letter_distances()[(a - U'a') * kLetters + (b - U'a')];
  // Reached when at least one character lies outside a to z: "é" against "e" gives 0.1, "é"
  // against "z" the default 1.0.
  return char_player_data::d_distance_between_chars(a, b).value_or(1.0);
}

Replacements get_1tox_replacement(std::optional<char32_t> prev, char32_t cur, std::optional<char32_t> next) {
  // A consonant next to another consonant gets no replacement. In "ata" the "t" may become "tt" or
  // "th"; in "atta" neither "t" may, since each has the other beside it. The rule does not touch
  // vowels: "o" keeps its list whatever stands around it.
  if (is_consonant(cur) && (is_consonant(prev) || is_consonant(next))) return {};
  return d1tox(cur);
}

}  // namespace char_player

}  // namespace elvarin::spell
