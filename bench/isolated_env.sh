# Sourced by the whole-process benchmarks after they set `root`: the build folder (first
# argument, else build/), the command-line checker, the corpus (ELVARIN_CORPUS, else the
# shared one), a scratch folder `work` removed on exit, and no lexical database, settings or
# personal dictionary of this machine. Stops with status 1 when the corpus cannot be read.
build="${1:-$root/build}"
cli="$build/cli/elvarin-cli"
corpus="${ELVARIN_CORPUS:-$root/../shared/corpus/technique-fr.txt}"
if [ ! -r "$corpus" ] || ! grep -q '[^[:space:]]' "$corpus"; then
  echo "corpus inutilisable : $corpus (absent, illisible ou sans mot) ; définir ELVARIN_CORPUS" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ELVARIN_DATA="$work/data" XDG_DATA_HOME="$work/share" XDG_CONFIG_HOME="$work/config" HOME="$work"
