"""Conjugations of the verbs that verbiste knows, read from its XML templates."""

import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "lexicon"))

from lexnorm import normalize  # noqa: E402  (the lexicon's spelling: "’", NFC, "œ")

DATA_DIR = "/usr/share/verbiste-0.1"

# verbiste section → (tense code, person codes in verbiste's order)
SECTIONS = {
    ("indicative", "present"): (":Ip", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    ("indicative", "imperfect"): (":Iq", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    ("indicative", "future"): (":If", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    ("indicative", "simple-past"): (":Is", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    ("conditional", "present"): (":K", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    ("subjunctive", "present"): (":Sp", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    ("subjunctive", "imperfect"): (":Sq", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    ("imperative", "imperative-present"): (":E", (":2s", ":1p", ":2p")),
    ("participle", "present-participle"): (":P", (":P",)),
    ("participle", "past-participle"): (":Q", (":m:s", ":m:p", ":f:s", ":f:p")),
}


def available(data_dir=DATA_DIR):
    return os.path.exists(os.path.join(data_dir, "verbs-fr.xml"))


def read_templates(data_dir=DATA_DIR):
    """template name → {(tense, person): [endings, in verbiste's order]}"""
    root = ET.parse(os.path.join(data_dir, "conjugation-fr.xml")).getroot()
    templates = {}
    for tpl in root.findall("template"):
        slots = {}
        for (mood, tense), (code, persons) in SECTIONS.items():
            node = tpl.find(f"{mood}/{tense}")
            if node is None:
                continue
            for person, p in zip(persons, node.findall("p")):
                slots[(code, person)] = [i.text or "" for i in p.findall("i")]
        templates[tpl.get("name")] = slots
    return templates


def read_verbs(data_dir=DATA_DIR):
    """infinitive → template name, in file order."""
    root = ET.parse(os.path.join(data_dir, "verbs-fr.xml")).getroot()
    return {v.findtext("i"): v.findtext("t") for v in root.findall("v")}


def conjugations(data_dir=DATA_DIR):
    """infinitive → {(tense, person): [forms]}, and infinitive → template name, spelt as the
    lexicon spells them ("entr'aimer" → "entr’aimer", "oeuvrer" → "œuvrer")."""
    templates = read_templates(data_dir)
    out, names = {}, {}
    for inf, name in read_verbs(data_dir).items():
        ending = name.split(":", 1)[1]
        if not inf.endswith(ending) or name not in templates or normalize(inf) in out:
            continue
        stem = inf[: len(inf) - len(ending)]
        out[normalize(inf)] = {slot: [normalize(stem + e) for e in ends if e] for slot, ends in templates[name].items()}
        names[normalize(inf)] = name
    return out, names
