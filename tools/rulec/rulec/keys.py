"""Keys of generated functions: one key per distinct body, pinnable, and shared functions."""


class KeyAllocator:
    """Numbers the distinct bodies of one prefix and pass from 1, in order of first use;
    a pinned number (« si@12 ») takes that number. A body may be pinned to several
    numbers: each is a key of its own, and the keys share one function."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.bodies = {}   # body -> [slot], the unpinned uses take the first
        self.slots = []    # [{"body", "pin", "where", "number"}]

    def add(self, body, pin, where):
        slots = self.bodies.setdefault(body, [])
        if pin is None:
            if not slots:
                slots.append(self._new(body, None, where))
            return slots[0]
        for slot in slots:
            if slot["pin"] == pin:
                return slot
        for slot in slots:
            if slot["pin"] is None:
                slot["pin"] = pin
                return slot
        slot = self._new(body, pin, where)
        slots.append(slot)
        return slot

    def _new(self, body, pin, where):
        slot = {"body": body, "pin": pin, "where": where, "number": None}
        self.slots.append(slot)
        return slot

    def finish(self):
        taken = {}
        for slot in self.slots:
            pin = slot["pin"]
            if pin is None:
                continue
            if pin < 1:
                raise slot["where"].error("un numéro de clé commence à 1")
            if pin in taken:
                raise slot["where"].error(f"clé {self.prefix}{pin} déjà fixée pour une autre expression "
                                          f"({taken[pin]['where']})")
            taken[pin] = slot
            slot["number"] = pin
        n = 1
        for slot in self.slots:
            if slot["number"] is None:
                while n in taken:
                    n += 1
                slot["number"] = n
                taken[n] = slot
        return self

    @staticmethod
    def key(slot, prefix):
        return f"{prefix}{slot['number']}"


def function_name(key):
    """« f » + key, each character outside ASCII written _u<hex>_."""
    out = ["f"]
    for ch in key:
        if ord(ch) < 128:
            out.append(ch)
        else:
            out.append("_u%x_" % ord(ch))
    return "".join(out)


class Table:
    """One name table: key -> body; identical bodies share the function of the smallest key."""

    def __init__(self, name, signature):
        self.name = name
        self.signature = signature
        self.rows = {}  # key -> body

    def add(self, key, body, where):
        old = self.rows.get(key)
        if old is not None and old != body:
            raise where.error(f"clé {key} donnée à deux expressions différentes")
        self.rows[key] = body

    def sorted_keys(self):
        return sorted(self.rows, key=lambda k: k.encode("utf-8"))

    def functions(self):
        """[(function name, body, [keys])] in key order; each body once."""
        by_body = {}
        order = []
        for key in self.sorted_keys():
            body = self.rows[key]
            if body not in by_body:
                by_body[body] = [key]
                order.append(body)
            else:
                by_body[body].append(key)
        return [(function_name(by_body[b][0]), b, by_body[b]) for b in order]

    def function_of(self):
        out = {}
        for name, _, keys in self.functions():
            for k in keys:
                out[k] = name
        return out
