# Noms de famille courants (:M2), au Québec et en France.
[:M2:e:i]
Tremblay Gagnon Roy Côté Bouchard Gauthier Morin Lavoie Fortin Gagné Ouellet Pelletier
Bélanger Lévesque Bergeron Leblanc Paquette Girard Simard Boucher Caron Beaulieu Cloutier
Dubé Poirier Fournier Lapointe Leclerc Lefebvre Poulin Thibault St-Pierre Nadeau Martin
Landry Martel Bédard Grenier Lessard Bernier Richard Michaud Hébert Desjardins Couture
Turcotte Lachance Parent Blais Gosselin Savard Proulx Beaudoin Demers Perreault Boudreau
Lemieux Cyr Perron Dufour Dion Mercier Bolduc Bérubé Gingras Gaudreault Fontaine Lemay
Vachon Lepage Jean Plante Lacroix Rousseau Picard Thériault Brassard Champagne Langlois
Deschênes Robitaille Larouche Dumont Goulet Laflamme Chabot Paré Allard Lavallée Paradis
Trudeau Lévesque Duplessis Laurier Chrétien Mulroney Legault Charest Parizeau Bourassa
Drapeau Champlain Cartier Frontenac Papineau Riel Dupont Durand Dubois Moreau Laurent
Lefèvre Garcia David Bertrand Morel Roux Vincent Fournier Mercier Blanc Guérin Boyer
Chevalier François Legrand Gauthier Perrin Robin Clément Faure Rivière Lemaire Duval
Joly Roger Roche Lucas Meunier Brun Blanchard Barbier Arnaud Marchand Renaud Aubert
Leroy Lambert Bonnet Colin Vidal Caron Picard Fabre Gaillard Masson Marie Nicolas
Hugo Molière Racine Voltaire Rabelais Montaigne Pascal Descartes Balzac Zola Flaubert
Baudelaire Verlaine Rimbaud Apollinaire Camus Sartre Proust Duras Yourcenar Colette
Nelligan Miron Vigneault Leclerc Tremblay Ducharme Aquin Hémon Roy Ferron Gélinas Dion
