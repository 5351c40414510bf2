// The one error the engine reports: an input-output failure on the personal dictionary.
#ifndef ELVARIN_CORE_ENGINE_ERROR_H_
#define ELVARIN_CORE_ENGINE_ERROR_H_

#include <string>
#include <utility>

namespace elvarin::core {

class EngineError {
 public:
  // `detail`: the system's text of the failure, or the decoder's for a file that is not UTF-8.
  explicit EngineError(std::string detail) : detail_(std::move(detail)) {}

  const std::string& detail() const { return detail_; }
  // "erreur d'entrée-sortie : {detail}", the text shown to users.
  std::string message() const { return "erreur d'entrée-sortie : " + detail_; }

  bool operator==(const EngineError&) const = default;

 private:
  std::string detail_;
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_ENGINE_ERROR_H_
