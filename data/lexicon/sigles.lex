# Sigles et acronymes courants (au Québec et au Canada surtout), écrits en capitales.
[:N:m:i]
PQ PLQ PLC PCC NPD CAQ BQ SAQ SAAQ RAMQ CLSC CHSLD CHU CHUM UQAM STM RTC REER CELI NAS
OQLF ONF SQ SPVM SRC OBNL OSBL CA CV ADN ARN VIH PIB IPC PC
CD DVD USB GPS SMS QG VTT VUS CB ppb ppm SMIC RSA TGV RER HTML PDF
[:N:f:i]
TPS TVQ TVA GRC ONU OTAN UE BD FAQ CSN FTQ CSQ UPA
## Sigles des deux genres : personnes (« la PDG », « une SDF », « une DJ »), « une HLM » ou « un HLM »,
## « une URL » (adresse) ou « un URL »,
## « le CPE » (centre de la petite enfance) ou « la CPE » (conseillère principale d’éducation).
[:N:e:i]
PDG DG SDF DJ HLM URL CPE
## Sigles d’un seul genre que le lexique lisait de l’autre : « une PME », « la TV », « les RH »,
## « les TI », « les TIC » (technologies) ; « le SIDA » (syndrome).
[:N:f:i]
PME TV RH TI TIC
[:N:m:i]
SIDA
