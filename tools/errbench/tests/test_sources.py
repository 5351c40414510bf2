"""The benchmark reads none of the fresh measure set's packages."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import texts  # noqa: E402
import extract_text  # noqa: E402  (texts.py puts tools/doctext on the path)


class SourcesTest(unittest.TestCase):
    def test_fresh_packages_are_no_benchmark_source(self):
        benchmark = {p for s in texts.PACKAGE_SOURCES for p in texts.packages_of(s)}
        fresh = {p for packages, _, _, _ in extract_text.FRESH_SOURCES.values() for p in packages}
        self.assertTrue(fresh)
        self.assertEqual(benchmark & fresh, set())
        self.assertEqual(set(texts.ALL_SOURCES) & set(extract_text.FRESH_SOURCES), set())


if __name__ == "__main__":
    unittest.main()
