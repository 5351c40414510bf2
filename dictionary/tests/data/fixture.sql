-- Reader test database, written after schema.sql. key(word) is the word key; rec() and
-- chunk() build example chunks (see fixture.cpp).
INSERT INTO meta VALUES ('builder', 'fixture'), ('schema_version', '3');

INSERT INTO entries(id, word, pos_title, gram_tags, ipa, variants, ex_chunk, freq) VALUES
  (1,  'cheval',         'Nom commun',          'masculin',   'ʃə.val',  '',                       1,    250),
  (2,  'chevaux',        'Forme de nom commun', '',           'ʃə.vo',   '',                       NULL, 5),
  (3,  'pomme de terre', 'Nom commun 1',        'féminin',    NULL,      'patate||pomme-de-terre', 1,    40),
  (4,  'été',            'Nom commun',          'masculin',   'e.te',    '',                       2,    90),
  (5,  'été',            'Forme de verbe 2',    '',           NULL,      '',                       NULL, NULL),
  (6,  'aujourd’hui',    'Adverbe',             '',           NULL,      'aujourd''hui',           NULL, 300),
  (7,  'Saint-Jean',     'Nom propre',          '',           NULL,      '',                       NULL, NULL),
  (8,  'Dupont',         'Nom de famille 1',    '',           NULL,      '',                       NULL, NULL),
  (9,  'Rose',           'Prénom',              'féminin',    NULL,      '',                       NULL, NULL),
  (10, 'l’Isle',         'Nom propre',          '',           NULL,      '',                       NULL, NULL),
  (11, 'rose',           'Nom commun',          'féminin',    NULL,      '',                       3,    60),
  (12, 'chanter',        'Verbe',               '',           NULL,      '',                       4,    120),
  (13, 'avion',          'Nom commun',          'masculin',   NULL,      '',                       NULL, 10),
  (14, 'avoir',          'Verbe',               '',           NULL,      '',                       NULL, 250),
  (15, 'clef',           'Variante de clé',     '',           NULL,      '',                       NULL, NULL),
  (16, 'trema',          'Nom commun',          '',           NULL,      '',                       NULL, NULL),
  (17, 'ortografe',      'Nom commun',          '',           NULL,      '',                       NULL, NULL),
  (18, 'bizare',         'Adjectif',            '',           NULL,      '',                       NULL, NULL),
  (19, 'vide',           'Adjectif',            '',           NULL,      '',                       NULL, NULL),
  (20, 'anti-',          'Préfixe',             '',           NULL,      '',                       NULL, NULL),
  (21, 'néo--',          'Préfixe',             '',           NULL,      '',                       NULL, NULL),
  (22, 're-',            'Préfixe',             '',           NULL,      '',                       NULL, NULL),
  (23, 'co-',            'Préfixe',             '',           NULL,      '',                       NULL, NULL),
  (24, 'mi2x-',          'Préfixe',             '',           NULL,      '',                       NULL, NULL),
  (25, 'aujourd''x-',    'Préfixe',             '',           NULL,      '',                       NULL, NULL),
  (26, 'hyper-',         'Préfixe',             '',           NULL,      '',                       NULL, NULL),
  (27, 'hypo',           'Préfixe',             '',           NULL,      '',                       NULL, NULL),
  (28, 'nul',            'Nom commun',          '',           NULL,      '',                       6,    NULL),
  (29, 'corrompu',       'Adjectif',            '',           NULL,      '',                       5,    NULL),
  (30, 'tronqué',        'Adjectif',            '',           NULL,      '',                       7,    NULL),
  (31, 'absent',         'Adjectif',            '',           NULL,      '',                       99,   NULL),
  (32, 'fantôme',        'Nom commun',          '',           NULL,      '',                       NULL, NULL),
  (33, 'ultra-',         'Suffixe',             '',           NULL,      '',                       NULL, NULL),
  (34, 'inter-',         'préfixe',             '',           NULL,      '',                       NULL, NULL);
UPDATE entries SET word_key = key(word);
-- A stored key that is not the key of its word: the entry is never found.
UPDATE entries SET word_key = 'fantome-faux' WHERE id = 32;

INSERT INTO senses VALUES
  (1,  2, 'Figure de bois représentant un cheval.', 'figuré|', ''),
  (1,  1, 'Grand mammifère ongulé.', '', 'zoologie|mammalogie'),
  (2,  1, 'Pluriel de cheval.', '', ''),
  (3,  1, 'Tubercule comestible.', 'courant', 'botanique'),
  (4,  1, 'Saison chaude de l’année.', '', ''),
  (5,  1, 'Participe passé de être.', '', ''),
  (6,  1, 'Au jour présent.', '', ''),
  (9,  1, 'Prénom féminin.', '', ''),
  (11, 1, 'Fleur du rosier.', '', 'botanique'),
  (12, 1, 'Former des sons musicaux avec la voix.', '', 'musique'),
  (13, 1, 'Appareil volant.', '', 'aéronautique'),
  (14, 1, 'Posséder.', '', ''),
  (15, 1, 'Ancienne graphie de clé.', '', ''),
  (16, 1, 'Variante orthographique de tréma.', '', ''),
  (17, 1, 'Orthographe incorrecte de orthographe.', '', ''),
  (18, 1, 'Étrange.', 'erreur|familier', ''),
  (20, 1, 'Contre.', '', ''),
  (28, 1, 'Aucun.', '', ''),
  (29, 1, 'Altéré.', '', ''),
  (30, 1, 'Coupé.', '', ''),
  (31, 1, 'Pas là.', '', '');

-- Chunk 1 is shared by cheval (1) and pomme de terre (3); bad records are skipped.
INSERT INTO example_chunks VALUES
  (1, chunk(rec(1, 1, 'Le cheval galope.', 'Émile Zola'),
            rec(3, 1, 'Une purée de pommes de terre.', ''),
            rec(1, 2, 'Un cheval de bois.', ''),
            '1' || char(31) || '1' || char(31) || 'Trois champs seulement.',
            rec(1, 1, 'Monter à cheval.', ''),
            rec(1, 9, 'Sens que l’entrée n’a pas.', ''),
            rec(2, 1, 'Exemple d’une autre entrée.', ''))),
  (2, X'0001020304'),
  (3, chunk(rec(11, 1, 'Une rose rouge.', 'Ronsard' || char(31) || 'Odes'))),
  (4, chunk(rec(12, 1, 'Il chantait.', ''), rec(12, 1, 'Il chantait.', ''))),
  (5, deflate(X'C3A9C3')),
  (6, NULL),
  (7, substr(chunk(rec(30, 1, 'Un exemple assez long pour que la coupe tombe au milieu du flux.', '')), 1, 12));

INSERT INTO relations(id, entry_id, kind, sense_label, word, labels) VALUES
  (1,  1,  'syn', NULL,     'équidé',    ''),
  (2,  1,  'syn', 'Animal', 'destrier',  'littéraire|vieilli'),
  (3,  1,  'syn', NULL,     'canasson',  'familier'),
  (4,  1,  'syn', 'Animal', 'destrier',  ''),
  (5,  1,  'ant', 'Animal', 'âne',       ''),
  (6,  1,  'hyper', NULL,   'animal',    ''),
  (7,  4,  'ant', 'Saison', 'hiver',     ''),
  (8,  5,  'ant', 'Saison', 'non-être',  ''),
  (9,  9,  'syn', NULL,     'Rosalie',   ''),
  (10, 11, 'syn', NULL,     'églantine', ''),
  (11, 13, 'syn', NULL,     'aéroplane', ''),
  (12, 12, 'syn', NULL,     'chantonner', '');

INSERT INTO thesaurus(id, word, pos, synonyms) VALUES
  (2, 'cheval',   'nom',   '||'),
  (1, 'cheval',   'nom',   'équidé|monture'),
  (3, 'avion',    'nom',   'appareil|aéronef'),
  (4, 'avions',   'forme', 'volons'),
  (5, 'chanter',  'verbe', 'fredonner|entonner');

INSERT INTO form_tags VALUES
  (1, 'nom masculin singulier'),
  (2, 'nom masculin pluriel'),
  (3, 'nom masculin pluriel'),
  (4, 'nom masculin pluriel'),
  (5, 'verbe, indicatif présent, 1re personne du pluriel'),
  (6, 'verbe, indicatif imparfait, 3e personne du singulier'),
  (7, 'verbe, indicatif présent, 1re personne du pluriel');

INSERT INTO forms VALUES
  ('cheval',   'cheval',   1, 1),
  ('chevaux',  'cheval',   2, 1),
  ('chantait', 'chanter',  6, 1),
  ('avions',   'avion',    3, 1),
  ('avions',   'avoir',    5, 1),
  ('avions',   'avion',    4, 1),
  ('avions',   'avionner', 7, 0);

INSERT INTO provenance VALUES
  (2, 'Formes fléchies', 'Lexique d’Elvarin', '0.1.1', '2026-01-15', 'LGPL-LR', '', 'ab12'),
  (1, 'Définitions', 'Wiktionnaire', 'extrait', '2026-01-10', 'CC BY-SA 4.0', 'https://fr.wiktionary.org/', 'cd34');
