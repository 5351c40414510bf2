-- The tables of a test database. Columns carry no declared type, so that the tests can
-- store any storage class in them.
CREATE TABLE meta(key, value);
CREATE TABLE entries(id INTEGER PRIMARY KEY, word, word_key, pos_title, gram_tags, ipa, variants, ex_chunk, freq);
CREATE TABLE senses(entry_id, number, gloss, labels, topics);
CREATE TABLE example_chunks(id INTEGER PRIMARY KEY, data);
CREATE TABLE relations(id INTEGER PRIMARY KEY, entry_id, kind, sense_label, word, labels);
CREATE TABLE thesaurus(id INTEGER PRIMARY KEY, word, pos, synonyms);
CREATE TABLE forms(form, lemma, tag_id, source);
CREATE TABLE form_tags(id INTEGER PRIMARY KEY, description);
CREATE TABLE provenance(id INTEGER PRIMARY KEY, component, source, version, date, license, url, sha256);
-- The indexes that the look-ups of a checked text need, as the builder makes them.
CREATE INDEX entries_by_key ON entries(word_key, word);
CREATE INDEX senses_by_entry ON senses(entry_id, number);
CREATE INDEX forms_by_form ON forms(form);
