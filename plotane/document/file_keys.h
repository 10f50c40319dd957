/*
 * Holds every fixed text of the drawing file as a Texte1252 constant, grouped by section. The
 * texts are compared and written byte for byte, so their spaces, accents, capitals and final
 * punctuation are all part of them. Changing one means files holding the old text no longer match
 * it. Leading spaces follow nesting: four for a curve's fields, eight for a special point's, three
 * for most statistics and law fields. Most sections have one text for an object that is present
 * and one beginning "Pas de" for none.
 */
#pragma once

#include "plotane/document/windows1252_literal.h"

// The fixed texts of the drawing file, shared by its reader and its writer,
// in the order of the file. Each is turned into Windows-1252 at compile time.
namespace plotane::document::cles {

// kDebutAncienFormat, "Cadre", is also the first word of kCadreOui and kCadreNon.
inline constexpr Texte1252 kEntete{"Plotane - version 2"};
inline constexpr Texte1252 kDebutAncienFormat{"Cadre"};

// Frame and page.
inline constexpr Texte1252 kCadreOui{"Cadre : oui"};
// Whole-line texts that differ only in their last word; no value follows a colon here.
inline constexpr Texte1252 kCadreNon{"Cadre : non"};
// A trailing space is part of the text, so "Couleur cadre : " and "Couleur cadre :" are different
// texts.
inline constexpr Texte1252 kCouleurCadre{"Couleur cadre : "};
inline constexpr Texte1252 kPortrait{"Orientation : portrait"};
inline constexpr Texte1252 kPaysage{"Orientation : paysage"};
inline constexpr Texte1252 kAxesVisibles{"Axes visibles"};
inline constexpr Texte1252 kAxesInvisibles{"Axes invisibles"};
// Each accented letter is one byte in Windows-1252, so "Graduations complètes" is 21 bytes here
// against 22 in UTF-8.
inline constexpr Texte1252 kGraduationsCompletes{"Graduations complètes"};
inline constexpr Texte1252 kAucuneGraduation{"Aucune graduation"};
inline constexpr Texte1252 kGraduationsIncompletes{"Graduations incomplètes"};
inline constexpr Texte1252 kGraduationsGrille{"Graduations basées sur la grille"};
inline constexpr Texte1252 kGraduationsHorsGrille{"Graduations non basées sur la grille"};
inline constexpr Texte1252 kLargeur{"Largeur en mm : "};
inline constexpr Texte1252 kHauteur{"Hauteur en mm : "};
inline constexpr Texte1252 kMargeGauche{"Marge gauche en mm : "};
inline constexpr Texte1252 kMargeHaute{"Marge haute en mm : "};
inline constexpr Texte1252 kDistanceAxeOx{"Distance de l'axe Ox en mm : "};
inline constexpr Texte1252 kDistanceAxeOy{"Distance de l'axe Oy en mm : "};
inline constexpr Texte1252 kOrigineOx{"Origine de l'axe Ox : "};
inline constexpr Texte1252 kOrigineOy{"Origine de l'axe Oy : "};
// Unlike its neighbours, this text has no leading spaces and no colon.
inline constexpr Texte1252 kChiffresSignificatifs{"chiffres significatifs"};
inline constexpr Texte1252 kUniteOx{"Unité sur l'axe Ox : "};
inline constexpr Texte1252 kFormatOxNormal{"Format des unités sur Ox : normal"};
// The normal and trigonometric texts for each axis are the same up to and including ": ".
inline constexpr Texte1252 kFormatOxTrigo{"Format des unités sur Ox : trigonométrique"};
inline constexpr Texte1252 kLongueurUniteOx{"Longueur de l'unité sur Ox en mm : "};
inline constexpr Texte1252 kUniteOy{"Unité sur l'axe Oy : "};
inline constexpr Texte1252 kFormatOyNormal{"Format des unités sur Oy : normal"};
inline constexpr Texte1252 kFormatOyTrigo{"Format des unités sur Oy : trigonométrique"};
inline constexpr Texte1252 kLongueurUniteOy{"Longueur de l'unité sur Oy en mm : "};
inline constexpr Texte1252 kZoom{"Zoom (%) : "};
inline constexpr Texte1252 kStyleGrille{"Style grille : "};
inline constexpr Texte1252 kCouleurRepere{"Couleur du repère : "};
inline constexpr Texte1252 kCouleurGrille{"Couleur de la grille : "};
// The three indented texts after kPolicesRepere use six spaces, as the free-text fields do, but
// their padding differs: "taille  : " has two spaces before the colon, where kTailleTexte has
// three.
inline constexpr Texte1252 kPolicesRepere{"Polices utilisées graduations-points : "};
inline constexpr Texte1252 kTaillesRepere{"      taille  : "};
inline constexpr Texte1252 kCouleursRepere{"      couleur : "};
inline constexpr Texte1252 kStylesRepere{"      style : "};

// Font styles in words; any other style is written as its code.
inline constexpr Texte1252 kNormal{"normal"};
// "gras" is the start of "gras, italique", so comparing by prefix alone would not tell the two
// apart.
inline constexpr Texte1252 kGras{"gras"};
inline constexpr Texte1252 kItalique{"italique"};
inline constexpr Texte1252 kGrasItalique{"gras, italique"};

// Free texts.
inline constexpr Texte1252 kCleNombreTextes{"Nombre de textes : "};
// The degree sign in "n° " is a single byte in Windows-1252.
inline constexpr Texte1252 kTexteNumero{"Texte n° "};
// Each free-text label is padded so its colon falls at the same column: six spaces plus nine
// characters, for example "abscisse " or "police   ".
inline constexpr Texte1252 kAbscisseTexte{"      abscisse : "};
inline constexpr Texte1252 kOrdonneeTexte{"      ordonnee : "};
inline constexpr Texte1252 kPoliceTexte{"      police   : "};
inline constexpr Texte1252 kTailleTexte{"      taille   : "};
inline constexpr Texte1252 kCouleurTexte{"      couleur  : "};
inline constexpr Texte1252 kStyleTexte{"      style    : "};

// Functions, parametric and polar curves.
inline constexpr Texte1252 kNombreFonctions{"Nombre de fonctions : "};
// The fields of a function, parametric or polar curve are indented by four spaces.
inline constexpr Texte1252 kCouleurCourbe{"    couleur : "};
inline constexpr Texte1252 kEpaisseurCourbe{"    épaisseur : "};
inline constexpr Texte1252 kStyleCourbe{"    style : "};
// Each flag of a curve format has a text for on and a text for off, and the off text is not a
// prefix of the on text.
inline constexpr Texte1252 kEnveloppe{"    enveloppe tangentielle"};
inline constexpr Texte1252 kSansEnveloppe{"    pas d'enveloppe tangentielle"};
inline constexpr Texte1252 kDeveloppee{"    développée normale"};
inline constexpr Texte1252 kSansDeveloppee{"    pas de développée normale"};
inline constexpr Texte1252 kProgression{"    voir la progression"};
inline constexpr Texte1252 kSansProgression{"    ne pas voir la progression"};
inline constexpr Texte1252 kNombrePoints{"    Nombre de points particuliers : "};
// kDAbscisse and kDeParametre begin with ", " and differ from each other after it.
inline constexpr Texte1252 kPointNumero{"    point n° "};
inline constexpr Texte1252 kDAbscisse{", d'abscisse "};
inline constexpr Texte1252 kDeParametre{", de paramètre "};
// The same word that ends kDeParametre.
inline constexpr Texte1252 kMotParametre{"paramètre"};
// The fields of a special point are indented by eight spaces, four more than the curve fields.
inline constexpr Texte1252 kNomPoint{"        nom : "};
inline constexpr Texte1252 kPolicePoint{"        police : "};
inline constexpr Texte1252 kTaillePoint{"        taille : "};
inline constexpr Texte1252 kStylePoint{"        style : "};
inline constexpr Texte1252 kPositionPoint{"        position : "};
inline constexpr Texte1252 kCouleurPoint{"        couleur : "};
inline constexpr Texte1252 kLigneCote{"        ligne de cote tracée"};
inline constexpr Texte1252 kSansLigneCote{"        pas de ligne de cote"};
// Tangent and arrow texts pair "tracée" with "pas de", as the lines of cote do.
inline constexpr Texte1252 kTangente{"        tangente tracée"};
inline constexpr Texte1252 kSansTangente{"        pas de tangente"};
inline constexpr Texte1252 kFlecheTangente{"        flèche tangente tracée"};
inline constexpr Texte1252 kSansFlecheTangente{"        pas de flèche tangente"};
inline constexpr Texte1252 kNormale{"        normale tracée"};
inline constexpr Texte1252 kSansNormale{"        pas de flèche normale"};
// The parametric keys that follow name the parameter with a capital T: "TMin", "TMax" and "valeurs
// de T".
inline constexpr Texte1252 kNombreParametrees{"Nombre de courbes paramétrées : "};
inline constexpr Texte1252 kTMin{"    TMin : "};
inline constexpr Texte1252 kTMax{"    TMax : "};
inline constexpr Texte1252 kNombreValeursT{"    Nombre de valeurs de T : "};

// Family of functions.
inline constexpr Texte1252 kSansFamille{"Pas de famille de fonctions"};
// The family texts end at "=" with no space after, unlike the ": " texts of the other sections.
inline constexpr Texte1252 kFamille{"Famille de fonctions"};
inline constexpr Texte1252 kFp{"Fp(x) ="};
inline constexpr Texte1252 kPMinimum{"P Minimum ="};
inline constexpr Texte1252 kPMaximum{"P Maximum ="};
inline constexpr Texte1252 kDeltaP{"Delta P ="};
inline constexpr Texte1252 kCouleurFamille{"Couleur ="};
// Its text names both the speed and the thickness.
inline constexpr Texte1252 kVitesseEpaisseur{"Vitesse et Épaisseur ="};
inline constexpr Texte1252 kStyleFamille{"Style ="};
inline constexpr Texte1252 kVoirProgressionDessin{"Voir la progression du dessin"};
inline constexpr Texte1252 kSansProgressionDessin{"Ne pas voir la progression du dessin"};
// "Voir la progression du dessin" and this text share their first 21 characters and differ at the
// 22nd.
inline constexpr Texte1252 kProgressionDetaillee{"Voir la progression détaillée du dessin"};
inline constexpr Texte1252 kSansProgressionDetaillee{
    "Ne pas voir la progression détaillée du dessin"};
// The P of these texts is a capital, unlike the lower-case p of the dialog messages.
inline constexpr Texte1252 kValeursP{"Afficher les valeurs de P"};
inline constexpr Texte1252 kSansValeursP{"Ne pas afficher les valeurs de P"};
inline constexpr Texte1252 kAbscisseP{"Abscisse de l'afichage de P ="};
inline constexpr Texte1252 kPositionP{"Position de P ="};

// Lines given by their equation.
inline constexpr Texte1252 kCleNombreDroites{"Nombre de droites : "};
// "É" is one byte in Windows-1252.
inline constexpr Texte1252 kEquationDe{"Équation de D"};
// The line texts end at ":" with no trailing space.
inline constexpr Texte1252 kCouleurDroite{"    Couleur :"};
inline constexpr Texte1252 kEpaisseurDroite{"    Épaisseur :"};
inline constexpr Texte1252 kStyleDroite{"    Style :"};
inline constexpr Texte1252 kTypeDroite{"    Type de droite :"};
inline constexpr Texte1252 kCoefA{"    Coef a :"};
inline constexpr Texte1252 kCoefB{"    Coef b :"};

// Figure.
inline constexpr Texte1252 kNombreObjets{"Nombre d'objets graphiques : "};

// Point-by-point curves.
inline constexpr Texte1252 kCourbePentes{"Courbe définie point par point"};
inline constexpr Texte1252 kSansCourbePentes{"Pas de courbe définie point par point"};
// Same text as kCouleurDroite, and kEpaisseurPp is the same as kEpaisseurDroite, so the text alone
// does not tell those sections apart.
inline constexpr Texte1252 kCouleurPp{"    Couleur :"};
inline constexpr Texte1252 kEpaisseurPp{"    Épaisseur :"};
inline constexpr Texte1252 kStylePointsPp{"    Style des points :"};
inline constexpr Texte1252 kTaillePointsPp{"    Taille des points :"};
inline constexpr Texte1252 kCouleurPointsPp{"    Couleur des points :"};
inline constexpr Texte1252 kLignesCotePp{"    Lignes de cote :"};
// kCourbePentes is the start of this text, so comparing by prefix alone would take a smoothed
// curve for a plain one.
inline constexpr Texte1252 kCourbeLissee{
    "Courbe définie point par point avec lissage par courbes de Bézier"};
inline constexpr Texte1252 kSansCourbeLissee{"Pas de courbe point par point lissée"};
inline constexpr Texte1252 kLissage{"    Coefficient de lissage :"};

// One-variable statistics.
inline constexpr Texte1252 kNonNumerique{"Données statistiques 1 variable non numérique"};
inline constexpr Texte1252 kSansNonNumerique{
    "Pas de données statistiques 1 variable non numérique"};
// The one-variable statistics fields are indented by three spaces.
inline constexpr Texte1252 kTitreSerie{"   Titre de la série : "};
inline constexpr Texte1252 kStyleGraphique{"   Style du graphique : "};
inline constexpr Texte1252 kNombreLignes{"   Nombre de lignes : "};
inline constexpr Texte1252 kValeursIsolees{"Données statistiques 1 variable (valeurs isolées)"};
inline constexpr Texte1252 kSansValeursIsolees{
    "Pas de données statistiques 1 variable (valeurs isolées)"};
inline constexpr Texte1252 kCouleurSerie{"   Couleur : "};
inline constexpr Texte1252 kClasses{
    "Données statistiques 1 variable (valeurs regroupées en classes)"};
inline constexpr Texte1252 kSansClasses{
    "Pas de données statistiques 1 variable (valeurs regroupées en classes)"};
// "   Effectifs" is the start of kEffectifsOui and kEffectifsNon.
inline constexpr Texte1252 kEffectifs{"   Effectifs"};
inline constexpr Texte1252 kEffectifsOui{"   Effectifs affichés : oui"};
inline constexpr Texte1252 kEffectifsNon{"   Effectifs affichés : non"};
// This text has no space before its colon.
inline constexpr Texte1252 kPourcentageCarreau{"   Pourcentage représenté par 1 carreau (x10): "};

// Two-variable statistics.
inline constexpr Texte1252 kDeuxVariables{"Données statistiques 2 variables"};
inline constexpr Texte1252 kSansDeuxVariables{"Pas de données statistiques 2 variables"};
inline constexpr Texte1252 kTypeRegression{"   Type de régression : "};
// The two regression directions differ only in the order of x and y.
inline constexpr Texte1252 kYEnFonctionDeX{"   y en fonction de x"};
inline constexpr Texte1252 kXEnFonctionDeY{"   x en fonction de y"};
inline constexpr Texte1252 kCouleurPoints2{"   Couleur des points : "};
// Same texts as kCouleurCourbeSuite and kEpaisseurCourbeSuite in the sequence section.
inline constexpr Texte1252 kCouleurCourbe2{"   Couleur de la courbe : "};
inline constexpr Texte1252 kEpaisseurCourbe2{"   Épaisseur de la courbe : "};
inline constexpr Texte1252 kFormePoints{"   Forme des points : "};
inline constexpr Texte1252 kTaillePoints2{"   Taille des points : "};
inline constexpr Texte1252 kLignesCotes2{"   Lignes de cotes tracées"};
inline constexpr Texte1252 kSansLignesCotes2{"   Lignes de cotes non tracées"};
inline constexpr Texte1252 kEquationAffichee{"   Équation affichée"};
inline constexpr Texte1252 kEquationNonAffichee{"   Équation non affichée"};
inline constexpr Texte1252 kPointMoyen{"   Point moyen affiché"};
inline constexpr Texte1252 kSansPointMoyen{"   Point moyen non affiché"};

// Probability laws.
inline constexpr Texte1252 kBinomiale{"Loi binômiale"};
inline constexpr Texte1252 kSansBinomiale{"Pas de loi binômiale"};
inline constexpr Texte1252 kPoisson{"Loi de Poisson"};
inline constexpr Texte1252 kSansPoisson{"Pas de loi de Poisson"};
inline constexpr Texte1252 kNormaleLoi{"Loi normale"};
inline constexpr Texte1252 kSansNormaleLoi{"Pas de loi normale"};
inline constexpr Texte1252 kTitreLoi{"   Titre : "};
// The same words as kRepetitionsSim, but with three leading spaces here and none there;
// kProbabiliteSucces and kMoyenne relate to their simulation texts the same way.
inline constexpr Texte1252 kRepetitions{"   Nombre de répétitions : "};
inline constexpr Texte1252 kProbabiliteSucces{"   Probabilité d'un succès : "};
inline constexpr Texte1252 kParametreLoi{"   Paramètre de la loi : "};
inline constexpr Texte1252 kTypeCalcul{"   Type de calcul : "};
// The single-letter texts use " = " where most law fields use " : ".
inline constexpr Texte1252 kK{"   k = "};
inline constexpr Texte1252 kA{"   a = "};
inline constexpr Texte1252 kB{"   b = "};
inline constexpr Texte1252 kCouleurHistogramme{"   Couleur de l'histogramme : "};
inline constexpr Texte1252 kCouleurZone{"   Couleur de la zone à visualiser : "};
inline constexpr Texte1252 kEpaisseurTraits{"   Épaisseur des traits : "};
inline constexpr Texte1252 kAffichageResultats{"Affichage des résultats"};
inline constexpr Texte1252 kSansAffichageResultats{"Pas d'affichage des résultats"};
inline constexpr Texte1252 kAffichageParametres{"Affichage des paramètres"};
inline constexpr Texte1252 kSansAffichageParametres{"Pas d'affichage des paramètres"};
inline constexpr Texte1252 kMoyenne{"   Moyenne : "};
// Starts with an unaccented "E", while kEcartTypeSim starts with "É", so the two differ beyond
// their indentation.
inline constexpr Texte1252 kEcartType{"   Ecart type : "};
inline constexpr Texte1252 kDegre{"   degré = "};
inline constexpr Texte1252 kEquationLoi{"   équation = "};
inline constexpr Texte1252 kCouleurGauss{"   Couleur de la courbe de Gauss : "};

// Sequence.
inline constexpr Texte1252 kSuite{"Suite numérique"};
inline constexpr Texte1252 kSansSuite{"Pas de suite numérique"};
// Same text as kTypeTable.
inline constexpr Texte1252 kTypeSuite{"   Type : "};
inline constexpr Texte1252 kNomSuite{"   Nom de la suite : "};
inline constexpr Texte1252 kIndiceDepart{"   Indice de départ : "};
inline constexpr Texte1252 kFonctionAssociee{"   Fonction associée : "};
inline constexpr Texte1252 kPremierTerme{"   Premier terme : "};
inline constexpr Texte1252 kEpaisseurCourbeSuite{"   Épaisseur de la courbe : "};
inline constexpr Texte1252 kCouleurCourbeSuite{"   Couleur de la courbe : "};
inline constexpr Texte1252 kStyleCourbeSuite{"   Style de la courbe : "};
inline constexpr Texte1252 kCourbeDessinee{"   Courbe dessinée"};
inline constexpr Texte1252 kCourbeNonDessinee{"   Courbe non dessinée"};
inline constexpr Texte1252 kEpaisseurSuite{"   Épaisseur de la suite : "};
inline constexpr Texte1252 kCouleurSuite{"   Couleur de la suite : "};
inline constexpr Texte1252 kStyleSuite{"   Style de la suite : "};
// The sequence section has a pair for the curve and a pair for the sequence, and they differ only
// in the noun.
inline constexpr Texte1252 kSuiteDessinee{"   Suite dessinée"};
inline constexpr Texte1252 kSuiteNonDessinee{"   Suite non dessinée"};
inline constexpr Texte1252 kTermesAffiches{"   Termes affichés"};
inline constexpr Texte1252 kTermesNonAffiches{"   Termes non affichés"};

// Integral.
inline constexpr Texte1252 kSansIntegrale{"Pas d'intégrale"};
// Ends with a space and no colon.
inline constexpr Texte1252 kIntegraleType{"Intégrale définie de type "};
inline constexpr Texte1252 kBorneA{"   Borne a : "};
inline constexpr Texte1252 kBorneB{"   Borne b : "};
inline constexpr Texte1252 kFonctionF{"   Fonction f : "};
inline constexpr Texte1252 kFonctionG{"   Fonction g : "};
inline constexpr Texte1252 kCouleurIntegrale{"   Couleur : "};
inline constexpr Texte1252 kStyleIntegrale{"   Style : "};
inline constexpr Texte1252 kResultatAffiche{"   Résultat affiché"};
inline constexpr Texte1252 kResultatNonAffiche{"   Résultat non affiché"};

// Several box plots.
inline constexpr Texte1252 kBoites{
    "Données statistiques 1 variable (boîtes à moustaches multiples"};
inline constexpr Texte1252 kSansBoites{"Pas de boîtes à moustaches multiples"};
// The two orientations differ only in the last word, "horizontaux" or "verticaux".
inline constexpr Texte1252 kAxesHorizontaux{"   Orientation : axes horizontaux"};
inline constexpr Texte1252 kAxesVerticaux{"   Orientation : axes verticaux"};
inline constexpr Texte1252 kEpaisseurBoites{"   Épaisseur :"};
inline constexpr Texte1252 kDistanceAxes{"   Distance entre axes :"};
inline constexpr Texte1252 kPositionLegendes{"   Position légendes :"};
inline constexpr Texte1252 kCouleurInterieure{"   Couleur intérieure :"};
inline constexpr Texte1252 kCouleurTraits{"   Couleur traits :"};
inline constexpr Texte1252 kEpaisseurTraitsBoites{"   Épaisseur des traits :"};
inline constexpr Texte1252 kNombreBoites{"   Nombre de boîtes : "};

// Tables of values.
inline constexpr Texte1252 kTableFonctions{"Table de valeurs de fonctions"};
inline constexpr Texte1252 kSansTableFonctions{"Pas de table de valeurs de fonctions"};
inline constexpr Texte1252 kTableParametrees{"Table de valeurs de courbes paramétrées"};
inline constexpr Texte1252 kSansTableParametrees{"Pas de table de valeurs de courbes paramétrées"};
inline constexpr Texte1252 kValeurDepart{"   Valeur départ :"};
inline constexpr Texte1252 kPas{"   Pas :"};
inline constexpr Texte1252 kPrecision{"   Précision :"};
inline constexpr Texte1252 kTypeTable{"   Type : "};
// Capital "A" here and lower-case "m" in kManuel; both are kept exactly as written.
inline constexpr Texte1252 kAutomatique{"Automatique"};
inline constexpr Texte1252 kManuel{"manuel"};
inline constexpr Texte1252 kAffichage{"   Affichage : "};
// The same words that end kCadreOui, kCadreNon and the kEffectifs texts.
inline constexpr Texte1252 kOui{"oui"};
inline constexpr Texte1252 kNon{"non"};

// Inequalities.
inline constexpr Texte1252 kInequations{"Inéquations"};
inline constexpr Texte1252 kSansInequations{"Pas d'inéquations"};
inline constexpr Texte1252 kZoneHachuree{"zone hachurée"};
inline constexpr Texte1252 kZoneNonHachuree{"zone non hachurée"};
// Reads "Fin des inéquations" ("end of the inequalities"), a text distinct from both kInequations
// and kSansInequations.
inline constexpr Texte1252 kFinInequations{"Fin des inéquations"};

// LaTeX expressions.
inline constexpr Texte1252 kLatex{"Expressions LaTeX"};
inline constexpr Texte1252 kSansLatex{"Pas d'expressions LaTeX"};
// Ending text of the LaTeX section, as kFinInequations is for inequalities.
inline constexpr Texte1252 kFinLatex{"Fin des expressions LaTeX"};
// Three spaces only, the same indentation the statistics fields use.
inline constexpr Texte1252 kRetraitLatex{"   "};

// Polar curves, derivative, primitive.
inline constexpr Texte1252 kSansPolaires{"Pas de courbes en coordonnées polaires."};
inline constexpr Texte1252 kNombrePolaires{"Nombre de courbes en coordonnées polaires : "};
inline constexpr Texte1252 kSansDerivee{"Pas de courbe dérivée."};
// Ends with "y=" and no space; kPrimitive ends the same way.
inline constexpr Texte1252 kDerivee{"Courbe de la dérivée de y="};
inline constexpr Texte1252 kCouleurDerivee{"   couleur   : "};
inline constexpr Texte1252 kEpaisseurDerivee{"   épaisseur : "};
inline constexpr Texte1252 kSansPrimitive{"Pas de courbe primitive."};
inline constexpr Texte1252 kPrimitive{"Courbe de la primitive de y="};
// Ends with a colon and no trailing space.
inline constexpr Texte1252 kPointPrimitive{"passant par le point de coordonnées :"};

// Logarithmic scales.
inline constexpr Texte1252 kLogOx{"Échelle logarithmique sur l'axe Ox, de longueur de module : "};
inline constexpr Texte1252 kLineaireOx{"Échelle linéaire sur l'axe Ox"};
inline constexpr Texte1252 kLogOy{"Échelle logarithmique sur l'axe Oy, de longueur de module : "};
inline constexpr Texte1252 kLineaireOy{"Échelle linéaire sur l'axe Oy"};
// The word that appears inside both kLogOx and kLogOy.
inline constexpr Texte1252 kLogarithmique{"logarithmique"};

// Simulations.
inline constexpr Texte1252 kSansSimulations{"Pas de simulations statistiques."};
// The simulation texts have no leading spaces, and each ends with ": ".
inline constexpr Texte1252 kLoiStatistique{"Loi statistique : "};
inline constexpr Texte1252 kTailleEchantillons{"Taille des échantillons : "};
inline constexpr Texte1252 kNombreEchantillons{"Nombre d'échantillons : "};
inline constexpr Texte1252 kBorneInferieure{"Borne inférieure : "};
inline constexpr Texte1252 kBorneSuperieure{"Borne supérieure : "};
inline constexpr Texte1252 kProbabiliteSim{"Probabilité d'un succès : "};
inline constexpr Texte1252 kRepetitionsSim{"Nombre de répétitions : "};
inline constexpr Texte1252 kNombreClasses{"Nombre de classes : "};
inline constexpr Texte1252 kDistanceBoites{"Distance entre boites : "};
inline constexpr Texte1252 kLambda{"Lambda : "};
inline constexpr Texte1252 kMoyenneSim{"Moyenne : "};
inline constexpr Texte1252 kEcartTypeSim{"Écart type : "};
inline constexpr Texte1252 kTypeGraphique{"Type du graphique : "};
inline constexpr Texte1252 kCouleurSim{"Couleur : "};
inline constexpr Texte1252 kCourbeTheorique{"Ajouter courbe théorique : "};
inline constexpr Texte1252 kEchelleAutomatique{"Échelle automatique : "};
inline constexpr Texte1252 kSeriesOrdonnees{"Séries ordonnées : "};
inline constexpr Texte1252 kTitreGraphique{"Titre du graphique : "};

} // namespace plotane::document::cles
