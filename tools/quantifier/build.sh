#!/usr/bin/env bash
# Rebuilds core/quantifier_table.tsv: downloads the Debian documentation packages whose
# French text is counted, unpacks them, extracts their running text and counts the nouns
# after quantity words. See README.md beside this script.
#
# Usage: tools/quantifier/build.sh [LEXICON] [WORK_DIR]
#   LEXICON   the lexicon source (default: data/lexique-fr.tsv of this tree)
#   WORK_DIR  scratch folder for the packages and texts (default: a new temporary folder)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
lexicon="$(realpath "${1:-$root/data/lexique-fr.tsv}")"
work="${2:-$(mktemp -d)}"

# The exact versions counted for the committed table (Debian 12).
packages=(
  debian-faq-fr=11.1
  debian-handbook=11.20220922
  debian-reference-fr=2.100
  developers-reference-fr=12.18
  gnome-user-docs=43.0-2
  libreoffice-help-fr=4:7.4.7-1+deb12u14
  maint-guide-fr=1.2.53
  manpages-fr=4.18.1-1
  manpages-fr-dev=4.18.1-1
  texlive-lang-french=2022.20230122-1
)

"$root/tools/doctext/fetch.sh" "$work" "${packages[@]}"
python3 "$root/tools/doctext/extract_text.py" "$work/unpacked" "$work/text" debian-faq-fr debian-handbook \
  debian-reference-fr developers-reference-fr gnome-user-docs libreoffice-help-fr maint-guide-fr manpages-fr \
  latex2e-help-texinfo-fr
python3 "$here/build_table.py" "$lexicon" "$root/core/quantifier_table.tsv" "$work"/text/*.txt
