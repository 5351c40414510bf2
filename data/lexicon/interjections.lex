# Interjections et onomatopées.
[:J]
ah aïe allô bah bof bravo chut euh eh hé hein hélas ho hop hourra hum oh ouf ouais oups
ouille pouah psitt pst zut miam beurk berk bigre bon ciao coucou crac dame diable flûte
hello hola hi ha hi-hi ha-ha hue holà merci mince na non oui ohé olé ouste
paf pan pif plouf pschitt splash tchao tic-tac toc vlan youpi youpie wouah wow yé
bingo basta caramba chapeau dommage gare halte mazette morbleu nom palsambleu parbleu
pardi pardon peuh pfft pff pfut saperlipopette sapristi tiens tudieu voyons bye salut
bonjour bonsoir adieu bienvenue attention courage stop ok okay tabarnak tabarouette
calvaire câline ostie sacrament torrieu bonyenne mautadit batince coudonc
