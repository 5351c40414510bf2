"""Suffix codes: the first character says how many characters to cut from the end of the
base word (its code point minus that of "0"), the rest is appended."""


def code(base, form):
    """The shortest code that turns `base` into `form` (cut after the common prefix)."""
    n = 0
    while n < len(base) and n < len(form) and base[n] == form[n]:
        n += 1
    return chr(ord("0") + len(base) - n) + form[n:]


def apply(base, code_):
    if not code_:
        return ""
    if code_ == "0":
        return base
    cut = ord(code_[0]) - ord("0")
    return (base[: len(base) - cut] if cut < len(base) else "") + code_[1:]
