# Noms des lettres (« un a », « des x ») et abréviations courantes écrites avec leur point.
[:N:m]
a/ b/ c/ d/ e/ f/ g/ h/ i/ j/ k/ l/ m/ n/ o/ p/ q/ r/ s/ t/ u/ v/ w/ x/ y/ z/
[:W]
etc. cf. ibid. id. op. env. resp. vs. c.-à-d. i.e. e.g. N.B. p.-s. P.-S.
# Le segmenteur coupe le point : « etc. » se lit « etc » puis « . ».
etc cf vs ibid
[:N:m:i]
ex. no. nº nos. art. chap. vol. tél. fax. min. max. av. apr. J.-C.
[:N:f:i]
p. pp. fig. éd. réf. Cie
[:N:m:i;S]
m km cm mm µm nm dm hm g kg mg µg t l L ml mL cl dl hl s ms µs ns h min Hz kHz MHz GHz
o Ko Mo Go To Kio Mio Gio Tio ko mo go to kio mio gio tio W kW MW GW V mV kV A mA
°C °F K J kJ cal kcal N Pa kPa hPa bar dB lm lx
# Titres abrégés (:T).
[:T:m:s]
M. Dr Me Mgr St Pr
[:T:f:s]
Mme Mlle Dre Ste Pre
[:T:m:p]
MM. Drs Mgrs
[:T:f:p]
Mmes Mlles
