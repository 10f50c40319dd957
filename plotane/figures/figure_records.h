#pragma once

#include "platform/canvas/colour.h"

#include <array>
#include <string>
#include <vector>

namespace plotane::figures {

// Each record holds what its line stores (texts as typed, codes, colours);
// the coordinates an object has are computed from the current figure
// (figure_geometry.h), never stored in these records except where the line
// itself freezes them (the direction and point of a "Droite").

// Codes shared by the kinds.
inline constexpr int kEpaisseurMax = 2;      // 0..2: pen of (code + 1) / 4 mm
inline constexpr int kStyleMax = 4;          // 0 "Continu" ... 4 "Points"
inline constexpr int kIndiceCouleurMax = 15; // into the 16-colour grid
inline constexpr int kIndiceBlanc = 15;      // an interior in white is not filled
inline constexpr int kPositionSansNom = 8;   // point name position: no name

enum CodeMarque {
    CodeMarquePoint = 0,
    CodeMarquePlus,
    CodeMarqueCroix,
    CodeMarqueEtoile,
    CodeMarqueCarre,
    CodeMarqueLosange,
    CodeMarqueAucune,
};

// The colour of a grid index; an index out of the grid reads as black.
platform::Colour CouleurIndice(int indice);

enum NaturePoint {
    PointCoordonnees = 0,
    PointSurDroite = 1,
    PointIntersection = 2,
    PointBarycentre = 3,
    PointIsobarycentre = 4,
    PointParallelogramme = 5,
    PointProjete = 6,
    PointRotation = 7,
    PointPolaire = 8,
};

struct TObjPoint {
    std::string Nom;
    int Nature = PointCoordonnees;
    // The definition part as stored, terminator included ("2;racine(2);",
    // "(A;1),(B;2):"): for nature 0 too, so that the line is kept as typed.
    std::string Definition;
    int Marque = CodeMarquePlus;
    int PositionNom = 1;
    int Taille = 0;
    int LignesCote = 0;
    int Couleur = 0; // index
};

enum DefinitionSegment {
    SegmentDeuxPoints = 0,
    SegmentCoordonnees,
    SegmentMediane,
    SegmentHauteur
};
enum NatureSegment { SegmentFerme = 0, SegmentOuvert, SegmentSemiOuvert };

struct TObjSegment {
    int Definition = SegmentCoordonnees;
    std::string Origine;
    std::string Extremite;
    std::string X1, Y1, X2, Y2; // expressions
    std::string T1, T2, T3;     // vertex names of "Nom du triangle"
    std::string Sommet;
    int Epaisseur = 0;
    int Style = 0;
    platform::Colour Couleur = platform::colours::Black;
    int Format = 0;
    int TailleFleches = 3; // 1..9
    int NatureSegment = SegmentFerme;
};

struct TObjVecteur {
    std::string Nom;
    int PositionNom = 0; // 0 no name, 1..8 by the middle, 9..16 by the end
    int Nature = 0;      // 0 coordinates, 1 two points
    std::string X, Y;    // expressions
    std::string Origine;
    std::string Extremite;
    int Fleche = 1;
    int TailleFleche = 5; // 1..9
    int Epaisseur = 0;
    int StyleFleche = 3; // 1..3
    int Couleur = 0;     // index
    std::string XOrigine = "0", YOrigine = "0";
};

enum DefinitionDroite {
    DroiteDeuxPoints = 0,
    DroitePointVecteurDirecteur,
    DroitePointVecteurNormal,
    DroiteParallele,
    DroitePerpendiculaire,
    DroiteMediatrice,
    DroiteBissectrice3Points,
    DroiteBissectrice2Vecteurs,
};

struct TObjDroite {
    std::string Nom;
    int Definition = DroiteDeuxPoints;
    std::string Point1, Point2;
    std::string VecteurDirecteur, VecteurNormal, DroiteParallele, DroitePerpendiculaire;
    std::string Segment;        // "A,B"
    std::string Angle3Points;   // "A,B,C"
    std::string Angle2Vecteurs; // "P,u,v"
    int Epaisseur = 0;
    int Style = 0;
    int Couleur = 0; // index
    // Frozen when the line is built or refreshed.
    double Dx = 0, Dy = 0, Px = 0, Py = 0;
};

enum DefinitionDemiDroite { DemiDroitePoint = 0, DemiDroiteVecteur, DemiDroiteAngle };

struct TObjDemiDroite {
    std::string Origine; // a point name or "(x;y)"
    int Definition = DemiDroitePoint;
    std::string Point;   // a point name or "(x;y)"
    std::string Vecteur; // a vector name or "(x;y)"
    std::string Angle;   // expression
    int Epaisseur = 0;
    int Style = 0;
    int Couleur = 0; // index
    bool EnDegres = true;
};

enum DefinitionCercle {
    CercleCentreRayon = 0,
    CercleCentrePoint,
    CercleDiametre,
    CercleCirconscrit,
    CercleInscrit,
    CercleTangent,
};

struct TObjCercle {
    int Definition = CercleCentreRayon;
    std::string Centre;
    std::string Rayon;    // expression
    std::string Point1;   // point of the circle, or first end of the diameter
    std::string Point2;   // second end of the diameter
    std::string Triangle; // "A,B,C"
    std::string Droite;   // tangent line: a name or "A,B"
    int Epaisseur = 0;
    int Style = 0;
    int CouleurBord = 0;       // index
    int CouleurInterieur = 15; // index
};

struct TObjEllipse {
    int Definition = 0; // 0 centre and semi-axes, 1 inscribed in a rectangle
    std::string Centre;
    std::string DemiAxeH, DemiAxeV; // expressions
    std::string Sommet1, Sommet2;
    int Epaisseur = 0;
    int Style = 0;
    int CouleurBord = 0;
    int CouleurInterieur = 15;
};

enum DefinitionCarre { CarreCentreCote = 0, CarreCentreRayon, CarreSommetsOpposes, CarreDirect };

struct TObjCarre {
    int Definition = CarreCentreCote;
    std::string Centre;
    std::string Cote;  // expression
    std::string Rayon; // expression
    std::string Sommet1, Sommet2;
    int Epaisseur = 0;
    int Style = 0;
    int CouleurBord = 0;
    int CouleurInterieur = 15;
};

inline constexpr int kNombreDimensions = 5;

struct TObjPolygonePredefini {
    int Nature = 0;
    int Option = 0;
    std::vector<std::string> Sommets; // A, B, C and D for the quadrilaterals
    std::array<std::string, kNombreDimensions> Dimensions{"6", "6", "6", "6", "6"};
    int Epaisseur = 0;
    int Style = 0;
    int CouleurBord = 0;
    int CouleurInterieur = 15;
};

inline constexpr int kSommetsMax = 40;

enum TypePolygone {
    PolygoneEquilateral = 0,
    PolygoneParallelogramme,
    PolygoneRegulier,
    PolygoneQuelconque
};

struct TObjPolygone {
    int Type = PolygoneQuelconque;
    std::vector<std::string> Sommets;
    int Epaisseur = 0;
    int Style = 0;
    int CouleurBord = 0;
    int CouleurInterieur = 15;
    int Remplissage = 0; // 0 solid, 1 clear, 2..7 hatches
};

struct TObjBezier {
    int Type = 0; // 0 through the ends, 1 piecewise cubic
    std::vector<std::string> Points;
    int Epaisseur = 0;
    int Couleur = 0; // index
};

struct TObjAngle {
    int Genre = 0;       // 0 three points, 1 vertex and angles
    std::string A, B, C; // three points, the vertex is B
    std::string Sommet;
    int Debut = 0, Fin = 90; // degrees
    int StyleAngle = 0;      // 0..6
    int Epaisseur = 0;
    platform::Colour Couleur = platform::colours::Black;
    int Orientation = 0; // 0 simple, 1 positive, 2 negative
    int TailleAngle = 5; // mm
};

} // namespace plotane::figures
