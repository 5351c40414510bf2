/*
 * Turns operating-system error numbers into French texts for display. A switch maps the known
 * numbers to fixed texts, some numbers sharing one, and the overload for library error codes joins
 * it once the category shows that the value is an errno number.
 */
#include "common/system_error.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace elvarin {

std::string system_error_text(int err) {
  switch (err) {
    case ENOENT: return "fichier ou dossier introuvable";
    case EACCES:
    case EPERM: return "permission refusée";
    case EISDIR: return "c'est un dossier";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case ENAMETOOLONG: return "nom de fichier trop long";
    case ELOOP: return "trop de niveaux de liens symboliques";
    case EIO: return "erreur d'entrée-sortie";
    case ENOMEM: return "mémoire insuffisante";
    case ENXIO:
    case ENODEV: return "périphérique introuvable";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case ENOSPC: return "plus de place sur le disque";
    case EDQUOT: return "quota de disque dépassé";
    case EROFS: return "système de fichiers en lecture seule";
    case EFBIG: return "fichier trop grand";
    case EEXIST: return "le fichier existe déjà";
    case EBUSY:
    case ETXTBSY: return "fichier ou périphérique occupé";
    case EXDEV: return "déplacement impossible d'un système de fichiers à un autre";
    case ENOTEMPTY: return "dossier non vide";
    case EINVAL: return "argument invalide";
    // EWOULDBLOCK is the same number on Linux, so a case of its own would be a duplicate label
    // there.
    case EAGAIN: return "ressource temporairement indisponible";
    case ENOLCK: return "aucun verrou disponible";
    case EINTR: return "appel système interrompu";
    default: return fmt::format("erreur système {} ({})", err, std::strerror(err));
  }
}

std::string system_error_text(const std::error_code& ec) {
  // The value alone is ambiguous: 2 is ENOENT in these two categories on Linux but may mean
  // something else in another, whose own message is used instead.
  if (ec.category() == std::system_category() || ec.category() == std::generic_category())
    return system_error_text(ec.value());
  return fmt::format("erreur {} ({})", ec.value(), ec.message());
}

}  // namespace elvarin
