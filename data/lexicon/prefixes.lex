# Préfixes (:Zp) qui s’écrivent aussi avec un trait d’union devant un mot
# (« multi-utilisateurs », « pseudo-système ») : chaque partie d’un mot composé est alors
# un mot connu.
[:Zp]
anti archi auto bi co contre extra hyper hypo infra inter intra macro maxi méga méta micro
mini mono multi néo non omni para pluri poly post pré pro proto pseudo quasi re ré rétro
semi sous super supra sur télé trans tri ultra vice
## Préfixe des composés d’adjectifs de la documentation (« sino-coréen »).
[:Zp]
sino
