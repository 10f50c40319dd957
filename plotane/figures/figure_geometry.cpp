/*
 * Computes the positions and shapes that figure lines define, from their records and the current
 * Figure, which resolves the names of points, lines and vectors and evaluates expressions.
 * ComputePoint hands a point's nature to one PointComputation method, and PointCalcule records the
 * kind of failure and its message. The other Compute functions return nothing when a reference is
 * missing or the result is not finite, so drawers and builders can skip the object. BuildDroite
 * and RederiveDroite write a line's point and direction back into its record: the first adds a
 * message on failure, the second keeps the old values.
 */
#include "plotane/figures/figure_geometry.h"

#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/figure_text.h"

#include <cmath>
#include <numbers>

namespace plotane::figures {

namespace {

// Factor that turns degrees into radians.
constexpr double kDegres = std::numbers::pi / 180.0;

Vec2 Midpoint(Vec2 a, Vec2 b) {
    return 0.5 * (a + b);
}

Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

bool IsNull(Vec2 v) {
    return v.x == 0 && v.y == 0;
}

// "A,B" as two names; nothing unless there are exactly two.
std::optional<std::pair<std::string, std::string>> TwoNames(std::string_view text) {
    const auto names = SplitNames(text);
    if (names.size() != 2) return std::nullopt;
    return std::pair{names[0], names[1]};
}

bool IsPair(std::string_view reference) {
    // A reference counts as a pair of point names when it splits into exactly two at top-level
    // commas, as "A,B" does; a lone name is looked up instead as a vector or a line.
    return SplitTopLevel(reference, ',').size() == 2;
}

// A reference field that is a point name or a pair "(x;y)" of expressions;
// a pair whose fields have no value counts 0.
std::optional<Vec2> PointOrPair(const Figure& figure, std::string_view field) {
    // Only "(x;y)" with exactly two top-level fields is read as coordinates; any other text,
    // "(1;2;3)" included, is looked up as a point name.
    if (field.size() >= 2 && field.front() == '(' && field.back() == ')') {
        const auto parts = SplitTopLevel(field.substr(1, field.size() - 2), ';');
        if (parts.size() == 2)
            return Vec2{figure.Valeur(parts[0]).value_or(0), figure.Valeur(parts[1]).value_or(0)};
    }
    return figure.ChercherPoint(field);
}

std::string Msg(std::string_view utf8) {
    return Cp1252(utf8);
}

// --- Points --------------------------------------------------------------

class PointComputation {
public:
    // Holds references to the figure and the record, which must outlive Run; fields_ holds the
    // definition split once into its fields for the methods below.
    PointComputation(const Figure& figure, const TObjPoint& point)
        : figure_(figure), point_(point), fields_(PointDefinitionFields(point)) {}

    // Each nature method either returns a position or calls Fail to record why it failed. A
    // non-finite position is dropped, and a nature not listed, or a failure with no kind recorded,
    // ends as Indefini.
    PointCalcule Run() {
        std::optional<Vec2> position;
        switch (point_.Nature) {
        case PointCoordonnees:
            position = Coordinates();
            break;
        case PointSurDroite:
            position = OnLine();
            break;
        case PointIntersection:
            position = IntersectionOfLines();
            break;
        case PointBarycentre:
            position = Barycentre();
            break;
        case PointIsobarycentre:
            position = Isobarycentre();
            break;
        case PointParallelogramme:
            position = FourthVertex();
            break;
        case PointProjete:
            position = Projected();
            break;
        case PointRotation:
            position = Rotated();
            break;
        case PointPolaire:
            position = Polar();
            break;
        default:
            break;
        }
        if (position && !IsFinite(*position)) position.reset();
        if (!position && result_.echec == EchecPoint::Aucun) result_.echec = EchecPoint::Indefini;
        result_.position = position;
        return result_;
    }

private:
    // Returns nullopt, so a method can fail and return in one statement; a later call overwrites
    // the kind and message of an earlier one.
    std::nullopt_t Fail(EchecPoint echec, std::string message = {}) {
        result_.echec = echec;
        result_.message = std::move(message);
        return std::nullopt;
    }

    // A field that must compile: its message names the point.
    std::optional<double> Field(std::size_t index, std::string_view message) {
        // A missing field, or one that does not compile, is a syntax error whose message names the
        // point; a field that compiles but has no value is Indefini with no message.
        if (index >= fields_.size() || !figure_.Compiles(fields_[index])) {
            Fail(EchecPoint::Syntaxe, Msg(message) + point_.Nom);
            return std::nullopt;
        }
        const auto value = figure_.Valeur(fields_[index]);
        if (!value) Fail(EchecPoint::Indefini);
        return value;
    }

    // A point named in the definition; the point itself never counts.
    std::optional<Vec2> Named(std::string_view name) {
        std::optional<Vec2> found;
        if (name != point_.Nom) found = figure_.ChercherPoint(name);
        // Every failed lookup is recorded as a Reference failure.
        if (!found) Fail(EchecPoint::Reference);
        return found;
    }

    std::optional<DroiteGeo> Line(std::string_view group) {
        // A group is either "(A,B)", read as the line through two named points with direction B −
        // A, or the name of a line of the figure; any other count of names is a Reference failure.
        const std::string_view inner = WithoutOuterParentheses(group);
        const auto names = SplitNames(inner);
        if (names.size() == 2) {
            const auto a = Named(names[0]);
            const auto b = Named(names[1]);
            if (!a || !b) return std::nullopt;
            return DroiteGeo{*a, *b - *a};
        }
        const auto line = names.size() == 1 ? figure_.ChercherDroite(names[0]) : std::nullopt;
        if (!line) Fail(EchecPoint::Reference);
        return line;
    }

    std::optional<Vec2> Coordinates() {
        const auto x = Field(0, "Erreur sur l'abscisse du point ");
        // After a syntax error in x the y field is not read, so the message stays on x; an x that
        // merely has no value still lets y report its own syntax error.
        if (!x && result_.echec == EchecPoint::Syntaxe) return std::nullopt;
        const auto y = Field(1, "Erreur sur l'ordonnée du point ");
        if (!x || !y) return std::nullopt;
        return Vec2{*x, *y};
    }

    std::optional<Vec2> OnLine() {
        const auto k = Field(0, "Erreur sur l'abscisse du point ");
        if (!k) return std::nullopt;
        // The second field must be exactly two names, as "A,B"; anything else is a Reference
        // failure before any lookup.
        const auto names = fields_.size() > 1 ? TwoNames(fields_[1]) : std::nullopt;
        if (!names) return Fail(EchecPoint::Reference);
        const auto a = Named(names->first);
        const auto b = Named(names->second);
        if (!a || !b) return std::nullopt;
        // The position is A + k(B − A): k = 0 gives A, k = 1 gives B and k = 0.5 the midpoint.
        return *a + *k * (*b - *a);
    }

    std::optional<Vec2> IntersectionOfLines() {
        if (fields_.size() != 2) return Fail(EchecPoint::Reference);
        const auto first = Line(fields_[0]);
        // The second line is looked up only when the first resolved, so the recorded failure is
        // the first one met. Parallel lines give (0,0) through Intersection.
        const auto second = first ? Line(fields_[1]) : std::nullopt;
        if (!first || !second) return std::nullopt;
        return Intersection(first->point, first->point + first->direction, second->point,
                            second->point + second->direction);
    }

    std::optional<Vec2> Barycentre() {
        double sumW = 0;
        Vec2 sum;
        for (const std::string& group : fields_) {
            // Each group is "(name;weight)", and the weight may be any expression. With A = (0,0)
            // of weight 1 and B = (4,0) of weight 3 the sum is (12,0) and the total weight 4, so
            // the point is (3,0).
            const auto parts = SplitFirst(WithoutOuterParentheses(group), ';', 1);
            if (!parts) return Fail(EchecPoint::Reference);
            const auto p = Named(parts->head[0]);
            if (!p) return std::nullopt;
            const auto w = figure_.Valeur(parts->rest);
            if (!w) return Fail(EchecPoint::Indefini);
            sumW += *w;
            sum = sum + *w * *p;
        }
        // Weights that cancel exactly, such as 1 and −1, give no barycentre.
        if (sumW == 0) return Fail(EchecPoint::PoidsNuls);
        return (1.0 / sumW) * sum;
    }

    std::optional<Vec2> Isobarycentre() {
        // An empty definition can split into one empty field, which also counts as an empty list.
        if (fields_.empty() || (fields_.size() == 1 && fields_[0].empty()))
            return Fail(EchecPoint::ListeVide);
        Vec2 sum;
        for (const std::string& name : fields_) {
            const auto p = Named(name);
            if (!p) return std::nullopt;
            sum = sum + *p;
        }
        // The mean of the named points: (0,0), (2,0) and (1,3) give (1,1).
        return (1.0 / static_cast<double>(fields_.size())) * sum;
    }

    std::optional<Vec2> FourthVertex() {
        if (fields_.size() != 3) return Fail(EchecPoint::Reference);
        const auto a = Named(fields_[0]);
        const auto b = a ? Named(fields_[1]) : std::nullopt;
        const auto c = b ? Named(fields_[2]) : std::nullopt;
        if (!c) return std::nullopt;
        // D = A − B + C completes the parallelogram ABCD: with A = (0,0), B = (1,0) and C = (1,1),
        // D = (0,1).
        return *a - *b + *c;
    }

    std::optional<Vec2> Projected() {
        // Two fields mean a point and a line name; three mean a point and two points of the line.
        if (fields_.size() != 2 && fields_.size() != 3) return Fail(EchecPoint::Reference);
        const auto p = Named(fields_[0]);
        if (!p) return std::nullopt;
        std::optional<DroiteGeo> line;
        if (fields_.size() == 2) {
            line = figure_.ChercherDroite(fields_[1]);
            if (!line) return Fail(EchecPoint::Reference);
        } else {
            const auto q = Named(fields_[1]);
            const auto r = q ? Named(fields_[2]) : std::nullopt;
            if (!r) return std::nullopt;
            line = DroiteGeo{*q, *r - *q};
        }
        // A line through two equal points, or a stored null direction, has no projection.
        if (IsNull(line->direction)) return Fail(EchecPoint::Indefini);
        return Projection(*p, line->point, line->point + line->direction);
    }

    std::optional<Vec2> Rotated() {
        if (fields_.size() != 3) return Fail(EchecPoint::Reference);
        // The angle must be a plain number of degrees, not an expression. The rotation is the
        // standard one that turns positive angles from x towards y: (1,0) turned by 90 about the
        // origin gives (0,1), up to rounding.
        const auto degrees = ParsePlainNumber(fields_[2]);
        if (!degrees) return Fail(EchecPoint::AngleRotation);
        const auto p = Named(fields_[0]);
        const auto c = p ? Named(fields_[1]) : std::nullopt;
        if (!c) return std::nullopt;
        const double theta = *degrees * kDegres;
        const Vec2 d = *p - *c;
        return Vec2{c->x + std::cos(theta) * d.x - std::sin(theta) * d.y,
                    c->y + std::sin(theta) * d.x + std::cos(theta) * d.y};
    }

    std::optional<Vec2> Polar() {
        const auto r = Field(0, "Erreur sur la distance polaire du point ");
        if (!r && result_.echec == EchecPoint::Syntaxe) return std::nullopt;
        const auto theta = Field(1, "Erreur sur l'angle polaire du point ");
        if (!r || !theta) return std::nullopt;
        // The distance must be strictly positive, so zero, negative values and NaN all fail as
        // Distance; the angle is in degrees from the x axis.
        if (!(*r > 0)) return Fail(EchecPoint::Distance);
        return Vec2{*r * std::cos(*theta * kDegres), *r * std::sin(*theta * kDegres)};
    }

    const Figure& figure_;
    const TObjPoint& point_;
    std::vector<std::string> fields_;
    PointCalcule result_;
};

} // namespace

PointCalcule ComputePoint(const Figure& figure, const TObjPoint& point) {
    return PointComputation(figure, point).Run();
}

// Meets line AB with line CD by the determinant formula; a zero determinant (parallel or
// degenerate lines) gives the origin. Example: (0,0)–(1,1) and (0,1)–(1,0) give det −2 and the
// point (0.5,0.5).
Vec2 Intersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double det = (a.x - b.x) * (c.y - d.y) - (a.y - b.y) * (c.x - d.x);
    if (det == 0) return {0, 0};
    const double ab = a.x * b.y - a.y * b.x;
    const double cd = c.x * d.y - c.y * d.x;
    return {(ab * (c.x - d.x) - (a.x - b.x) * cd) / det,
            (ab * (c.y - d.y) - (a.y - b.y) * cd) / det};
}

Vec2 Projection(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    // k is the dot product of AP with AB over |AB|², and a must differ from b; every caller here
    // checks that first. Example: p = (1,1), a = (0,0), b = (2,0) give k = 0.5 and the foot (1,0).
    const double k = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y);
    return a + k * d;
}

std::optional<DroiteGeo> LineReference(const Figure& figure, std::string_view reference) {
    // "A,B" gives the line through A and B with direction B − A; any other text is looked up as a
    // line name.
    if (const auto names = TwoNames(reference)) {
        const auto a = figure.ChercherPoint(names->first);
        const auto b = figure.ChercherPoint(names->second);
        if (!a || !b) return std::nullopt;
        return DroiteGeo{*a, *b - *a};
    }
    return figure.ChercherDroite(reference);
}

std::optional<Vec2> VectorReference(const Figure& figure, std::string_view reference) {
    // "A,B" gives the vector B − A; any other text is looked up as a vector name.
    if (const auto names = TwoNames(reference)) {
        const auto a = figure.ChercherPoint(names->first);
        const auto b = figure.ChercherPoint(names->second);
        if (!a || !b) return std::nullopt;
        return *b - *a;
    }
    return figure.ChercherVecteur(reference);
}

// --- Lines ---------------------------------------------------------------

TObjDroite RederiveDroite(const Figure& figure, TObjDroite d) {
    // The setters write only a present, finite value, so a reference that no longer resolves
    // leaves the point or direction stored in the record as it was.
    const auto setPoint = [&d](std::optional<Vec2> p) {
        if (p && IsFinite(*p)) {
            d.Px = p->x;
            d.Py = p->y;
        }
    };
    const auto setDirection = [&d](std::optional<Vec2> v) {
        if (v && IsFinite(*v)) {
            d.Dx = v->x;
            d.Dy = v->y;
        }
    };
    const auto pair = [&figure](std::string_view text) -> std::optional<std::pair<Vec2, Vec2>> {
        const auto names = TwoNames(text);
        if (!names) return std::nullopt;
        const auto a = figure.ChercherPoint(names->first);
        const auto b = figure.ChercherPoint(names->second);
        if (!a || !b) return std::nullopt;
        return std::pair{*a, *b};
    };
    const auto point1 = [&] { return figure.ChercherPoint(d.Point1); };
    // Bisectors and any other definition are returned unchanged.
    switch (d.Definition) {
    case DroiteDeuxPoints: {
        const auto a = point1();
        const auto b = figure.ChercherPoint(d.Point2);
        setPoint(a);
        if (a && b) setDirection(*b - *a);
        break;
    }
    case DroitePointVecteurDirecteur:
        setPoint(point1());
        setDirection(figure.ChercherVecteur(d.VecteurDirecteur));
        break;
    case DroitePointVecteurNormal: {
        setPoint(point1());
        if (const auto n = figure.ChercherVecteur(d.VecteurNormal)) setDirection(Perpendicular(*n));
        break;
    }
    case DroiteParallele:
        setPoint(point1());
        if (const auto ab = pair(d.DroiteParallele)) setDirection(ab->second - ab->first);
        break;
    case DroitePerpendiculaire:
        setPoint(point1());
        if (const auto ab = pair(d.DroitePerpendiculaire))
            setDirection(Perpendicular(ab->second - ab->first));
        break;
    case DroiteMediatrice:
        // The perpendicular bisector passes through the midpoint of the two points, at a right
        // angle to them.
        if (const auto ab = pair(d.Segment)) {
            setPoint(Midpoint(ab->first, ab->second));
            setDirection(Perpendicular(ab->second - ab->first));
        }
        break;
    default:
        break;
    }
    return d;
}

// Gives the point a drawn line passes through, taken from the current figure: the midpoint for a
// perpendicular bisector, the middle name for a three-point bisector, the first name for a
// two-vector bisector, and Point1 otherwise.
std::optional<Vec2> DroiteAnchor(const Figure& figure, const TObjDroite& d) {
    switch (d.Definition) {
    case DroiteMediatrice: {
        const auto names = TwoNames(d.Segment);
        if (!names) return std::nullopt;
        const auto a = figure.ChercherPoint(names->first);
        const auto b = figure.ChercherPoint(names->second);
        if (!a || !b) return std::nullopt;
        return Midpoint(*a, *b);
    }
    case DroiteBissectrice3Points: {
        const auto names = SplitNames(d.Angle3Points);
        if (names.size() != 3) return std::nullopt;
        return figure.ChercherPoint(names[1]);
    }
    case DroiteBissectrice2Vecteurs: {
        const auto names = SplitNames(d.Angle2Vecteurs);
        if (names.empty()) return std::nullopt;
        return figure.ChercherPoint(names[0]);
    }
    default:
        return figure.ChercherPoint(d.Point1);
    }
}

DroiteConstruite BuildDroite(const Figure& figure, TObjDroite d) {
    DroiteConstruite result;
    std::optional<Vec2> point;
    std::optional<Vec2> direction;
    // The message lambdas build Windows-1252 text around the names exactly as they are written in
    // the record.
    const auto missingPoint = [&] {
        return Msg("Le point ") + d.Point1 + Msg(" n'est pas (ou mal) défini");
    };
    const auto pointsOf = [&figure](std::string_view text) -> std::optional<std::pair<Vec2, Vec2>> {
        const auto names = TwoNames(text);
        if (!names) return std::nullopt;
        const auto a = figure.ChercherPoint(names->first);
        const auto b = figure.ChercherPoint(names->second);
        if (!a || !b) return std::nullopt;
        return std::pair{*a, *b};
    };
    const auto twoPointsMissing = [](std::string_view text) {
        return Msg("L'un des 2 points, ") + std::string(text) + Msg(" n'est pas (ou mal) défini");
    };
    switch (d.Definition) {
    case DroiteDeuxPoints: {
        point = figure.ChercherPoint(d.Point1);
        const auto b = figure.ChercherPoint(d.Point2);
        if (point && b) {
            direction = *b - *point;
        } else {
            result.message = Msg("L'un des 2 points, ") + d.Point1 + Msg(" ou ") + d.Point2 +
                             Msg(" n'est pas (ou mal) défini");
        }
        break;
    }
    case DroitePointVecteurDirecteur:
    case DroitePointVecteurNormal: {
        const bool normal = d.Definition == DroitePointVecteurNormal;
        const std::string& reference = normal ? d.VecteurNormal : d.VecteurDirecteur;
        point = figure.ChercherPoint(d.Point1);
        std::optional<Vec2> v;
        if (IsPair(reference)) {
            if (const auto ab = pointsOf(reference))
                v = ab->second - ab->first;
            else
                result.message = twoPointsMissing(reference);
        } else {
            v = figure.ChercherVecteur(reference);
            if (!v)
                result.message = Msg(normal ? "Le vecteur normal " : "Le vecteur directeur ") +
                                 reference + Msg(" n'est pas (ou mal) défini");
        }
        // A missing point replaces any message about the vector, so only one failure is reported.
        if (!point) result.message = missingPoint();
        if (point && v) direction = normal ? Perpendicular(*v) : *v;
        break;
    }
    case DroiteParallele:
    case DroitePerpendiculaire: {
        const bool perpendicular = d.Definition == DroitePerpendiculaire;
        const std::string& reference = perpendicular ? d.DroitePerpendiculaire : d.DroiteParallele;
        point = figure.ChercherPoint(d.Point1);
        std::optional<Vec2> v;
        if (IsPair(reference)) {
            if (const auto ab = pointsOf(reference))
                v = ab->second - ab->first;
            else
                result.message = twoPointsMissing(reference);
        } else {
            if (const auto line = figure.ChercherDroite(reference))
                v = line->direction;
            else
                result.message =
                    Msg(perpendicular ? "La droite perpendiculaire " : "La droite parallèle ") +
                    reference + Msg(" n'est pas (ou mal) définie");
        }
        if (!point) result.message = missingPoint();
        if (point && v) direction = perpendicular ? Perpendicular(*v) : *v;
        break;
    }
    case DroiteMediatrice:
        if (const auto ab = pointsOf(d.Segment)) {
            point = Midpoint(ab->first, ab->second);
            direction = Perpendicular(ab->second - ab->first);
        } else {
            result.message = Msg("Le segment ") + d.Segment + Msg(" n'est pas (ou mal) défini");
        }
        break;
    case DroiteBissectrice3Points: {
        const auto names = SplitNames(d.Angle3Points);
        std::optional<Vec2> a, b, c;
        if (names.size() == 3) {
            a = figure.ChercherPoint(names[0]);
            b = figure.ChercherPoint(names[1]);
            c = figure.ChercherPoint(names[2]);
        }
        if (!a || !b || !c) {
            result.message = Msg("Au moins l'un des 3 points ") + d.Angle3Points +
                             Msg(" n'est pas (ou mal) défini");
            break;
        }
        // b is the vertex. Example: b = (0,0), a = (2,0), c = (0,1) give ba = 2 and bc = 1, so the
        // direction is (2,0) + 2·(0,1) = (2,2), the 45° bisector.
        const double ba = Length(*a - *b);
        const double bc = Length(*c - *b);
        point = b;
        if (!(ba > 0) || !(bc > 0)) {
            result.message = Msg("Au moins 2 des 3 points ") + d.Angle3Points +
                             Msg("sont confondus, donc l'angle n'est pas défini");
            break;
        }
        // Scaling BC to the length of BA gives two arms of equal length, so their sum halves the
        // angle.
        direction = (*a - *b) + (ba / bc) * (*c - *b);
        break;
    }
    case DroiteBissectrice2Vecteurs: {
        const auto names = SplitNames(d.Angle2Vecteurs);
        std::optional<Vec2> u, v;
        if (names.size() == 3) {
            point = figure.ChercherPoint(names[0]);
            u = figure.ChercherVecteur(names[1]);
            v = figure.ChercherVecteur(names[2]);
        }
        const std::string uName = names.size() == 3 ? names[1] : std::string();
        const std::string vName = names.size() == 3 ? names[2] : std::string();
        if (!point || !u || !v) {
            result.message = Msg("Le point ") + (names.empty() ? std::string() : names[0]) +
                             Msg(" ou l'un des 2 vecteurs ") + uName + Msg(" ou ") + vName +
                             Msg(" n'est pas (ou mal) défini");
            break;
        }
        if (!(Length(*u) > 0) || !(Length(*v) > 0)) {
            result.message = Msg("Au moins l'un des 2 vecteurs ") + uName + Msg(" ou ") + vName +
                             Msg(" est le vecteur nul, donc l'angle n'est pas défini");
            break;
        }
        // The same equal-length sum as above, with v scaled to the length of u.
        direction = *u + (Length(*u) / Length(*v)) * *v;
        break;
    }
    default:
        break;
    }
    // Any message, or a missing or non-finite direction, writes a null direction, which the
    // drawing skips; a missing point becomes (0,0). The other fields of the record are returned
    // unchanged.
    if (!result.message.empty() || !direction || !IsFinite(*direction)) direction = Vec2{};
    const Vec2 p = point && IsFinite(*point) ? *point : Vec2{};
    d.Px = p.x;
    d.Py = p.y;
    d.Dx = direction->x;
    d.Dy = direction->y;
    result.droite = std::move(d);
    return result;
}

// --- Segments and vectors ------------------------------------------------

std::optional<std::pair<Vec2, Vec2>> SegmentEnds(const Figure& figure, const TObjSegment& s) {
    switch (s.Definition) {
    case SegmentDeuxPoints: {
        const auto p = figure.ChercherPoint(s.Origine);
        const auto q = figure.ChercherPoint(s.Extremite);
        if (!p || !q) return std::nullopt;
        return std::pair{*p, *q};
    }
    case SegmentCoordonnees: {
        const Vec2 p{figure.Valeur(s.X1).value_or(0), figure.Valeur(s.Y1).value_or(0)};
        const Vec2 q{figure.Valeur(s.X2).value_or(0), figure.Valeur(s.Y2).value_or(0)};
        // Both ends at (0,0), fields without a value included, count as undefined.
        if (IsNull(p) && IsNull(q)) return std::nullopt;
        return std::pair{p, q};
    }
    default: {
        // The remaining definitions use a triangle T1 T2 T3 and its vertex Sommet, which must
        // equal one of the three names.
        const std::array<const std::string*, 3> names{&s.T1, &s.T2, &s.T3};
        std::size_t top = names.size();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (*names[i] == s.Sommet && !s.Sommet.empty()) {
                top = i;
                break;
            }
        }
        if (top == names.size()) return std::nullopt;
        std::array<Vec2, 3> v;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto p = figure.ChercherPoint(*names[i]);
            if (!p) return std::nullopt;
            v[i] = *p;
        }
        // b and c are the other two vertices, taken in cyclic order.
        const Vec2 b = v[(top + 1) % 3];
        const Vec2 c = v[(top + 2) % 3];
        // A median ends at the midpoint of the opposite side; otherwise the segment ends at the
        // foot of the perpendicular from the vertex to the opposite side, which needs b ≠ c.
        if (s.Definition == SegmentMediane) return std::pair{v[top], Midpoint(b, c)};
        if (b == c) return std::nullopt;
        return std::pair{v[top], Projection(v[top], b, c)};
    }
    }
}

std::optional<Vec2> VectorValue(const Figure& figure, const TObjVecteur& v) {
    // Nature 0 reads coordinates, with missing values counted 0; any other nature is the
    // difference of two named points.
    if (v.Nature == 0) return Vec2{figure.Valeur(v.X).value_or(0), figure.Valeur(v.Y).value_or(0)};
    const auto o = figure.ChercherPoint(v.Origine);
    const auto e = figure.ChercherPoint(v.Extremite);
    if (!o || !e) return std::nullopt;
    return *e - *o;
}

std::optional<std::pair<Vec2, Vec2>> VectorEnds(const Figure& figure, const TObjVecteur& v) {
    if (v.Nature == 1) {
        const auto o = figure.ChercherPoint(v.Origine);
        const auto e = figure.ChercherPoint(v.Extremite);
        if (!o || !e) return std::nullopt;
        return std::pair{*o, *e};
    }
    // Other natures start at the origin coordinate fields and end at that origin plus the vector's
    // value.
    const Vec2 o{figure.Valeur(v.XOrigine).value_or(0), figure.Valeur(v.YOrigine).value_or(0)};
    const auto value = VectorValue(figure, v);
    return std::pair{o, o + *value};
}

// --- Half-lines ----------------------------------------------------------

std::optional<DemiDroiteGeo> ComputeDemiDroite(const Figure& figure, const TObjDemiDroite& h) {
    // The origin is a point name or "(x;y)".
    const auto origin = PointOrPair(figure, h.Origine);
    if (!origin) return std::nullopt;
    Vec2 direction;
    switch (h.Definition) {
    case DemiDroitePoint: {
        const auto through = PointOrPair(figure, h.Point);
        if (!through) return std::nullopt;
        direction = *through - *origin;
        break;
    }
    case DemiDroiteVecteur: {
        std::optional<Vec2> v;
        // A vector written as "(x;y)" is read as coordinates; anything else is looked up as a
        // vector name.
        if (h.Vecteur.size() >= 2 && h.Vecteur.front() == '(') {
            v = PointOrPair(figure, h.Vecteur);
        } else {
            v = figure.ChercherVecteur(h.Vecteur);
        }
        if (!v) return std::nullopt;
        direction = *v;
        break;
    }
    default: {
        // The angle is in radians unless EnDegres; a missing value gives 0, the direction of the x
        // axis.
        double angle = figure.Valeur(h.Angle).value_or(0);
        if (h.EnDegres) angle *= kDegres;
        direction = {std::cos(angle), std::sin(angle)};
        break;
    }
    }
    if (!IsFinite(*origin) || !IsFinite(direction)) return std::nullopt;
    return DemiDroiteGeo{*origin, direction};
}

// --- Circles, ellipses, squares ------------------------------------------

std::optional<EllipseGeo> ComputeCercle(const Figure& figure, const TObjCercle& c) {
    const auto circle = [](Vec2 centre, double r) -> std::optional<EllipseGeo> {
        // A negative or non-finite radius gives no circle; a zero radius is kept.
        if (!IsFinite(centre) || !std::isfinite(r) || r < 0) return std::nullopt;
        return EllipseGeo{centre, r, r};
    };
    switch (c.Definition) {
    case CercleCentreRayon: {
        const auto centre = figure.ChercherPoint(c.Centre);
        const auto r = figure.Valeur(c.Rayon);
        if (!centre || !r) return std::nullopt;
        return circle(*centre, *r);
    }
    case CercleCentrePoint: {
        const auto centre = figure.ChercherPoint(c.Centre);
        const auto p = figure.ChercherPoint(c.Point1);
        if (!centre || !p) return std::nullopt;
        return circle(*centre, Length(*p - *centre));
    }
    case CercleDiametre: {
        const auto a = figure.ChercherPoint(c.Point1);
        const auto b = figure.ChercherPoint(c.Point2);
        if (!a || !b) return std::nullopt;
        return circle(Midpoint(*a, *b), Length(*b - *a) / 2);
    }
    case CercleCirconscrit:
    case CercleInscrit: {
        const auto vertices = ComputeVertices(figure, SplitNames(c.Triangle));
        if (!vertices || vertices->size() != 3) return std::nullopt;
        const Vec2 a = (*vertices)[0], b = (*vertices)[1], cc = (*vertices)[2];
        const double ab = Length(b - a), bc = Length(cc - b), ac = Length(cc - a);
        // cross is twice the signed area of the triangle, so 0 means its vertices are aligned.
        const double cross = (b.x - a.x) * (cc.y - a.y) - (b.y - a.y) * (cc.x - a.x);
        // Aligned vertices have neither circle.
        if (!(ab > 0) || !(bc > 0) || !(ac > 0) || cross == 0) return std::nullopt;
        if (c.Definition == CercleCirconscrit) {
            const Vec2 mab = Midpoint(a, b), mbc = Midpoint(b, cc);
            // The circumcentre is where the perpendicular bisectors of AB and BC meet; the radius
            // is its distance to A.
            const Vec2 centre =
                Intersection(mab, mab + Perpendicular(b - a), mbc, mbc + Perpendicular(cc - b));
            return circle(centre, Length(a - centre));
        }
        // The point at distance AB from B along BC and the point A are the same distance from B,
        // so their midpoint lies on the bisector at B; atC does the same at C. The two bisectors
        // meet at the incentre, and the radius is its distance to BC.
        const Vec2 atB = Midpoint(a, b + (ab / bc) * (cc - b));
        const Vec2 atC = Midpoint(a, cc + (ac / bc) * (b - cc));
        const Vec2 centre = Intersection(b, atB, cc, atC);
        return circle(centre, Length(centre - Projection(centre, b, cc)));
    }
    default: {
        // The circle is centred on a point and tangent to a line given as "A,B" or as a line name;
        // the radius is the centre's distance to that line.
        const auto centre = figure.ChercherPoint(c.Centre);
        const auto line = LineReference(figure, c.Droite);
        if (!centre || !line || IsNull(line->direction)) return std::nullopt;
        return circle(*centre, Length(*centre - Projection(*centre, line->point,
                                                           line->point + line->direction)));
    }
    }
}

std::optional<EllipseGeo> ComputeEllipse(const Figure& figure, const TObjEllipse& e) {
    std::optional<EllipseGeo> result;
    // Definition 0 gives a centre and two semi-axis expressions; otherwise two opposite corners of
    // the bounding box are given. Example: s1 = (0,0) and s2 = (4,2) give centre (2,1), a = 2 and
    // b = 1.
    if (e.Definition == 0) {
        const auto centre = figure.ChercherPoint(e.Centre);
        const auto a = figure.Valeur(e.DemiAxeH);
        const auto b = figure.Valeur(e.DemiAxeV);
        if (!centre || !a || !b) return std::nullopt;
        result = EllipseGeo{*centre, *a, *b};
    } else {
        const auto s1 = figure.ChercherPoint(e.Sommet1);
        const auto s2 = figure.ChercherPoint(e.Sommet2);
        if (!s1 || !s2) return std::nullopt;
        result = EllipseGeo{Midpoint(*s1, *s2), std::fabs(s1->x - s2->x) / 2,
                            std::fabs(s1->y - s2->y) / 2};
    }
    // Negative semi-axes are rejected; zero ones are kept.
    if (!IsFinite(result->centre) || !std::isfinite(result->a) || !std::isfinite(result->b) ||
        result->a < 0 || result->b < 0)
        return std::nullopt;
    return result;
}

std::optional<std::pair<Vec2, Vec2>> ComputeCarre(const Figure& figure, const TObjCarre& c) {
    std::optional<std::pair<Vec2, Vec2>> diagonal;
    switch (c.Definition) {
    case CarreCentreCote:
    case CarreCentreRayon: {
        const auto centre = figure.ChercherPoint(c.Centre);
        const auto size = figure.Valeur(c.Definition == CarreCentreCote ? c.Cote : c.Rayon);
        if (!centre || !size || !(*size > 0)) return std::nullopt;
        // For a side, half is half the side; a radius is the half-diagonal, so it is divided by
        // √2. A side of 4 gives corners at centre ± (2,2), and a radius of √8 gives the same
        // corners.
        const double half = c.Definition == CarreCentreCote ? *size / 2 : *size / std::sqrt(2.0);
        diagonal = std::pair{*centre - Vec2{half, half}, *centre + Vec2{half, half}};
        break;
    }
    case CarreSommetsOpposes: {
        const auto s1 = figure.ChercherPoint(c.Sommet1);
        const auto s2 = figure.ChercherPoint(c.Sommet2);
        if (!s1 || !s2) return std::nullopt;
        diagonal = std::pair{*s1, *s2};
        break;
    }
    default: {
        const auto s1 = figure.ChercherPoint(c.Sommet1);
        const auto s2 = figure.ChercherPoint(c.Sommet2);
        if (!s1 || !s2) return std::nullopt;
        // s1 s2 is a side, and the corner opposite s1 is s2 plus s2 − s1 turned a quarter turn: s1
        // = (0,0) and s2 = (1,0) give (1,1).
        diagonal = std::pair{*s1, Vec2{s2->x - (s2->y - s1->y), s2->y + (s2->x - s1->x)}};
        break;
    }
    }
    // Diagonal ends that coincide define no square.
    if (!IsFinite(diagonal->first) || !IsFinite(diagonal->second) ||
        diagonal->first == diagonal->second)
        return std::nullopt;
    return diagonal;
}

std::pair<Vec2, Vec2> OtherVertices(Vec2 p1, Vec2 p2) {
    // The two corners are the midpoint plus or minus half of p2 − p1 turned a quarter turn: p1 =
    // (0,0) and p2 = (2,0) give (1,1) and (1,−1).
    return {{(p1.x + p2.x + p1.y - p2.y) / 2, (p1.y + p2.y + p2.x - p1.x) / 2},
            {(p1.x + p2.x + p2.y - p1.y) / 2, (p1.y + p2.y + p1.x - p2.x) / 2}};
}

std::optional<std::vector<Vec2>> ComputeVertices(const Figure& figure,
                                                 const std::vector<std::string>& names) {
    std::vector<Vec2> vertices;
    vertices.reserve(names.size());
    // Any unresolved name gives nothing; an empty list gives an empty vector.
    for (const std::string& name : names) {
        const auto p = figure.ChercherPoint(name);
        if (!p) return std::nullopt;
        vertices.push_back(*p);
    }
    return vertices;
}

std::optional<AngleGeo> ComputeAngle(const Figure& figure, const TObjAngle& angle, double uniteX) {
    // Genre 0 has vertex B with arms through A and C, returned vertex first. Otherwise the vertex
    // is Sommet, with arm points one uniteX away along the Debut and Fin bearings in degrees.
    if (angle.Genre == 0) {
        const auto a = figure.ChercherPoint(angle.A);
        const auto b = figure.ChercherPoint(angle.B);
        const auto c = figure.ChercherPoint(angle.C);
        if (!a || !b || !c) return std::nullopt;
        return AngleGeo{*b, *a, *c};
    }
    const auto s = figure.ChercherPoint(angle.Sommet);
    if (!s) return std::nullopt;
    const auto ray = [&](int degrees) {
        return *s + uniteX * Vec2{std::cos(degrees * kDegres), std::sin(degrees * kDegres)};
    };
    return AngleGeo{*s, ray(angle.Debut), ray(angle.Fin)};
}

} // namespace plotane::figures
