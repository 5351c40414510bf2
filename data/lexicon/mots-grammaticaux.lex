# Prépositions, conjonctions, adverbes de négation et interrogatifs.
# Format : un en-tête « [étiquettes] » puis les mots (séparés par des espaces) qui les
# reçoivent tels quels ; « forme=lemme » quand le lemme diffère.

# Prépositions qui introduisent aussi un infinitif (préposition verbale).
[:G:R:Rv]
à de pour sans par après avant

[:G:R]
à de dans par pour sans sous sur vers avec chez contre entre envers hors jusque malgré
parmi selon depuis pendant avant après derrière devant dès durant hormis outre moyennant
nonobstant via voici voilà revoici revoilà en excepté sauf concernant touchant suivant
vu passé attendu hors devers ès lès lez versus près proche lors dessous dessus
deçà delà par-dessus par-dessous au-dessus au-dessous au-delà par-delà en-dessous
au-devant par-devant par-derrière vis-à-vis quant d’après d’entre d’avec jusques
ôté côté circa pro anti post intra inter extra ultra infra

[:G:Cc]
et ou mais donc or ni car puis sinon soit voire ainsi partant

[:G:Cs]
que quand lorsque puisque quoique si comme afin parce pourvu sitôt tandis alors bien
encore même dès

# Adverbes de négation.
[:G:X]
ne pas point plus jamais guère rien personne aucunement nullement mie

# Adverbes interrogatifs.
[:G:U]
où quand comment pourquoi combien d’où
