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
