// Readable French descriptions of grammatical tags, for table form_tags.
#ifndef ELVARIN_TOOLS_DICTIONARY_TAGS_H_
#define ELVARIN_TOOLS_DICTIONARY_TAGS_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace elvarin::tools::dictionary {

// The tags of our lexicon (":V1_it_q_zz:Ip:3s") as French text ("verbe du 1er groupe,
// indicatif présent, 3e personne du singulier"); the tags themselves when none is known.
std::string describe_lexicon_tags(std::string_view tags);

// The French word of an English tag of the Wiktionnaire extract ("plural" → "pluriel").
std::optional<std::string_view> french_tag(std::string_view english);

// A Wiktionnaire form: the readable part of speech, then its known tags in French
// ("nom commun, pluriel"); unknown tags are left out.
std::string describe_wiki_form(std::string_view readable_pos, std::span<const std::string> tags);

}  // namespace elvarin::tools::dictionary

#endif  // ELVARIN_TOOLS_DICTIONARY_TAGS_H_
