#pragma once

#include "plotane/document/curve_records.h"

// The curve records belong to the document; the curves subsystem names them
// as its own.
namespace plotane::curves {

using document::Courbes;
using document::FormatCourbe;
using document::kAbscisseLibre;
using document::kLongueurBorneT;
using document::kLongueurNomPoint;
using document::kNbPointsMax;
using document::kNbPointsMin;
using document::kNombreCourbes;
using document::kNombrePointsParticuliers;
using document::kPositionNomAucune;
using document::PointParticulier;
using document::PointsParticuliers;
using document::ResetCourbes;
using document::StyleContinu;
using document::StyleCourbe;
using document::StylePointilles;
using document::StylePoints;
using document::StyleRonds;
using document::StyleTirets;
using document::TCourbes;
using document::TCourbesParametrees;
using document::TCourbesPolaires;
using document::TexteBorneT;

} // namespace plotane::curves
