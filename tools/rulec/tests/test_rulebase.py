"""The real rule set: image structure, told records, determinism, name tables."""

import json
import os
import re
import unittest

from helpers import RULES, FIXTURE, build
import decoder
from decoder import decode
import regex_names as N
from rulec import image as image_module

PARAGRAPH_OPTIONS = ["tab", "esp", "typo", "", "apos", "typo", "html", "latex", "md", "", "maj",
                     "poncfin", "typo", "nbsp", "unit", "typo", "nbsp", "typo", "liga", "nf", "typo",
                     "num", "", "date", "redon1", "ocr", "conf", "ocr", "", "tu", "eleu"]
OFF = {"html", "idrule", "liga", "mapos", "mc", "neg", "ocr", "poncfin", "redon1", "redon2", "tab"}
LAYOUT = [
    ("basic", [["typo", "apos", "eepi"], ["esp", "tab"], ["nbsp", "unit"], ["tu", "maj", "minis"],
               ["num", "nf"], ["virg", "poncfin"], ["ocr", "chim"], ["liga", "mapos"]]),
    ("gramm", [["conf", "loc", "gn"]]),
    ("verbs", [["infi", "conj", "ppas"], ["imp", "inte", "vmode"]]),
    ("style", [["bs", "pleo"], ["eleu", "neg"], ["redon1", "redon2"]]),
    ("misc", [["date", "mc"]]),
    ("debug", [["idrule"]]),
]


class RealRulesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = build(RULES)
        cls.image = decode(cls.files["rules.bin"])

    def test_first_bytes_are_the_told_record(self):
        msg = "Espace·s en début de ligne à supprimer\u00a0: utilisez les retraits de paragraphe.".encode()
        self.assertEqual(len(msg), 81)
        expected = bytes.fromhex(
            "1f" "00" "03746162" "02"
            "0d5e5b20c2a0e280af2020205d2b" "00" "052333353770"
            "107461625f64c3a96275745f6c69676e65" "08" "01" "00" "012d" "00" "00" "51") + msg + b"\x00"
        self.assertEqual(self.files["rules.bin"][:len(expected)], expected)

    def test_paragraph_groups_in_order(self):
        groups = self.image["paragraph_groups"]
        self.assertEqual([g["option"] for g in groups], PARAGRAPH_OPTIONS)
        self.assertTrue(all("rules" in g for g in groups))

    def test_sentence_groups(self):
        groups = self.image["sentence_groups"]
        self.assertEqual([g.get("option") for g in groups], ["", "num", "tu", None, "redon2", "mc", None])
        self.assertEqual(groups[3]["graphs"], [("graphe0", "#1716s"), ("graphe1", "#2675s"), ("ocr", "#6636s"),
                                               ("graphe2", "#7595s"), ("intergraphe23a", "#20875s"),
                                               ("intergraphe23b", "#21282s")])
        self.assertEqual(groups[6]["graphs"], [("graphe3", "#21935s"), ("prégraphe_gv1", "#30980s"),
                                               ("verbes1", "#31213s"), ("verbes2", "#35239s")])
        names = [n for n, _ in self.image["graphs"]]
        self.assertEqual(names, sorted(names, key=lambda s: s.encode()))
        self.assertEqual(len(names), 10)

    def test_options(self):
        defaults = dict(self.image["option_defaults"])
        self.assertEqual(len(defaults), 39)
        self.assertEqual({k for k, v in defaults.items() if not v}, OFF)
        labels = {k: (l, d) for k, l, d in self.image["option_labels"]}
        self.assertEqual(len(labels), 43)
        self.assertEqual(labels["__optiontitle__"], ("", ""))
        self.assertNotIn("html", labels)
        self.assertEqual(labels["nbsp"][0], "Espaces insécables")
        self.assertEqual(self.image["option_layout"], LAYOUT)

    def test_option_findings(self):
        """What the findings of each option are: typography warnings, style suggestions and
        warnings, grammar errors and warnings; the rules without an option are typography."""
        findings = {k: (c, s) for k, c, s in self.image["option_findings"]}
        self.assertEqual(set(findings), set(dict(self.image["option_defaults"])) | {""})
        typography = {"typo", "apos", "esp", "tab", "nbsp", "tu", "maj", "num", "virg", "unit", "nf", "liga",
                      "mapos", "chim", "ocr", "eepi", "minis", "poncfin", ""}
        style = {"bs": "avertissement", "pleo": "suggestion", "neg": "suggestion", "redon1": "suggestion",
                 "redon2": "suggestion"}
        for key, finding in findings.items():
            with self.subTest(option=key):
                if key in typography:
                    self.assertEqual(finding, ("typographie", "avertissement"))
                elif key in style:
                    self.assertEqual(finding, ("style", style[key]))
                elif key == "date":
                    self.assertEqual(finding, ("grammaire", "avertissement"))
                else:
                    self.assertEqual(finding, ("grammaire", "erreur"))

    def test_told_rules(self):
        rules = {r["rule_id"]: r for g in self.image["paragraph_groups"] + self.image["sentence_groups"]
                 for r in g.get("rules", [])}
        self.assertEqual(rules["esp_milieu_ligne"]["pattern"], "(?:\\b|[.?!,:;%‰‱˚»”])(  +)")
        a = rules["esp_milieu_ligne"]["actions"][0]
        self.assertEqual((a["kind"], a["what"], a["group"], a["message"]),
                         ("-", " ", 1, "Espace·s surnuméraire·s à supprimer."))
        conds = [x["cond"] for x in rules["esp_avant_après_tiret"]["actions"]]
        self.assertEqual(conds, [f"_c_esp_avant_après_tiret_{k}" for k in range(1, 5)])
        self.assertEqual(rules["typo_math"]["actions"][0]["what"], "=_s_typo_math_1")
        self.assertEqual(rules["p_sigle1"]["actions"][0]["what"], "=_p_p_sigle1_1")
        self.assertEqual(rules["ocr_nombres"]["actions"][1]["what"], "=_s_ocr_nombres_2")
        self.assertEqual(rules["nbsp_ajout_avant_double_ponctuation"]["pattern"], "\\b[?!;]")
        for rid in ("doublon", "date_nombres", "conf_1e_1a_1es", "tu_t_euphonique_incorrect"):
            self.assertTrue(rules[rid]["actions"][0]["cond"].startswith(f"_c_{rid}_"))

    def test_pinned_keys(self):
        acts = dict(self.image["graph_actions"])
        self.assertEqual(acts["g0__typo_unités__b1_a1_1"]["cond"], "_g_cond_g0_11")
        self.assertEqual(acts["g1__eleu_presque__b1_a1_1"]["cond"], "_g_cond_g1_121")
        self.assertEqual(acts["gv2__conj_moi_qui__b1_a1_1"]["cond"], "_g_cond_gv2_35")
        self.assertEqual(acts["g2__maj_accents__b1_a1_1"]["what"], "=_g_sugg_g2_27")
        self.assertEqual(acts["g2__maj_accents__b1_a2_1"]["what"], "=_g_tp_g2_2")

    def test_graph_integrity(self):
        acts = dict(self.image["graph_actions"])
        ids = [i for i, _ in self.image["graph_actions"]]
        self.assertEqual(ids, sorted(ids, key=lambda s: s.encode()))
        listed = set()
        for _, nodes in self.image["graphs"]:
            for node in nodes:
                for field in ("values", "lemmas", "tags"):
                    keys = [k for k, _ in node[field]]
                    self.assertEqual(len(keys), len(set(keys)), "clé d’arc en double")
                for _, target in node["rule_arcs"]:
                    self.assertTrue(nodes[target]["action_ids"])
                listed.update(node["action_ids"])
        self.assertEqual(listed, set(acts))
        self.assertEqual(self.image["links"][0], ("0", ""))

    def test_names_bind(self):
        """Every function name of the image is a key of its table, and the reverse."""
        tables = {}
        text = self.files["gen_tables.cpp"].decode()
        for name, body in re.findall(r"(\w+_FNS) = \{\{\n(.*?)\}\};", text, re.S):
            tables[name] = re.findall(r'\{"([^"]+)", &', body)
        for keys in tables.values():
            self.assertEqual(keys, sorted(keys, key=lambda s: s.encode()))
        used = {"GRAPHCOND_FNS": set(), "GRAPHDA_FNS": set(), "GRAPHSTR_FNS": set(),
                "REGEXCOND_FNS": set(), "REGEXSTR_FNS": set()}
        for _, a in self.image["graph_actions"]:
            if a["cond"]:
                used["GRAPHCOND_FNS"].add(a["cond"])
            if a["kind"] == "=":
                used["GRAPHDA_FNS"].add(a["what"])
            elif a["what"].startswith("="):
                used["GRAPHSTR_FNS"].add(a["what"][1:])
        for g in self.image["paragraph_groups"] + self.image["sentence_groups"]:
            for r in g.get("rules", []):
                for a in r["actions"]:
                    if a["cond"]:
                        used["REGEXCOND_FNS"].add(a["cond"])
                    if a["kind"] in "-~" and a["what"].startswith("="):
                        used["REGEXSTR_FNS"].add(a["what"][1:])
        for name, keys in used.items():
            self.assertEqual(set(tables[name]), keys, name)

    def test_shared_function_and_mangled_names(self):
        text = self.files["gen_tables.cpp"].decode()
        self.assertIn('{"_g_sugg_g2_27", &f_g_sugg_g2_27}', text)
        # A suggestion builder never shares a function with a text processor: only its
        # result loses its empty alternatives.
        self.assertIn('{"_g_tp_g2_2", &f_g_tp_g2_2}', text)
        self.assertIn('{"_c_esp_avant_après_tiret_1", &f_c_esp_avant_apr_ue8_s_tiret_1}', text)
        self.assertIn('{"_c_num_lettre_O_zéro2_1", &f_c_num_lettre_O_z_ue9_ro1_1}', text)

    def test_regex_callback_names(self):
        """Every condition, builder and processor name the engine is written against exists,
        names with the same expression share one function and the others do not."""
        text = self.files["gen_tables.cpp"].decode()
        fn = dict(re.findall(r'\{"(_[csp]_[^"]+)", &(\w+)\}', text))
        for keys, shared, count in ((N.CONDITION_KEYS, N.SHARED_CONDITIONS, N.CONDITION_FUNCTIONS),
                                    (N.STRING_KEYS, N.SHARED_STRINGS, N.STRING_FUNCTIONS)):
            self.assertEqual([k for k in keys if k not in fn], [])
            for group in shared:
                self.assertEqual(len({fn[k] for k in group}), 1, group)
            self.assertEqual(len({fn[k] for k in keys}), count)

    def test_examples_file(self):
        examples = json.loads(self.files["examples.json"])
        tab = [x for x in examples if x["rule"] == "tab_début_ligne"]
        self.assertEqual(tab[0]["text"], "   Texte en retrait.")
        self.assertEqual((tab[0]["start"], tab[0]["end"], tab[0]["options"]), (0, 3, ["tab"]))
        self.assertFalse(tab[1]["flagged"])
        kg = [x for x in examples if x["rule"] == "g0__typo_unités__"][0]
        self.assertEqual((kg["text"].encode()[kg["start"]:kg["end"]], kg["suggestion"]), (b"Kg", "kg"))
        nbsp = [x for x in examples if x["rule"] == "nbsp_ajout_avant_double_ponctuation"][0]
        self.assertEqual((nbsp["country"], nbsp["suggestion"]), ("FR", "\u00a0?"))


class GraphIndexTest(unittest.TestCase):
    def check_laid_maps(self, image, index, at, graphs):
        """After the action starts, per node where its laid-out maps start, then their area
        to the index's end: each laid-out map holds its node's arcs, by their texts' places in
        the image, and every text is found through its slots."""
        import struct
        nodes = [node for _, graph_nodes in graphs for node in graph_nodes]
        starts = struct.unpack_from(f"<{len(nodes)}I", index, at)
        area = at + 4 * len(nodes)
        (size,) = struct.unpack_from("<I", index, area)
        self.assertEqual(len(index), area + size)
        laid = 0
        for node, start in zip(nodes, starts):
            maps = [node["values"], node["lemmas"], node["tags"]]
            if start == 0:
                self.assertTrue(all(len(m) < image_module.INDEXED_ARCS for m in maps))
                continue
            p = area + start
            for arcs in maps:
                (count,) = struct.unpack_from("<I", index, p)
                if count == 0:
                    self.assertLess(len(arcs), image_module.INDEXED_ARCS)
                    p += 4
                    continue
                laid += 1
                resume, mask = struct.unpack_from("<2I", index, p + 4)
                records = [struct.unpack_from("<3I", index, p + 12 + 12 * k) for k in range(count)]
                slots = struct.unpack_from(f"<{mask + 1}I", index, p + 12 + 12 * count)
                p += 12 + 12 * count + 4 * (mask + 1)
                self.assertEqual([(image[a:a + n].decode("utf-8"), t) for a, n, t in records], list(arcs))
                self.assertLess(records[-1][0], resume)
                self.assertEqual(bin(mask + 1).count("1"), 1)
                for k, (a, n, _) in enumerate(records):
                    h = image_module.fnv1a32(image[a:a + n])
                    i = h & mask
                    while slots[i] & 0xFFFF != k + 1:
                        self.assertNotEqual(slots[i], 0)
                        i = (i + 1) & mask
                    self.assertEqual(slots[i] >> 16, h >> 16)
        self.assertGreater(laid, 0)

    def test_index_points_at_each_graph_of_the_image(self):
        import struct
        files = build(FIXTURE)
        image, index = files["rules.bin"], files["rules-graphs.bin"]
        self.assertEqual(index[:8], b"ELGRAPHS")
        version, size, begin, end, actions_end, count = struct.unpack_from("<6I", index, 8)
        self.assertEqual((version, size), (5, len(image)))
        extents = [struct.unpack_from("<3I", index, 32 + 12 * i) for i in range(count)]
        graphs = decode(image)["graphs"]
        self.assertEqual(count, len(graphs))
        self.assertGreater(count, 0)
        self.assertEqual(image[begin], count)  # the sequence's count, one byte here
        at = begin + 1
        offsets_at = 32 + 12 * count
        for g, ((name_at, nodes_at, nodes_end), (name, nodes)) in enumerate(zip(extents, graphs)):
            self.assertEqual(name_at, at)
            self.assertEqual(image[name_at + 1:nodes_at].decode("utf-8"), name)
            # Each node's start: the first after the node count, each node decoding alone
            # as the node of the whole image, the last ending at the graph's end.
            (n,) = struct.unpack_from("<I", index, offsets_at)
            starts = struct.unpack_from(f"<{n}I", index, offsets_at + 4)
            offsets_at += 4 + 4 * n
            self.assertEqual(n, len(nodes))
            self.assertGreater(n, 1)
            self.assertLess(nodes_at, starts[0])
            for k, (start, stop) in enumerate(zip(starts, list(starts[1:]) + [nodes_end])):
                alone = decode(image[:nodes_at] + bytes([1]) + image[start:stop] + image[nodes_end:])
                self.assertEqual(list(alone["graphs"][g][1]), [nodes[k]], (name, k))
            at = nodes_end
        self.assertEqual(at, end)
        # Each action's start, sorted by identifier: the action decodes alone as the action
        # of that identifier in the whole image.
        (n,) = struct.unpack_from("<I", index, offsets_at)
        starts = struct.unpack_from(f"<{n}I", index, offsets_at + 4)
        offsets_at += 4 + 4 * n
        self.check_laid_maps(image, index, offsets_at, graphs)
        actions = decode(image)["graph_actions"]
        self.assertEqual(n, len({a[0] for a in actions}))
        self.assertGreater(n, 1)
        ids = []
        for start in starts:
            self.assertTrue(end < start < actions_end)
            r = decoder.Reader(image[start:actions_end])
            alone = (r.text(), decoder._graph_rule(r))
            ids.append(alone[0])
            self.assertEqual(alone, [a for a in actions if a[0] == alone[0]][-1])
        self.assertEqual(ids, sorted(ids, key=lambda i: i.encode("utf-8")))
        # The actions follow, the links after them: the image's tail from actions_end on
        # decodes as the links, options and layout of the whole image.
        self.assertLess(end, actions_end)
        whole = decode(image)
        tail = decode(bytes([0, 0, 0, 0]) + image[actions_end:])
        for field in ("links", "option_defaults", "option_labels", "option_layout", "option_findings"):
            self.assertEqual(tail[field], whole[field], field)


class DeterminismTest(unittest.TestCase):
    def test_byte_identical(self):
        for folder in (RULES, FIXTURE):
            with self.subTest(folder=os.path.basename(folder)):
                self.assertEqual(build(folder), build(folder))

    def test_every_output_written(self):
        from rulec.emit_cpp import output_names
        files = build(FIXTURE, shards=3)
        self.assertEqual(set(files),
                         set(output_names(3)) | {"rules.bin", "rules-graphs.bin", "examples.json", "patterns.json"})


class PatternTextsTest(unittest.TestCase):
    def test_the_patterns_of_the_image_and_the_shared_table_listed_once_sorted(self):
        from rulec.compile import compile_program
        from rulec.source import read_program
        for folder in (RULES, FIXTURE):
            with self.subTest(folder=os.path.basename(folder)):
                files = build(folder)
                image = decode(files["rules.bin"])
                wanted = set(compile_program(read_program(folder)).pats.texts)
                wanted.update(rule["pattern"] for group in image["paragraph_groups"] + image["sentence_groups"]
                              for rule in group.get("rules", []))
                for _, nodes in image["graphs"]:
                    for node in nodes:
                        for kind in ("regex_values", "regex_morphs", "multi_token_morphs"):
                            for pattern, exclusion, _ in node[kind]:
                                wanted.update(t for t in (pattern, exclusion) if t is not None)
                self.assertEqual(json.loads(files["patterns.json"]), sorted(wanted, key=lambda t: t.encode("utf-8")))


if __name__ == "__main__":
    unittest.main()
