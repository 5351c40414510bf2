"""The emitted C++ compiles, against a stand-in of the engine's documented names."""

import os
import shutil
import subprocess
import tempfile
import unittest

from helpers import HERE, RULES, FIXTURE, build

CXX = os.environ.get("CXX") or shutil.which("g++") or shutil.which("c++")


@unittest.skipUnless(CXX, "pas de compilateur C++")
class CompileTest(unittest.TestCase):
    def compile(self, folder):
        files = build(folder, shards=3, include_prefix="gen")
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, "gen"))
            for name, data in files.items():
                with open(os.path.join(d, "gen", name), "wb") as f:
                    f.write(data)
            units = sorted(n for n in files if n.endswith(".cpp"))
            with open(os.path.join(d, "all.cpp"), "w") as f:
                f.writelines(f'#include "gen/{n}"\n' for n in units)
            cmd = [CXX, "-std=c++23", "-fsyntax-only", "-Wall", "-Wextra", "-Wpedantic", "-Wshadow",
                   "-Wold-style-cast", "-Werror", "-I", os.path.join(HERE, "stub"), "-I", d,
                   os.path.join(d, "all.cpp")]
            run = subprocess.run(cmd, capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr[-4000:])

    def test_fixture(self):
        self.compile(FIXTURE)

    def test_rule_set(self):
        self.compile(RULES)


if __name__ == "__main__":
    unittest.main()
