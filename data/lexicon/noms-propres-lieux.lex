# Noms propres de lieux. :MP nom propre ; #P pays, province ou État ; #C ville.
# Le genre et le nombre sont ceux de l’article : la France (:f:s), le Canada (:m:s),
# les États-Unis (:m:p) ; les villes sont épicènes invariables (:e:i).

[:MP:f:s#P]
France Belgique Suisse Allemagne Autriche Italie Espagne Grèce Irlande Écosse Angleterre
Pologne Hongrie Roumanie Bulgarie Serbie Croatie Slovénie Slovaquie Tchéquie Albanie
Macédoine Bosnie Ukraine Biélorussie Russie Lituanie Lettonie Estonie Finlande Suède
Norvège Islande Turquie Syrie Jordanie Arabie Palestine Chine Corée Mongolie Inde Birmanie
Thaïlande Malaisie Indonésie Australie Nouvelle-Zélande Algérie Tunisie Libye Égypte
Éthiopie Somalie Érythrée Mauritanie Guinée Gambie Côte-d’Ivoire Sierra-Leone Zambie
Tanzanie Namibie Afrique Amérique Asie Europe Océanie Argentine Bolivie Colombie
Équateur Guyane Jamaïque Haïti Dominique Grenade Martinique Guadeloupe Réunion Nouvelle-Calédonie
Polynésie Corse Bretagne Normandie Picardie Lorraine Alsace Bourgogne Provence Savoie
Gascogne Aquitaine Occitanie Catalogne Andalousie Sicile Sardaigne Toscane Lombardie
Bavière Flandre Wallonie Saskatchewan Alberta Colombie-Britannique Nouvelle-Écosse
Île-du-Prince-Édouard Terre-Neuve Terre-Neuve-et-Labrador Louisiane Californie Floride
Géorgie Virginie Caroline Pennsylvanie Arménie Moldavie Tchétchénie Ouzbékistan
Micronésie Mélanésie Scandinavie Sibérie Laponie Acadie Nouvelle-France Gaspésie
Mauricie Montérégie Estrie Côte-Nord Capitale-Nationale Beauce Matapédia
Jamésie Haute-Côte-Nord Côte-de-Beaupré Nouvelle-Angleterre Mésopotamie Perse Gaule

[:MP:m:s#P]
Canada Québec Ontario Manitoba Nouveau-Brunswick Yukon Nunavut Labrador Mexique Brésil
Chili Pérou Venezuela Paraguay Uruguay Salvador Honduras Nicaragua Guatemala Panama Japon
Viêt Nam Vietnam Cambodge Laos Népal Bhoutan Bangladesh Pakistan Afghanistan Iran Irak
Liban Israël Koweït Qatar Yémen Oman Maroc Sénégal Mali Niger Nigeria Tchad Soudan Cameroun
Gabon Congo Rwanda Burundi Kenya Ouganda Mozambique Zimbabwe Botswana Lesotho Malawi
Madagascar Bénin Togo Ghana Liberia Burkina Luxembourg Danemark Portugal Monténégro
Kosovo Liechtenstein Vatican Kazakhstan Kirghizistan Tadjikistan Turkménistan Azerbaïdjan
Sri Lanka Tibet Groenland Vermont Maine Texas Nevada Colorado Oregon Michigan Wisconsin
Minnesota Ohio Kentucky Tennessee Missouri Nebraska Kansas Dakota Montana Wyoming Idaho
Utah Arizona Nouveau-Mexique Connecticut Massachusetts Delaware Maryland Alaska
Saguenay Lac-Saint-Jean Saguenay–Lac-Saint-Jean Bas-Saint-Laurent Centre-du-Québec Abitibi
Nord-du-Québec Outaouais Témiscamingue Abitibi-Témiscamingue Témiscouata Kamouraska
Charlevoix Nunavik Pontiac Haut-Saint-Laurent Nord-Est Moyen-Orient Proche-Orient
Maghreb Sahara Sahel Québec-Labrador Grand-Nord

[:MP:m:p#P]
États-Unis Pays-Bas Émirats Territoires-du-Nord-Ouest

[:MP:f:p#P]
Philippines Maldives Seychelles Comores Bahamas Antilles Laurentides Appalaches
Chaudière-Appalaches Îles-de-la-Madeleine Amériques Rocheuses Prairies Maritimes

[:MP:e:i#C]
Montréal Québec Laval Gatineau Longueuil Sherbrooke Saguenay Lévis Trois-Rivières
Terrebonne Repentigny Brossard Drummondville Saint-Jérôme Granby Blainville Mirabel
Saint-Hyacinthe Shawinigan Dollard-des-Ormeaux Rimouski Châteauguay Victoriaville
Saint-Eustache Mascouche Rouyn-Noranda Salaberry-de-Valleyfield Boucherville Vaudreuil-Dorion
Sorel-Tracy Val-d’Or Alma Baie-Comeau Sept-Îles Rivière-du-Loup Joliette Thetford
Saint-Georges Chicoutimi Jonquière Magog Matane Gaspé Sainte-Julie Chambly
Belœil Candiac Varennes Sainte-Thérèse Boisbriand Rosemère Pointe-Claire Kirkland
Westmount Outremont Verdun Lachine Anjou Montréal-Nord Saint-Laurent Saint-Léonard
Rosemont Hochelaga Beauport Charlesbourg Sainte-Foy Sillery Cap-Rouge Wendake Kahnawake
Kanesatake Mashteuiatsh Uashat Chibougamau Amos Val-des-Sources Cowansville Bromont
Lachute Sainte-Agathe Mont-Tremblant Saint-Sauveur Tadoussac Percé Carleton Bonaventure
Ottawa Toronto Vancouver Calgary Edmonton Winnipeg Halifax Victoria Regina Saskatoon
Fredericton Moncton Charlottetown Whitehorse Yellowknife Iqaluit Hamilton Kitchener London
Windsor Sudbury Kingston Oshawa Mississauga Brampton Markham Burlington Oakville Barrie
Thunder Timmins Cornwall Hawkesbury Caraquet Bathurst Edmundston Dieppe Shédiac
Paris Lyon Marseille Toulouse Nice Nantes Strasbourg Montpellier Bordeaux Lille Rennes Reims
Grenoble Dijon Angers Nîmes Brest Tours Limoges Amiens Metz Besançon Perpignan Orléans
Rouen Caen Nancy Avignon Poitiers Versailles Cannes Calais Bayonne Biarritz Lourdes Vichy
Bruxelles Liège Anvers Gand Namur Charleroi Genève Lausanne Berne Zurich Bâle Fribourg
Neuchâtel Luxembourg Monaco Londres Dublin Édimbourg Madrid Barcelone Séville Lisbonne
Porto Rome Milan Naples Turin Venise Florence Gênes Berlin Munich Hambourg Francfort
Cologne Vienne Prague Budapest Varsovie Cracovie Bucarest Sofia Athènes Belgrade Zagreb
Ljubljana Bratislava Moscou Saint-Pétersbourg Kiev Kyiv Minsk Vilnius Riga Tallinn Helsinki
Stockholm Oslo Copenhague Reykjavik Amsterdam Rotterdam Istanbul Ankara Beyrouth
Damas Jérusalem Tel-Aviv Bagdad Téhéran Alexandrie Tunis Alger Oran Rabat Casablanca
Marrakech Fès Dakar Bamako Abidjan Niamey Ouagadougou Conakry Lomé Cotonou Yaoundé Douala
Libreville Kinshasa Brazzaville Kigali Nairobi Addis-Abeba Johannesburg Pretoria
Antananarivo Port-au-Prince Pékin Beijing Shanghai Tokyo Kyoto Osaka Séoul Hanoï
Saïgon Bangkok Singapour Jakarta Manille Delhi Bombay Mumbai Calcutta Karachi
Kaboul Sydney Melbourne Canberra Auckland Wellington Washington Boston Chicago
Philadelphie Détroit Miami Atlanta Houston Dallas Denver Seattle Portland
Mexico Guadalajara Bogota Caracas Lima Quito
Santiago Montevideo Asuncion Brasilia Rio Fort-de-France
Pointe-à-Pitre Cayenne Nouméa Papeete Saint-Denis Saint-Pierre Miquelon

# Parties de noms de lieux en plusieurs mots (New York, Buenos Aires, Le Caire…).
[:MP:e:i]
New York Los Angeles San Francisco Las Vegas Buenos Aires Hong Kong Sri Lanka Viêt Nam
Nouvelle-Orléans Havane Caire Haye Santo Domingo Costa Rica Puerto Rico Tel Aviv
Salvador Saint-Lambert Sainte-Catherine Saint-Jean Saint-Laurent Saint-Maurice Outaouais
