def nominal_lines(data_dir, reform, verbs, word_lists, report):
    return []
