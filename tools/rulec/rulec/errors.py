"""Compile errors. Every message is French and names the file and the line."""


class RuleError(Exception):
    """A fault in the rule source, reported as « fichier:ligne : message »."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line} : {message}")
        self.path = path
        self.line = line
        self.message = message


class Where:
    """A place in the rule source."""

    __slots__ = ("path", "line")

    def __init__(self, path, line):
        self.path = path
        self.line = line

    def error(self, message):
        return RuleError(self.path, self.line, message)

    def __repr__(self):
        return f"{self.path}:{self.line}"
