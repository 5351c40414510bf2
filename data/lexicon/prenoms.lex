# Prénoms courants (:M1), au Québec et dans la francophonie.
[:M1:m:i]
Jean Pierre Paul Jacques Michel André Louis François Joseph Marc Luc Daniel Alain Claude
Robert Richard Gilles Yves Denis Guy Normand Réjean Gaétan Serge Mario Sylvain Stéphane
Martin Éric Patrick Christian Benoît Mathieu Matthieu Nicolas Julien Guillaume Alexandre
Olivier Antoine Philippe Simon Samuel Gabriel Raphaël Thomas Félix Émile Léo Noah Liam
William Jacob Nathan Logan Édouard Charles Arthur Théo Lucas Maxime Vincent
Sébastien Frédéric Jérôme Laurent Bernard Gérard Roger René Marcel Raymond Georges
Lucien Fernand Gaston Roland Armand Léon Albert Émilien Ghislain Rémi Rémy Yannick Kevin
Kevin Jonathan David Étienne Jean-François Jean-Philippe Jean-Pierre Jean-Marc
Jean-Guy Jean-Claude Jean-Luc Jean-Paul Pierre-Luc Marc-André Louis-Philippe Xavier
Zacharie Adam Anthony Tristan Jérémie Justin Loïc Cédric Francis Francis Mathis Éloi
Ludovic Benjamin Victor Jules Adrien Bruno Fabien Pascal Thierry Didier Christophe
Arnaud Romain Florian Damien Quentin Clément Baptiste Mohamed Ahmed Ali Karim Youssef
[:M1:f:i]
Marie Anne Louise Jeanne Françoise Monique Nicole Sylvie Lise Diane Suzanne Lucie Johanne
Josée Manon Chantal Line Linda Nathalie Isabelle Julie Mélanie Geneviève Catherine
Caroline Marie-Ève Marie-Claude Marie-Josée Marie-Pier Anne-Marie Ève Émilie Sophie
Audrey Valérie Véronique Annie Karine Stéphanie Mélissa Jessica Vanessa Amélie Laurence
Charlotte Alice Emma Léa Chloé Florence Rosalie Béatrice Juliette Éléonore Zoé Olivia
Clara Sarah Jade Océane Maëlle Noémie Gabrielle Élisabeth Madeleine Thérèse
Yvette Yvonne Gisèle Pierrette Jacqueline Denise Colette Ginette Carole Francine
Danielle Lucille Rita Simone Solange Claire Martine Christine Brigitte Sandrine Céline
Aurélie Justine Mathilde Margaux Pauline Inès Manon Camille Marguerite Rose Victoria
Fatima Aïcha Yasmine Maude Myriam Mylène Roxanne Kim Alexandra Andréanne Ariane Arianne
[:M1:e:i]
Dominique Claude Camille Maxime Alex Sacha Morgan Charlie Andrea Noa
[:M1:m:i]
Brian Kevin Ryan Steven Steve Michael Mike John James Robert Donald Nelson Scott Jason
Justin Tyler Dylan Connor Ethan Owen Jack Harry George Henry Edward
[:M1:f:i]
Amanda Jennifer Jessica Ashley Emily Hannah Megan Lauren Leslie Nancy Susan Karen Mary
Elizabeth Sarah Kelly Tracy Emma Olivia Ava Sophia Isabella Mia
# Prénoms en h muet, qui prennent l’élision (« d’Hélène ») : sous-étiquette ;É.
[:M1:m:i;É]
Henri Hugo Hubert Hervé Hector Hippolyte Honoré Horace
[:M1:f:i;É]
Hélène Huguette Hortense Héloïse Hermine
