# Mots courants que les sources n’ont pas ou n’ont que sous une autre nature (« fier » n’y
# est qu’un verbe pronominal).
[:A]
fier
