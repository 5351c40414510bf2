# Mots du Québec et du Canada d’usage courant (les verbes sont dans verbes-ajouts.txt).
[:N:m]
courriel clavardage dépanneur cégep cégépien cellulaire char chum magasinage
traversier autobus aréna stationnement déjeuner dîner souper bleuet pourriel hameçonnage
balado traîneau sirop érable pouding pâté
cretons pâté-chinois ragoût cipaille sous-marin hot-dog
casse-croûte dépanneur beigne muffin bécosse déneigement déneigeur
banc-de-neige chasse-neige cellulaire chiffrier logiciel courriel téléavertisseur
frette fun party shift boss gang lunch brunch break bill poste ouaouaron caribou orignal
chevreuil huard écureuil suisse wapiti maringouin brûlot frappe-à-bord siffleux
carcajou omble doré touladi achigan ouananiche poulamon grand-duc cégépien collégial
baccalauréat sommelier textos texto mot-clic mot-dièse égoportrait clavardoir
sous-sol condo condominium bungalow duplex triplex quadruplex shack chalet camp
dépanneur guichet publipostage télécopieur
[:N:f]
tuque mitaine poudrerie sloche gadoue slush barbotte érablière cabane
tire gomme liqueur patate frite poutine tourtière fève chaudrée soupane galette
job blonde gang piastre cenne tabagie épicerie pharmacie polyvalente cantine
motoneige pourvoirie sucrerie toune bébelle niaiserie jasette broue
infolettre baladodiffusion patinoire glissade raquette
crèmerie caisse pinotte binerie laveuse sécheuse toilette
garderie concession bleuetière bleuetterie brunante noirceur froidure
débâcle batture sève coulée ouaouaronnière planche-à-neige
[:A]
plate/plate/plates/plates tannant écœurant niaiseux/niaiseuse/niaiseux/niaiseuses
quétaine/quétaine/quétaines/quétaines gossant achalant pogné
cute/cute/cutes/cutes smatte/smatte/smattes/smattes capotant débile/débile/débiles/débiles
collégial/collégiale/collégiaux/collégiales cégépien fédéral/fédérale/fédéraux/fédérales
provincial/provinciale/provinciaux/provinciales municipal/municipale/municipaux/municipales
francophone/francophone/francophones/francophones anglophone/anglophone/anglophones/anglophones
allophone/allophone/allophones/allophones
[:W]
icitte asteure pantoute tantôt mettons genre toute full tiguidou
[:N:f]
débarbouillette épluchette sacoche camisole espadrille balayeuse bobette tuque
[:N:m]
suçon chandail breuvage mème abreuvoir coton-ouaté

# Féminins des noms de métiers et de fonctions (usage québécois et recommandations de
# l’Office québécois de la langue française).
[:N:f]
autrice professeure ingénieure docteure chercheure défenseure entraîneure sculptrice cheffe
superviseure réviseure metteure assureure successeure prédécesseure
administratrice conseillère agente soldate camionneuse plombière électricienne mécanicienne
pompière policière factrice chauffeuse vendeuse coiffeuse rédactrice éditrice réalisatrice
productrice animatrice présidente vice-présidente directrice
mairesse préfète avocate greffière huissière

## Noms d’un seul genre que les blocs ci-dessus donnaient des deux : courriel, placotage,
## balado, embâcle, érable (masculins) ; baladodiffusion, cabane, mitaine, tire, poutine,
## tourtière, motoneige (féminins) ; « clavarde » (forme de clavarder) n’est pas un nom.
