# Adverbes courants (les adverbes en -ment réguliers sont dérivés des adjectifs par
# l’outil d’import et confirmés par les listes de mots).
[:W]
ainsi aussi aussitôt autant autrefois autrement bientôt ailleurs alentour alors
après-demain avant-hier apparemment arrière assez aujourd’hui auparavant auprès autour
beaucoup bien bientôt çà cependant certes chez combien comment comme davantage dedans
dehors déjà demain depuis derechef désormais dessous dessus devant dorénavant d’abord
d’ailleurs encore enfin ensemble ensuite environ exprès fort guère hier ici jadis jamais
là là-bas là-dedans là-dessus là-dessous là-haut loin longtemps lors maintenant mal
mieux moins naguère néanmoins non oui partout peu peut-être plus plutôt pourtant près
presque puis quasi quasiment quelquefois sitôt soudain souvent surtout tant tantôt tard
tôt toujours toutefois très trop vite volontiers voire vraiment certes sinon alentour
autrement dès lors tout toute toutes même ci si ne pas point plus tellement aussitôt
debout ensuite environ justement notamment précisément seulement simplement également
évidemment récemment fréquemment vraiment naturellement finalement actuellement
heureusement malheureusement rapidement lentement facilement difficilement directement
entièrement complètement totalement absolument exactement particulièrement généralement
habituellement normalement réellement sérieusement légèrement largement fortement
nettement clairement gentiment poliment assidûment dûment goulûment crûment continûment
incongrûment indûment nûment profondément énormément aveuglément communément conformément
expressément immensément obscurément précisément profusément uniformément confusément
brièvement grièvement gaiement gaîment impunément intensément opiniâtrement sciemment
notamment nuitamment comment davantage exprès ici-bas illico incessamment itou jusqu’ici
mordicus pêle-mêle plein primo secundo tertio quarto ric-rac sic subito
vice-versa
vis-à-vis cahin-caha dare-dare sur-le-champ c’est-à-dire
au-dedans au-dehors ci-après ci-contre ci-dessous ci-dessus ci-joint ci-inclus
là-contre par-ci par-là avant-hier après-demain dorénavant
peut-être également
parfois jadis alias illico primo naguère sciemment volontiers
aucunement nullement quasiment davantage guère désormais dorénavant
ensuite auparavant entre-temps entretemps cependant également notamment tôt tard
conceptuellement séquentiellement
# « d’emblée » : le segmenteur lit « d’ » puis « emblée ».
d’emblée emblée

# Éléments de locutions adverbiales latines écrites en plusieurs mots (« ad hoc »,
# « a priori », « statu quo », « ex aequo ») : chaque mot est un élément de locution.
[:ÉW]
ad hoc priori posteriori fortiori statu quo versa extenso grosso modo ipso facto sine die
cetera mea culpa sui generis in vitro vivo aequo mortem honoris causa manu militari
vitae vivendi modus ante nec ultra bis repetita placent urbi orbi
