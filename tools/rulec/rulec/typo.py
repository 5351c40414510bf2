"""French typography of messages: the source writes plain spaces, the image holds the
no-break spaces (U+00A0) before « : », « ; », « ? », « ! », after « « » and before « » »."""

import re

NBSP = "\u00a0"
_BEFORE = re.compile(r" +(?=[:;?!»])")
_AFTER = re.compile(r"(?<=«) +")


def french_spaces(message):
    message = _BEFORE.sub(NBSP, message)
    return _AFTER.sub(NBSP, message)
