#!/usr/bin/env bash
# Downloads Debian packages and unpacks each into its own folder, without installing them:
# CACHE/unpacked/PACKAGE/ holds the package's files and CACHE/unpacked/PACKAGE.version its
# version. Idempotent: a package already unpacked at the wanted version is left alone.
# apt's package lists are refreshed once (apt-get update) when a package or version cannot
# be had with the lists as they are, which needs administrator rights.
#
# Usage: tools/doctext/fetch.sh CACHE PACKAGE[=VERSION]...
#   Without "=VERSION", the version apt offers now (apt-cache policy's candidate).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage : fetch.sh CACHE PAQUET[=VERSION]..." >&2; exit 2; }
cache="$1"
shift
mkdir -p "$cache/debs" "$cache/unpacked"

updated=""
refresh() {
  [ -z "$updated" ] || return 1
  updated=1
  echo "fetch.sh : mise à jour des listes d'apt" >&2
  apt-get update -qq >&2
}

candidate() {
  apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ { print $2 }'
}

# Downloads NAME=VERSION into the debs folder; apt's notice about downloading as root
# without its sandbox user is left out.
download() {
  local out
  if ! out="$(cd "$cache/debs" && apt-get download -qq "$1=$2" 2>&1)"; then
    printf '%s\n' "$out" >&2
    return 1
  fi
  printf '%s\n' "$out" | grep -v -e 'unsandboxed' -e '^$' >&2 || true
}

# The version to fetch: the pinned one, else apt's candidate ("" when apt has none).
wanted() {
  local version="${2:-$(candidate "$1")}"
  [ "$version" = "(none)" ] && version=""
  printf '%s' "$version"
}

for arg in "$@"; do
  name="${arg%%=*}"
  pinned="${arg#*=}"
  [ "$pinned" != "$arg" ] || pinned=""
  version="$(wanted "$name" "$pinned")"
  if [ -z "$version" ] && refresh; then
    version="$(wanted "$name" "$pinned")"
  fi
  if [ -z "$version" ]; then
    echo "fetch.sh : paquet $name introuvable dans apt" >&2
    exit 1
  fi
  stamp="$cache/unpacked/$name.version"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
    continue
  fi
  echo "fetch.sh : $name=$version" >&2
  rm -f "$cache/debs/${name}_"*.deb
  if ! download "$name" "$version"; then
    # Old lists may name a version the archive no longer has: refresh them once and
    # take the candidate they give then.
    refresh || { echo "fetch.sh : $name=$version ne se télécharge pas" >&2; exit 1; }
    version="$(wanted "$name" "$pinned")"
    [ -n "$version" ] && download "$name" "$version" || { echo "fetch.sh : $name ne se télécharge pas" >&2; exit 1; }
  fi
  # The previous version goes only once the new one is there.
  rm -rf "${cache:?}/unpacked/$name" "$stamp"
  mkdir -p "$cache/unpacked/$name"
  dpkg-deb -x "$cache/debs/${name}_"*.deb "$cache/unpacked/$name"
  rm -f "$cache/debs/${name}_"*.deb
  echo "$version" > "$stamp"
done
