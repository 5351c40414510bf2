"""The benchmark reads none of the fresh measure sets' packages, and the readers keep running
text only."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import texts  # noqa: E402
import extract_text  # noqa: E402  (texts.py puts tools/doctext on the path)


def packages(table):
    return {p for names, _, _, _ in table.values() for p in names}


class SourcesTest(unittest.TestCase):
    def test_fresh_packages_are_no_benchmark_source(self):
        benchmark = {p for s in texts.PACKAGE_SOURCES for p in texts.packages_of(s)}
        for table in (extract_text.FRESH_SOURCES, extract_text.EARLIER_FRESH_SOURCES):
            with self.subTest(fresh=sorted(table)):
                self.assertTrue(packages(table))
                self.assertEqual(benchmark & packages(table), set())
                self.assertEqual(set(texts.ALL_SOURCES) & set(table), set())

    def test_the_current_fresh_set_was_no_earlier_one(self):
        self.assertEqual(packages(extract_text.FRESH_SOURCES) & packages(extract_text.EARLIER_FRESH_SOURCES), set())
        self.assertEqual(set(extract_text.FRESH_SOURCES) & set(extract_text.EARLIER_FRESH_SOURCES), set())

    def test_every_source_has_a_known_reader(self):
        for table in (extract_text.SOURCES, extract_text.FRESH_SOURCES, extract_text.EARLIER_FRESH_SOURCES):
            for name, (_, _, _, reader) in table.items():
                with self.subTest(source=name):
                    self.assertIn(reader, {"html", "mallard", "docbook", "man", "jar"})


class DocBookTest(unittest.TestCase):
    PAGE = """<?xml version="1.0" encoding="utf-8"?>
<chapter xmlns="http://docbook.org/ns/docbook" xml:lang="fr">
  <info><title>Compétences</title><db:othercredit>Une Traductrice</db:othercredit></info>
  <para>Pour copier, appuyez sur <keycombo><keycap>Ctrl</keycap><keycap>C</keycap></keycombo>.</para>
  <para>Lancez <command>caja --browser</command> puis ouvrez <filename>~/.bashrc</filename>
  dans <application>Pluma</application>.<indexterm><primary>copier</primary></indexterm></para>
  <variablelist><varlistentry><term>Bouton Fermer</term><listitem><para>Ferme la
  fenêtre.</para></listitem></varlistentry></variablelist>
  <informaltable><tgroup><tbody><row><entry>Icône</entry><entry>Rôle</entry></row></tbody></tgroup></informaltable>
  <screen>$ ls -l</screen>
</chapter>
"""

    def test_blocks_are_lines_and_code_is_left_out(self):
        self.assertEqual(extract_text.html_lines(self.PAGE, extract_text.DOCBOOK_SKIPPED, extract_text.DOCBOOK_BLOCKS),
                         ["Pour copier, appuyez sur CtrlC.", "Lancez puis ouvrez dans .", "Bouton Fermer",
                          "Ferme la fenêtre.", "Icône", "Rôle"])

    def test_the_html_reader_is_unchanged_by_docbook_names(self):
        # The benchmark's texts must stay byte for byte what they were: DocBook's names
        # change nothing for the HTML and Mallard readers.
        self.assertEqual(extract_text.html_lines("<p>Lancez <command>ls</command> <para>ici</para></p>"),
                         ["Lancez ls ici"])


if __name__ == "__main__":
    unittest.main()
