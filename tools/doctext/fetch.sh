#!/usr/bin/env bash
# Downloads Debian packages and unpacks each into its own folder, without installing them:
# CACHE/unpacked/PACKAGE/ holds the package's files and CACHE/unpacked/PACKAGE.version its
# version. Idempotent: a package already unpacked at the wanted version is left alone.
#
# Usage: tools/doctext/fetch.sh CACHE PACKAGE[=VERSION]...
#   Without "=VERSION", the version apt offers now (apt-cache policy's candidate).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage : fetch.sh CACHE PAQUET[=VERSION]..." >&2; exit 2; }
cache="$1"
shift
mkdir -p "$cache/debs" "$cache/unpacked"

candidate() {
  apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ { print $2 }'
}

updated=""
for spec in "$@"; do
  name="${spec%%=*}"
  version="${spec#*=}"
  [ "$version" != "$spec" ] || version="$(candidate "$name")"
  if [ -z "$version" ] || [ "$version" = "(none)" ]; then
    if [ -z "$updated" ]; then
      apt-get update -qq >&2 && updated=1
      version="$(candidate "$name")"
    fi
    if [ -z "$version" ] || [ "$version" = "(none)" ]; then
      echo "fetch.sh : paquet $name introuvable dans apt" >&2
      exit 1
    fi
  fi
  stamp="$cache/unpacked/$name.version"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
    continue
  fi
  echo "fetch.sh : $name=$version" >&2
  rm -rf "${cache:?}/unpacked/$name" "$stamp"
  (cd "$cache/debs" && rm -f "${name}"_*.deb && apt-get download -qq "$name=$version" >&2)
  mkdir -p "$cache/unpacked/$name"
  dpkg-deb -x "$cache/debs/${name}_"*.deb "$cache/unpacked/$name"
  rm -f "$cache/debs/${name}_"*.deb
  echo "$version" > "$stamp"
done
