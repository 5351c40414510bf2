// The errors the engine reports: an input-output failure on the personal dictionary, a
// word the personal dictionary refuses, or a personal dictionary the user made read-only.
#ifndef ELVARIN_CORE_ENGINE_ERROR_H_
#define ELVARIN_CORE_ENGINE_ERROR_H_

#include <string>
#include <utility>

namespace elvarin::core {

class EngineError {
 public:
  enum class Kind { InputOutput, RefusedWord, ReadOnly };

  // `detail`: the French text of the failure (the system's, or the decoder's for a file
  // that is not UTF-8).
  explicit EngineError(std::string detail) : detail_(std::move(detail)) {}
  // `message`: the whole French text shown to users.
  static EngineError refused_word(std::string message) { return EngineError(Kind::RefusedWord, std::move(message)); }
  static EngineError read_only(std::string message) { return EngineError(Kind::ReadOnly, std::move(message)); }

  Kind kind() const { return kind_; }
  const std::string& detail() const { return detail_; }
  // "erreur d'entrée-sortie : {detail}" for an input-output failure, the text alone for
  // the refusals.
  std::string message() const { return kind_ == Kind::InputOutput ? "erreur d'entrée-sortie : " + detail_ : detail_; }

  bool operator==(const EngineError&) const = default;

 private:
  EngineError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

  Kind kind_ = Kind::InputOutput;
  std::string detail_;
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_ENGINE_ERROR_H_
