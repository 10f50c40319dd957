#pragma once

#include "plotane/figures/figure_kinds.h"
#include "plotane/figures/figure_records.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plotane::figures {

// A point or a vector in world coordinates.
struct Vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};
inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(double k, Vec2 v) {
    return {k * v.x, k * v.y};
}
double Length(Vec2 v);
bool IsFinite(Vec2 v);

// A line through a point along a direction.
struct DroiteGeo {
    Vec2 point;
    Vec2 direction;
};

// The figure as it stands: its lines, read again on demand. Every lookup
// follows the current lines, so objects built on others always see them as
// they are now. A Figure lives for one operation (one redraw, one build) and
// may keep what it has worked out meanwhile, since the lines cannot change
// under it.
//
// An object that refers to itself, directly or through others, is undefined:
// a line being worked out is never entered again, and chains of references
// are followed to a bounded depth only.
class Figure {
public:
    explicit Figure(std::span<const std::string> lines);

    [[nodiscard]] std::span<const std::string> Lines() const { return lines_; }

    // Messages that reading the lines gives (Windows-1252), such as an
    // abscissa that does not compile; each is given once.
    void SetMessageSink(std::vector<std::string>* sink) { sink_ = sink; }
    void Report(const std::string& message) const;

    // Name lookups: exact, case-sensitive names; the last line of the name wins.
    [[nodiscard]] std::optional<Vec2> ChercherPoint(std::string_view nom) const;
    // The last vector line of that name that can be worked out.
    [[nodiscard]] std::optional<Vec2> ChercherVecteur(std::string_view nom) const;
    // The last line of that name; nothing when its direction is null.
    [[nodiscard]] std::optional<DroiteGeo> ChercherDroite(std::string_view nom) const;

    // The object of one line, worked out from the current figure.
    [[nodiscard]] std::optional<Vec2> PointAt(std::size_t index) const;
    [[nodiscard]] std::optional<Vec2> VecteurAt(std::size_t index) const;
    [[nodiscard]] std::optional<TObjDroite> DroiteAt(std::size_t index) const;

    // A numeric field: compiled under the variable letter X and evaluated at
    // 1. Nothing when it is empty, does not compile or has no finite value.
    [[nodiscard]] std::optional<double> Valeur(std::string_view expression) const;
    // True when the field compiles (it may still have no value).
    [[nodiscard]] bool Compiles(std::string_view expression) const;

    // Index of the last line of that kind and name.
    [[nodiscard]] std::optional<std::size_t> LastOf(GenreObjet genre, std::string_view nom) const;

private:
    struct Evaluation {
        bool compiles = false;
        std::optional<double> value;
    };
    class Guard;

    [[nodiscard]] const std::vector<std::size_t>* LinesNamed(GenreObjet genre,
                                                             std::string_view nom) const;
    [[nodiscard]] const Evaluation& Evaluate(std::string_view expression) const;

    std::span<const std::string> lines_;
    using NameIndex = std::unordered_map<std::string_view, std::vector<std::size_t>>;
    NameIndex points_;
    NameIndex vecteurs_;
    NameIndex droites_;
    std::vector<std::string>* sink_ = nullptr;

    // Lines being worked out, for the detection of cycles.
    mutable std::vector<char> active_;
    mutable int depth_ = 0;
    mutable int cyclesMet_ = 0;
    // Points worked out without meeting a cycle: they do not depend on the
    // order in which lines are read, so they are kept for the operation.
    mutable std::vector<std::optional<std::optional<Vec2>>> pointCache_;
    mutable std::unordered_map<std::string, Evaluation> values_;
};

} // namespace plotane::figures
