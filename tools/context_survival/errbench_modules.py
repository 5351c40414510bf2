"""Puts the benchmark's folder (tools/errbench/) on the module path: this tool reads words
with its readers (words.py, lexicon.py), its noun phrases (sites.py) and runs the checker
through its batches (checker.py). Appended, so that a module of this folder never gives
way to one of the same name there."""
import pathlib
import sys

FOLDER = str(pathlib.Path(__file__).resolve().parents[1] / "errbench")
if FOLDER not in sys.path:
    sys.path.append(FOLDER)
