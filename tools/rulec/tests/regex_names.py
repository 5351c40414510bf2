"""Names of the regular-expression conditions, suggestion builders and text processors
that the engine and the helper library are written against, with the names that share
one function. The rule set must keep every one of them."""

CONDITION_KEYS = """
    _c_conf_1e_1a_1es_1 _c_conf_1e_1a_1es_2 _c_conf_1e_1a_1es_3 _c_date_nombres_1 _c_doublon_1
    _c_eepi_écriture_épicène_ceux_celles_1 _c_eepi_écriture_épicène_pluriel_aux_ales_1
    _c_eepi_écriture_épicène_pluriel_e_1 _c_eepi_écriture_épicène_pluriel_e_3
    _c_eepi_écriture_épicène_pluriel_e_4 _c_eepi_écriture_épicène_pluriel_e_5
    _c_eepi_écriture_épicène_pluriel_er_ère_1 _c_eepi_écriture_épicène_pluriel_eur_divers_1
    _c_eepi_écriture_épicène_pluriel_eur_divers_2 _c_eepi_écriture_épicène_pluriel_eux_euses_1
    _c_eepi_écriture_épicène_pluriel_if_ive_1 _c_eepi_écriture_épicène_singulier_1
    _c_eepi_écriture_épicène_singulier_3 _c_eepi_écriture_épicène_singulier_4
    _c_eepi_écriture_épicène_tous_toutes_1 _c_esp_avant_après_tiret_1 _c_esp_avant_après_tiret_2
    _c_esp_avant_après_tiret_3 _c_esp_avant_après_tiret_4 _c_majuscule_après_point_1
    _c_majuscule_début_paragraphe_1 _c_mc_mot_composé_1 _c_mc_mot_composé_2 _c_mc_mot_composé_3
    _c_mots_composés_inconnus_1 _c_nbsp_ajout_avant_double_ponctuation_1 _c_nf_norme_française_1
    _c_num_grand_nombre_avec_espaces_1 _c_num_grand_nombre_avec_points_1
    _c_num_grand_nombre_soudé_1 _c_num_grand_nombre_soudé_2 _c_num_grand_nombre_soudé_3
    _c_num_lettre_O_zéro1_1 _c_num_lettre_O_zéro2_1 _c_num_nombre_quatre_chiffres_1
    _c_ocr_caractères_rares_1 _c_ocr_exclamation2_1 _c_ocr_il_regex_1 _c_ocr_il_regex_2
    _c_ocr_le_la_les_regex_1 _c_ocr_le_la_les_regex_2 _c_ocr_le_la_les_regex_3
    _c_ocr_le_la_les_regex_4 _c_ocr_nombres_1 _c_ocr_nombres_2 _c_ocr_point_interrogation_1
    _c_p_prénom_lettre_point_1 _c_p_prénom_lettre_point_patronyme_1 _c_p_références_aux_notes_1
    _c_p_sigle2_1 _c_p_sigle2_2 _c_p_sigle2_3 _c_p_sigle2_4 _c_poncfin_règle1_1
    _c_redondances_paragraphe_1 _c_redondances_paragraphe_2 _c_redondances_phrase_1
    _c_redondances_phrase_2 _c_tu_t_euphonique_incorrect_1 _c_tu_t_euphonique_incorrect_2
    _c_tu_t_euphonique_incorrect_3 _c_tu_t_euphonique_superflu_2 _c_tu_trait_union_douteux_1
    _c_typo_apostrophe_incorrecte_1 _c_typo_apostrophe_manquante_audace1_1
    _c_typo_apostrophe_manquante_prudence2_1 _c_typo_cohérence_guillemets_chevrons_fermants_1
    _c_typo_cohérence_guillemets_chevrons_fermants_2
    _c_typo_cohérence_guillemets_chevrons_ouvrants_1
    _c_typo_cohérence_guillemets_chevrons_ouvrants_2
    _c_typo_cohérence_guillemets_doubles_fermants_1
    _c_typo_cohérence_guillemets_doubles_fermants_2
    _c_typo_cohérence_guillemets_doubles_ouvrants_1
    _c_typo_cohérence_guillemets_doubles_ouvrants_2
    _c_typo_cohérence_guillemets_doubles_ouvrants_3 _c_typo_espace_manquant_après1_1
    _c_typo_espace_manquant_après3_1 _c_typo_espace_manquant_après4_1
    _c_typo_guillemet_simple_ouvrant_non_fermé_1
    _c_typo_guillemets_typographiques_doubles_ouvrants_1 _c_typo_parenthèse_fermante_collée_1
    _c_typo_point_après_numéro_1 _c_typo_point_après_numéro_2 _c_typo_points_suspension1_1
    _c_typo_signe_moins_1 _c_typo_signe_multiplication_1 _c_typo_écriture_invariable_1
    _c_typo_écriture_invariable_2 _c_unit_nbsp_avant_unités1_1 _c_unit_nbsp_avant_unités1_2
    _c_unit_nbsp_avant_unités2_1 _c_unit_nbsp_avant_unités2_2 _c_unit_nbsp_avant_unités2_3
    _c_unit_nbsp_avant_unités3_1 _c_unit_nbsp_avant_unités3_2 _c_unit_nbsp_avant_unités3_3
""".split()

STRING_KEYS = """
    _p_eepi_écriture_épicène_ceux_celles_2 _p_eepi_écriture_épicène_pluriel_aux_ales_2
    _p_eepi_écriture_épicène_pluriel_e_2 _p_eepi_écriture_épicène_pluriel_er_ère_2
    _p_eepi_écriture_épicène_pluriel_eur_divers_3 _p_eepi_écriture_épicène_pluriel_eux_euses_2
    _p_eepi_écriture_épicène_pluriel_if_ive_2 _p_eepi_écriture_épicène_singulier_2
    _p_eepi_écriture_épicène_tous_toutes_2 _p_num_grand_nombre_avec_espaces_2
    _p_num_grand_nombre_avec_points_2 _p_p_URL2_2 _p_p_patronyme_composé_avec_le_la_les_1
    _p_p_sigle1_1 _p_p_sigle2_4 _p_p_sigle3_1 _p_p_trait_union_conditionnel1_1
    _p_p_trait_union_conditionnel2_1 _p_typo_écriture_invariable_1
    _s_eepi_écriture_épicène_singulier_4 _s_ligatures_typographiques_1 _s_majuscule_après_point_1
    _s_majuscule_début_paragraphe_1 _s_nbsp_ajout_avant_double_ponctuation_1
    _s_nf_norme_française_1 _s_num_grand_nombre_avec_espaces_1 _s_num_grand_nombre_avec_points_1
    _s_num_grand_nombre_soudé_2 _s_num_grand_nombre_soudé_3 _s_num_lettre_O_zéro1_1
    _s_num_lettre_O_zéro2_1 _s_num_nombre_quatre_chiffres_1 _s_ocr_casse_pronom_vconj_1
    _s_ocr_nombres_2 _s_p_sigle2_2 _s_p_sigle2_3 _s_typo_apostrophe_manquante_audace1_1
    _s_typo_apostrophe_manquante_prudence1_1 _s_typo_apostrophe_manquante_prudence2_1
    _s_typo_math_1 _s_typo_point_après_titre_1 _s_typo_points_suspension2_1
    _s_typo_ponctuation_superflue1_1 _s_typo_ponctuation_superflue2_1
    _s_typo_ponctuation_superflue3_1 _s_typo_ponctuation_superflue4_1 _s_typo_virgules_points_1
    _s_unit_nbsp_avant_unités1_1 _s_unit_nbsp_avant_unités2_2 _s_unit_nbsp_avant_unités3_2
""".split()

# Keys whose conditions are the same expression, hence one function.
SHARED_CONDITIONS = [
    ["_c_eepi_écriture_épicène_pluriel_e_5", "_c_esp_avant_après_tiret_4", "_c_ocr_il_regex_2",
     "_c_ocr_le_la_les_regex_4", "_c_p_sigle2_3", "_c_typo_point_après_numéro_2",
     "_c_unit_nbsp_avant_unités1_2", "_c_unit_nbsp_avant_unités2_3", "_c_unit_nbsp_avant_unités3_3"],
    ["_c_redondances_paragraphe_2", "_c_redondances_phrase_2", "_c_typo_cohérence_guillemets_doubles_ouvrants_3"],
    ["_c_eepi_écriture_épicène_ceux_celles_1", "_c_eepi_écriture_épicène_pluriel_aux_ales_1",
     "_c_eepi_écriture_épicène_pluriel_eux_euses_1", "_c_eepi_écriture_épicène_pluriel_if_ive_1",
     "_c_eepi_écriture_épicène_tous_toutes_1"],
    ["_c_num_grand_nombre_avec_espaces_1", "_c_num_grand_nombre_avec_points_1", "_c_unit_nbsp_avant_unités1_1",
     "_c_unit_nbsp_avant_unités2_2", "_c_unit_nbsp_avant_unités3_2"],
    ["_c_num_lettre_O_zéro1_1", "_c_num_lettre_O_zéro2_1"],
    ["_c_typo_cohérence_guillemets_chevrons_fermants_1", "_c_typo_cohérence_guillemets_chevrons_ouvrants_1",
     "_c_typo_cohérence_guillemets_doubles_fermants_1", "_c_typo_cohérence_guillemets_doubles_ouvrants_2",
     "_c_typo_signe_moins_1"],
    ["_c_typo_cohérence_guillemets_chevrons_fermants_2", "_c_typo_cohérence_guillemets_chevrons_ouvrants_2",
     "_c_typo_cohérence_guillemets_doubles_fermants_2"],
    ["_c_tu_t_euphonique_incorrect_3", "_c_tu_t_euphonique_superflu_2"],
]
CONDITION_FUNCTIONS = 75

SHARED_STRINGS = [
    ["_s_num_lettre_O_zéro1_1", "_s_num_lettre_O_zéro2_1"],
    ["_s_typo_apostrophe_manquante_audace1_1", "_s_typo_apostrophe_manquante_prudence1_1",
     "_s_typo_apostrophe_manquante_prudence2_1"],
    ["_s_unit_nbsp_avant_unités1_1", "_s_unit_nbsp_avant_unités2_2", "_s_unit_nbsp_avant_unités3_2"],
    ["_p_p_trait_union_conditionnel1_1", "_p_p_trait_union_conditionnel2_1"],
    [k for k in STRING_KEYS if k.startswith("_p_eepi_")] + ["_p_typo_écriture_invariable_1"],
]
# "_s_majuscule_après_point_1" and "_p_p_URL2_2" hold the same expression, but a suggestion
# builder also drops empty alternatives, so it never shares a text processor's function.
STRING_FUNCTIONS = 35
