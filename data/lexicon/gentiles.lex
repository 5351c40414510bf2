# Gentilés (#G). Chaque adjectif écrit ici en minuscules (« québécois ») donne aussi le nom
# capitalisé de même genre et de même nombre (« Québécois », « Québécoise », …).
# Un mot « ms » se fléchit régulièrement ; « ms/fs/mp/fp » donne les quatre formes.
[:A#G]
québécois montréalais lavallois gatinois sherbrookois trifluvien lévisien saguenéen
jeannois gaspésien madelinot beauceron abitibien témiscamien outaouais estrien
charlevoisien mauricien lanaudois laurentien montérégien nord-côtier bas-laurentien
canadien ontarien manitobain albertain acadien terre-neuvien yukonnais nunavois
néo-écossais néo-brunswickois colombien-britannique torontois vancouvérois ottavien
français parisien lyonnais marseillais toulousain niçois nantais strasbourgeois bordelais
lillois rennais breton normand picard lorrain alsacien bourguignon provençal savoyard
corse basque/basque/basques/basques gascon occitan catalan
belge/belge/belges/belges bruxellois wallon flamand suisse/suisse/suisses/suisses
genevois lausannois luxembourgeois monégasque/monégasque/monégasques/monégasques
allemand autrichien italien espagnol portugais anglais écossais irlandais gallois
britannique/britannique/britanniques/britanniques grec/grecque/grecs/grecques
polonais hongrois roumain bulgare/bulgare/bulgares/bulgares serbe/serbe/serbes/serbes
croate/croate/croates/croates slovène/slovène/slovènes/slovènes tchèque/tchèque/tchèques/tchèques
slovaque/slovaque/slovaques/slovaques russe/russe/russes/russes ukrainien biélorusse/biélorusse/biélorusses/biélorusses
lituanien letton estonien finlandais suédois norvégien danois islandais néerlandais
hollandais turc/turque/turcs/turques syrien libanais israélien palestinien jordanien
irakien iranien afghan pakistanais indien chinois japonais coréen vietnamien thaïlandais
cambodgien laotien philippin indonésien malais australien néo-zélandais
américain étatsunien mexicain cubain haïtien jamaïcain guatémaltèque/guatémaltèque/guatémaltèques/guatémaltèques
colombien vénézuélien péruvien chilien argentin brésilien bolivien uruguayen paraguayen
équatorien algérien marocain tunisien libyen égyptien sénégalais malien ivoirien
camerounais congolais gabonais rwandais burundais burkinabé/burkinabée/burkinabés/burkinabées
béninois togolais ghanéen nigérian nigérien tchadien soudanais éthiopien kényan
malgache/malgache/malgaches/malgaches mauricien réunionnais martiniquais guadeloupéen
guyanais calédonien tahitien européen africain asiatique/asiatique/asiatiques/asiatiques
arabe/arabe/arabes/arabes maghrébin latino-américain nord-américain sud-américain
autochtone/autochtone/autochtones/autochtones amérindien inuit/inuite/inuits/inuites
innu/innue/innus/innues cri/crie/cris/cries mohawk/mohawk/mohawks/mohawks
atikamekw/atikamekw/atikamekw/atikamekw wendat/wendat/wendats/wendats
micmac/micmaque/micmacs/micmaques abénaquis huron/huronne/hurons/huronnes
algonquin mi’gmaq/mi’gmaq/mi’gmaq/mi’gmaq naskapi/naskapie/naskapis/naskapies
