"""Numbers written in letters (cardinals up to 999 and their ordinals) and Roman numerals,
built from the simple number words of data/lexicon/nombres.txt.

Traditional spelling joins tens and units with a hyphen below one hundred ("dix-sept",
"quatre-vingt-deux") and writes "et" and "cent" as separate words; the 1990 spelling joins
every part with hyphens ("vingt-et-un", "deux-cent-trois"), code "R".
"""

from lexhand import read_table

_ROMAN = ((1000, "M"), (900, "CM"), (500, "D"), (400, "CD"), (100, "C"), (90, "XC"),
          (50, "L"), (40, "XL"), (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I"))


def roman(n):
    out = []
    for value, letters in _ROMAN:
        while n >= value:
            out.append(letters)
            n -= value
    return "".join(out)


def _below_100(n, words):
    """(traditional spelling or None when it takes several words, reformed spelling)."""
    if n in words:
        return words[n], words[n]
    tens, unit = divmod(n, 10)
    if n < 20:
        text = "dix-" + words[unit]
        return text, text
    if tens in (7, 9):
        base = "soixante" if tens == 7 else "quatre-vingt"
        rest = 10 + unit
        if unit == 1 and tens == 7:
            return None, base + "-et-onze"
        return base + "-" + _below_100(rest, words)[0], base + "-" + _below_100(rest, words)[1]
    if tens == 8:
        if unit == 0:
            return "quatre-vingts", "quatre-vingts"
        return "quatre-vingt-" + words[unit], "quatre-vingt-" + words[unit]
    base = words[tens * 10]
    if unit == 0:
        return base, base
    if unit == 1:
        return None, base + "-et-un"
    return base + "-" + words[unit], base + "-" + words[unit]


def cardinals(words):
    """(value, spelling, code) for 0 to 999."""
    out = []
    for n in range(0, 1000):
        hundreds, rest = divmod(n, 100)
        if hundreds == 0:
            trad, ref = _below_100(n, words)
        else:
            head = "cent" if hundreds == 1 else words[hundreds] + "-" + ("cents" if rest == 0 else "cent")
            if rest == 0:
                trad, ref = ("cent" if hundreds == 1 else None), head
            else:
                trad, ref = None, head + "-" + _below_100(rest, words)[1]
        if trad == ref:
            out.append((n, trad, "*"))
        else:
            if trad:
                out.append((n, trad, "C"))
            out.append((n, ref, "R"))
    return out


def ordinal(cardinal):
    if cardinal == "un":
        return "unième"
    if cardinal.endswith("cents") or cardinal.endswith("vingts"):
        cardinal = cardinal[:-1]
    if cardinal.endswith("e"):
        cardinal = cardinal[:-1]
    if cardinal.endswith("cinq"):
        return cardinal + "uième"
    if cardinal.endswith("neuf"):
        return cardinal[:-1] + "vième"
    return cardinal + "ième"


def number_lines(data_dir):
    """Lines (form, lemma, tags, code)."""
    words = {int(v): w for v, w in read_table(data_dir / "nombres.txt", 2)}
    out = []
    for n, text, code in cardinals(words):
        if n == 1:
            out.append((text, text, ":B:m:s", code))
            out.append(("une", text, ":B:f:s", code))
        elif n == 0:
            out.append((text, text, ":B:m:s", code))
        else:
            out.append((text, text, ":B:e:p", code))
        if n > 1 or text.endswith("-un"):
            ordinal_text = ordinal(text)
            out.append((ordinal_text, ordinal_text, ":A:e:s", code))
            out.append((ordinal_text + "s", ordinal_text, ":A:e:p", code))
            out.append((ordinal_text, ordinal_text, ":N:e:s", code))
            out.append((ordinal_text + "s", ordinal_text, ":N:e:p", code))
        if text.endswith("-un"):
            out.append((text[:-2] + "une", text, ":B:f:p", code))
    out = [(f, l, t + ";é" if f.startswith(("huit", "onz")) else t, c) for f, l, t, c in out]
    out.append(("mille", "mille", ":B:e:p", "*"))
    out.append(("millième", "millième", ":A:e:s", "*"))
    out.append(("millièmes", "millième", ":A:e:p", "*"))
    for n in range(1, 4000):
        out.append((roman(n), roman(n), ":B:Br:e:p", "*"))
    for n in range(1, 31):
        r = roman(n)
        # Superscript endings, and the plain letters used where superscript is not available
        # (« François Ier », « au XIXe siècle », « la Ve République »), as « 2e » is for Arabic
        # figures.
        if n == 1:
            for sup, plain, tags in (("ᵉʳ", "er", ":A:m:s"), ("ʳᵉ", "re", ":A:f:s"),
                                     ("ᵉʳˢ", "ers", ":A:m:p"), ("ʳᵉˢ", "res", ":A:f:p")):
                out += [("I" + sup, "I", tags, "*"), ("I" + plain, "I", tags, "*")]
        else:
            out += [(r + "ᵉ", r, ":A:e:s", "*"), (r + "ᵉˢ", r, ":A:e:p", "*")]
            out += [(r + "e", r, ":A:e:s", "*"), (r + "es", r, ":A:e:p", "*")]
    return out
