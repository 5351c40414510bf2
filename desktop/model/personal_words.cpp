/*
 * Keeps a sorted list of words in memory in step with the personal dictionary file. Both add and
 * remove run through one function, which takes the engine's path once an engine is attached and
 * otherwise saves the change itself. On either path, a successful write replaces the list with the
 * words the writer reports, not just the one word changed. Handing over merges the list into the
 * engine and switches paths.
 */
#include "desktop/model/personal_words.h"

#include "core/engine.h"
#include "core/personal_dictionary.h"
#include "common/white_space.h"

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop {

namespace {

std::vector<std::string> to_list(const core::WordSet& set) { return {set.begin(), set.end()}; }

void insert_sorted(std::vector<std::string>& words, std::string word) {
  const auto at = std::lower_bound(words.begin(), words.end(), word);
  // The lower bound is both the place that keeps the order and the only place an equal word could
  // be, so a duplicate is dropped here.
  if (at == words.end() || *at != word) words.insert(at, std::move(word));
}

}  // namespace

void PersonalWords::load() {
  // Cleared before reading, so a failed or skipped read leaves no words from an earlier load.
  words_.clear();
  unreadable_.reset();
  if (!path_) return;
  auto read = core::read_personal_dictionary(*path_);
  if (!read) {
    unreadable_ = read.error().message();
    return;
  }
  words_ = to_list(*read);
}

bool PersonalWords::contains(std::string_view word) const {
  // Relies on the ascending order of the list; the transparent comparison avoids building a string
  // for the lookup.
  return std::binary_search(words_.begin(), words_.end(), word, std::less<>{});
}

WordListChange PersonalWords::add(std::string_view word) { return change(true, word); }
WordListChange PersonalWords::remove(std::string_view word) { return change(false, word); }

WordListChange PersonalWords::change(bool add, std::string_view word) {
  const std::string trimmed(trim_white_space(word));
  if (add) {
    // Only additions are vetted, so a word that would now be refused can still be removed.
    if (auto refused = core::refuse_word(trimmed)) return {refused->message(), std::nullopt};
  }
  if (engine_ != nullptr) {
    const auto done = add ? engine_->add_user_word(trimmed) : engine_->remove_user_word(trimmed);
    if (!done) return {done.error().message(), std::nullopt};
    words_ = engine_->user_words();
    unreadable_.reset();  // the engine read the file again to write it
    return {};
  }
  if (trimmed.empty()) return {};
  // A list that cannot be read is never written over, nor shown with words it does not hold;
  // one mended meanwhile is read again first.
  if (unreadable_) load();
  // Still set only if the second read failed too; the change is then refused before memory or file
  // is touched.
  if (unreadable_) return {unreadable_word_list_page_text(*unreadable_), std::nullopt};
  const auto change_here = [&] {
    if (add) {
      insert_sorted(words_, trimmed);
    } else {
      std::erase(words_, trimmed);
    }
  };
  if (!path_) {
    change_here();
    return {};
  }
  const core::WordChange change{add ? core::WordChange::Op::Add : core::WordChange::Op::Remove, trimmed};
  auto saved = core::save_word_change(change, *path_);
  // Must come before the general failure below, which would keep the change in memory.
  if (!saved && saved.error().kind() == core::EngineError::Kind::ReadOnly) return {saved.error().message(), {}};
  if (!saved) {
    change_here();
    return {std::nullopt, saved.error().message()};
  }
  words_ = to_list(*saved);
  unreadable_.reset();
  return {};
}

std::optional<std::string> PersonalWords::hand_over(core::Engine& engine) {
  const std::vector<std::string> held = engine.user_words();
  std::vector<std::string> missing;
  // Both ranges must be sorted: a list of a, b, d against an engine holding b leaves a and d to
  // add.
  std::set_difference(words_.begin(), words_.end(), held.begin(), held.end(), std::back_inserter(missing));
  // Attached before the write, so later changes go through the engine even if this write fails.
  engine_ = &engine;
  if (const auto& unread = engine.personal_dictionary_error()) unreadable_ = unread->message();
  if (auto added = engine.add_user_words(missing); !added) return added.error().message();
  words_ = engine.user_words();  // this list's words and those another copy of the program wrote
  return std::nullopt;
}

std::string unreadable_word_list_notice(std::string_view reason) {
  return fmt::format(
      "Dictionnaire personnel illisible ({}) : ses mots ne sont pas pris en compte et le fichier ne "
      "sera pas modifié.",
      reason);
}

std::string unreadable_word_list_page_text(std::string_view reason) {
  return fmt::format(
      "Le fichier du dictionnaire personnel ne peut pas être lu : {}. Ses mots ne sont ni affichés ni pris en "
      "compte, et il ne sera pas modifié.",
      reason);
}

std::string word_list_save_failure(std::string_view reason) {
  return fmt::format("Impossible d'enregistrer le dictionnaire personnel : {}", reason);
}

}  // namespace elvarin::desktop
