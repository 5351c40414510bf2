"""The options every measuring tool of this folder shares: the build folder it runs the
programs of, and --measures, the page whose section it rewrites."""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def add_build_and_measures(parser, page):
    """--build DIR (default build/) and --measures [FILE] (default docs/measures/PAGE)."""
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="dossier de construction")
    parser.add_argument("--measures", nargs="?", const=os.path.join(ROOT, "docs", "measures", page),
                        help=f"écrire aussi la table dans sa section de ce fichier (docs/measures/{page})")


def built_program(tool, build, relative):
    """The path of a built program, or exit with a French message naming the tool."""
    path = os.path.join(build, relative)
    if not os.access(path, os.X_OK):
        sys.exit(f"{tool} : programme introuvable : {path} (construire avec scripts/build.sh)")
    return path
