// The messaging abbreviation « c » written for « c’est » or « ça » (« c bon », « c va »).
// A lone « c » may also be the letter itself (« la lettre c », « 3 c », « x + c »), so its
// neighbours are looked at before it is reported.
#ifndef ELVARIN_CORE_SMS_C_H_
#define ELVARIN_CORE_SMS_C_H_

#include <span>
#include <string_view>
#include <vector>

#include "core/morph_lookup.h"
#include "core/types.h"
#include "spell/tokenizer.h"

namespace elvarin::core {

// Appends the "sms_c" findings of the paragraph, in token order. `tokens` are the
// paragraph's tokens without markers; `morphs` those of the requested spelling variant.
void add_sms_c(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens, const MorphLookup& morphs,
               std::vector<Diagnostic>& out);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_SMS_C_H_
