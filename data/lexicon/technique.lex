# Vocabulaire courant de l’informatique et des sciences que les sources n’ont pas.
[:N:f]
calibration multiarchitecture recompilation visiophonie préconfiguration connectivité
réimplémentation désinstallation
métadonnée redirection reconfiguration surbrillance autodétection métatouche
rasterisation autoconversion sauvegarde arborescence messagerie infonuagique
cybersécurité authentification numérisation virtualisation journalisation
indexation interopérabilité rétrocompatibilité
[:N:m]
solveur paramétrage redimensionnement visionneur identificateur centile ordonnanceur
hyperviseur spammeur relecteur automonteur datagramme multidisque
tutoriel débogage débogueur horodatage microprogramme superutilisateur rétroportage
partitionnement superbloc visualisateur métacaractère métapaquet résolveur rebouclage
kibioctet mébioctet gibioctet tébioctet kilooctet mégaoctet gigaoctet téraoctet octet
bip floutage routeur valideur pare-feu navigateur téléchargement téléversement nuage
logiciel progiciel gratuiciel partagiciel didacticiel pilote clavier écran
clavardage fureteur hyperlien courriel pourriel balado mot-clé mot-clic
prérequis/ multiutilisateur multitâche hébergeur pseudocode mégapixel
[:A]
cliquable/cliquable/cliquables/cliquables routable/routable/routables/routables
multiplexable/multiplexable/multiplexables/multiplexables héritable/héritable/héritables/héritables
rétrocompatible/rétrocompatible/rétrocompatibles/rétrocompatibles
incrémental/incrémentale/incrémentaux/incrémentales
incrémentiel/incrémentielle/incrémentiels/incrémentielles multitâche/multitâche/multitâches/multitâches
multiutilisateur/multiutilisateur/multiutilisateurs/multiutilisateurs
attachable/attachable/attachables/attachables infonuagique/infonuagique/infonuagiques/infonuagiques
[:A]
karmique/karmique/karmiques/karmiques
[:N:m]
inœud i-nœud

## Langue technique des textes de la documentation Debian (refusés par le correcteur,
## revus par fréquence) : noms féminins.
[:N:f]
désallocation réallocation préallocation récursion portabilité cardinalité décrémentation
monotonicité déduplication instanciation cosécante arctangente infobulle coresponsabilité
prévisualisation défragmentation intercorrélation discrétisation réinitialisation
prélecture géolocalisation renumérotation désélection désinscription paravirtualisation
orthogonalisation relocalisation recompression surfrappe hypermatrice antémémoire préversion
appli intro
## Langue technique des textes de la documentation Debian : noms masculins.
[:N:m]
interblocage transtypage versionnage reformatage repositionnement réacheminement
préchargement réassemblage désarchivage désenregistrement vidéoprojecteur spectromètre
coprocesseur allocateur concentrateur micrologiciel cadriciel antislash surensemble
métafichier spécificateur préprocesseur préconditionneur soupassement percentile quantile
codec proxy/proxys patch/patchs pop-up/ coprocessus/ pseudoterminal gigabit mégabit kilobit
pétaoctet chi-deux/ khi-deux/ antivirus/
## Langue technique des textes de la documentation Debian : adjectifs.
[:A]
multioctet/multioctet/multioctets/multioctets interprocessus/interprocessus/interprocessus/interprocessus
monocaractère multicaractère multiligne multivolume bidirectionnel bidimensionnel
multidirectionnel unaire variadique calendaire proleptique complétable verrouillable
adressable activable sélectionnable déplaçable ordonnançable surveillable remontable
formatable surchargeable initialisable positionnable corrigeable normalisable
diagonalisable interruptible associable réentrant positionnel jacobien hessien
congruentiel zéroième coresponsable
## Langue technique des textes de la documentation Debian : adverbes et locution latine.
[:W]
atomiquement nativement génériquement sémantiquement coopérativement lexicographiquement
logarithmiquement diagonalement similairement collaborativement
[:ÉW]
contrario
## Langue technique des textes de la documentation Debian : noms communs.
[:N:e]
coresponsable
## Noms de langues et d’écritures des textes de la documentation (noms français d’Unicode).
[:N:m#L]
sorabe malayalam igbo inuktitut kinyarwanda kiswahili mapudungun télougou féroïen
dévanâgarî/ gourmoukhî/ thâna/ hangûl/
[:A]
sorabe féroïen
## Vocabulaire de l’image, de la mise en page et de l’évaluation que le lexique n’avait pas
## (relevé sur des documentations de logiciels ; formes écrites à la main).
[:N:m]
artéfact préréglage scanneur mappage fish-eye évaluateur
[:N:f]
surcouche évaluatrice=évaluateur
[:A]
colorimétrique ancrable évaluateur/évaluatrice/évaluateurs/évaluatrices
## Graphies à trait d’union aussi en usage à côté des formes soudées ajoutées ci-dessus
## (sans elles, la forme à trait d’union serait signalée comme à souder) ; « multioctets »
## aussi au singulier (« un caractère multioctets », plusieurs octets).
[:N:m]
sur-ensemble pseudo-terminal/pseudo-terminaux
[:N:f]
info-bulle
[:A:e:s]
multioctets=multioctet
## Langue technique des textes de la documentation Debian, seconde revue (mots vus une ou
## deux fois).
[:N:m]
cybercafé syllabaire anticrénelage toner
[:N:f]
autopromotion
[:A]
résistif prévalent équiréparti
## Noms composés des textes de la documentation que le lexique n’avait pas.
[:N:f]
sous-matrice entrée-sortie/entrées-sorties
