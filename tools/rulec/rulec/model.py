"""The records of the rule base image, as the compiler fills them."""


class RuleBase:
    def __init__(self):
        self.paragraph_groups = []   # [Group]
        self.sentence_groups = []    # [Group]
        self.graphs = []             # [(name, [Node])], sorted by name
        self.graph_actions = []      # [GraphAction], sorted by identifier
        self.links = []              # [(number text, link)], sorted by number text
        self.option_defaults = []    # [(option, default)]
        self.option_labels = []      # [(key, label, description)]
        self.option_layout = []      # [(category, [[option]])]
        self.option_findings = []    # [(option, category, severity)]; option "": rules without one


class Group:
    def __init__(self, option="", rules=None, graphs=None):
        self.option = option
        self.rules = rules if rules is not None else []
        self.graphs = graphs  # None for a regular-expression group, else [(graph, line id)]


class RegexRule:
    def __init__(self, pattern, case_insensitive, line_id, rule_id, priority, actions):
        self.pattern = pattern
        self.case_insensitive = case_insensitive
        self.line_id = line_id
        self.rule_id = rule_id
        self.priority = priority
        self.actions = actions


class RegexAction:
    def __init__(self, cond, kind, what, group, message, url):
        self.cond = cond
        self.kind = kind
        self.what = what
        self.group = group
        self.message = message
        self.url = url


class Node:
    FIELDS = ("values", "regex_values", "lemmas", "phonetic", "morphs", "regex_morphs",
              "multi_token_morphs", "tags", "token_types", "jump", "rule_arcs", "action_ids")

    def __init__(self):
        self.values = []
        self.regex_values = []
        self.lemmas = []
        self.phonetic = []
        self.morphs = []
        self.regex_morphs = []
        self.multi_token_morphs = []
        self.tags = []
        self.token_types = []
        self.jump = None
        self.rule_arcs = []
        self.action_ids = []


class GraphAction:
    def __init__(self, action_id, line_id, option, cond, kind, what, args):
        self.action_id = action_id
        self.line_id = line_id
        self.option = option
        self.cond = cond
        self.kind = kind
        self.what = what
        self.args = args
