# Mots courants que les sources n’ont pas ou n’ont que sous une autre nature (« fier » n’y
# est qu’un verbe pronominal).
[:A]
fier
## Noms masculins au singulier et féminins au pluriel (« les grandes orgues », « des délices
## exquises », « de folles amours ») : le pluriel a les deux genres.
[:N:f:p]
orgues=orgue délices=délice amours=amour
## « errata » : nom masculin invariable (« un errata », « des errata »), aussi pluriel
## d’« erratum » ; les sources le donnaient féminin singulier.
[:N:m:i]
errata
## « beaux-parents » : pluriel de « beau-parent » (« mes beaux-parents arrivent ») ; les
## sources le donnaient invariable, ce qui taisait l’accord du verbe.
[:N:m]
beau-parent/beaux-parents
