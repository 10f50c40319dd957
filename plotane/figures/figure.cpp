/*
 * Works out the objects of a figure from its text lines. The constructor indexes point, vector and
 * line definitions by name once. Lookups parse a line and call the geometry routines, which call
 * back into the Figure for the objects they depend on. A Guard wraps each such step to mark the
 * line active and count the depth, so a cycle or an over-deep chain gives nothing instead of
 * endless recursion. Points reached without meeting a cycle are cached, numeric fields are
 * compiled and evaluated once per distinct text, and messages go, without repeats, to an optional
 * sink.
 */
#include "plotane/figures/figure.h"

#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluation_context.h"
#include "plotane/engine/evaluator.h"
#include "plotane/figures/figure_geometry.h"
#include "plotane/figures/figure_syntax.h"

#include <algorithm>
#include <cmath>

namespace plotane::figures {

namespace {

// Deepest chain of objects built on objects that is followed; deeper ones are
// undefined rather than exhausting the stack.
constexpr int kProfondeurMax = 200;

} // namespace

double Length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Marks a line as being worked out for the guard's lifetime; refuses a line
// already being worked out (a cycle) and chains that are too deep.
class Figure::Guard {
public:
    // A refusal bumps cyclesMet_, so a PointAt further out can tell its result touched a cycle.
    Guard(const Figure& figure, std::size_t index) : figure_(figure), index_(index) {
        if (figure_.active_[index_] != 0 || figure_.depth_ >= kProfondeurMax) {
            ++figure_.cyclesMet_;
            return;
        }
        figure_.active_[index_] = 1;
        ++figure_.depth_;
        entered_ = true;
    }
    // Undoes the mark and the depth only when the constructor set them.
    ~Guard() {
        if (!entered_) return;
        figure_.active_[index_] = 0;
        --figure_.depth_;
    }
    // Not copyable, so the mark is undone exactly once.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    [[nodiscard]] bool Entered() const { return entered_; }

private:
    const Figure& figure_;
    std::size_t index_;
    bool entered_ = false;
};

Figure::Figure(std::span<const std::string> lines)
    : lines_(lines), active_(lines.size(), 0), pointCache_(lines.size()) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Lines with no recognised kind are skipped, and only points, vectors and lines are
        // indexed.
        const auto genre = KindOf(line);
        if (!genre) continue;
        NameIndex* index = nullptr;
        if (*genre == GenreObjet::Point) index = &points_;
        if (*genre == GenreObjet::Vecteur) index = &vecteurs_;
        if (*genre == GenreObjet::Droite) index = &droites_;
        // Indices are pushed in increasing order, so back() of a list is the last line of that
        // name.
        if (index != nullptr) (*index)[DefinedName(line, *genre)].push_back(i);
    }
}

void Figure::Report(const std::string& message) const {
    // Without a sink, or for an empty message, the message is dropped; the linear search keeps
    // each text once.
    if (sink_ == nullptr || message.empty()) return;
    if (std::find(sink_->begin(), sink_->end(), message) == sink_->end()) sink_->push_back(message);
}

const std::vector<std::size_t>* Figure::LinesNamed(GenreObjet genre, std::string_view nom) const {
    // Any kind other than point or vector reads the lines' index; LastOf filters kinds before
    // calling.
    const NameIndex& index = genre == GenreObjet::Point     ? points_
                             : genre == GenreObjet::Vecteur ? vecteurs_
                                                            : droites_;
    const auto found = index.find(nom);
    return found == index.end() ? nullptr : &found->second;
}

std::optional<std::size_t> Figure::LastOf(GenreObjet genre, std::string_view nom) const {
    if (genre != GenreObjet::Point && genre != GenreObjet::Vecteur && genre != GenreObjet::Droite)
        return std::nullopt;
    const auto* lines = LinesNamed(genre, nom);
    if (lines == nullptr || lines->empty()) return std::nullopt;
    return lines->back();
}

// Only the last line of the name is tried; if it fails, earlier lines are not.
std::optional<Vec2> Figure::ChercherPoint(std::string_view nom) const {
    const auto index = LastOf(GenreObjet::Point, nom);
    if (!index) return std::nullopt;
    return PointAt(*index);
}

std::optional<Vec2> Figure::ChercherVecteur(std::string_view nom) const {
    const auto* lines = LinesNamed(GenreObjet::Vecteur, nom);
    if (lines == nullptr) return std::nullopt;
    // Tries the lines of that name from last to first and returns the first one that works out.
    for (auto it = lines->rbegin(); it != lines->rend(); ++it) {
        if (const auto value = VecteurAt(*it)) return value;
    }
    return std::nullopt;
}

std::optional<DroiteGeo> Figure::ChercherDroite(std::string_view nom) const {
    const auto index = LastOf(GenreObjet::Droite, nom);
    if (!index) return std::nullopt;
    const auto droite = DroiteAt(*index);
    if (!droite || (droite->Dx == 0 && droite->Dy == 0)) return std::nullopt;
    return DroiteGeo{{droite->Px, droite->Py}, {droite->Dx, droite->Dy}};
}

std::optional<Vec2> Figure::PointAt(std::size_t index) const {
    if (index >= lines_.size()) return std::nullopt;
    // The outer optional says the line was worked out. The inner one may hold nothing, so an
    // undefined point is cached as well.
    if (pointCache_[index]) return *pointCache_[index];
    const auto record = ParsePointLine(lines_[index]);
    if (!record) return std::nullopt;
    // Snapshot taken before the Guard, so a refusal at any depth below shows up as a change.
    const int cyclesBefore = cyclesMet_;
    const Guard guard(*this, index);
    if (!guard.Entered()) return std::nullopt;
    const PointCalcule result = ComputePoint(*this, *record);
    Report(result.message);
    // Cached only when no line was refused meanwhile. If A needs B and B needs A, B comes out
    // undefined only because A was already in progress, so that result must not be kept.
    if (cyclesMet_ == cyclesBefore) pointCache_[index] = result.position;
    return result.position;
}

// Vectors and lines are not cached and are worked out again on each call.
std::optional<Vec2> Figure::VecteurAt(std::size_t index) const {
    if (index >= lines_.size()) return std::nullopt;
    const auto record = ParseVecteurLine(lines_[index]);
    if (!record) return std::nullopt;
    const Guard guard(*this, index);
    if (!guard.Entered()) return std::nullopt;
    return VectorValue(*this, *record);
}

std::optional<TObjDroite> Figure::DroiteAt(std::size_t index) const {
    if (index >= lines_.size()) return std::nullopt;
    auto record = ParseDroiteLine(lines_[index]);
    if (!record) return std::nullopt;
    const Guard guard(*this, index);
    if (!guard.Entered()) return std::nullopt;
    return RederiveDroite(*this, std::move(*record));
}

const Figure::Evaluation& Figure::Evaluate(std::string_view expression) const {
    const std::string key(expression);
    // Keyed by the exact text; the empty text is cached as not compiling and without a value.
    if (const auto found = values_.find(key); found != values_.end()) return found->second;
    Evaluation evaluation;
    if (!expression.empty()) {
        const engine::VariableLetterScope letter('X');
        const engine::CompileResult compiled = engine::CompileExpression(expression);
        evaluation.compiles = compiled.code == engine::CompileOk;
        if (evaluation.compiles) {
            const double value = engine::EvaluateExpression(compiled.compiled, 1.0);
            if (engine::Engine().ValueDefined && std::isfinite(value)) evaluation.value = value;
        }
    }
    // unordered_map keeps references to its elements valid across later insertions, so the
    // returned reference stays usable.
    return values_.emplace(key, evaluation).first->second;
}

std::optional<double> Figure::Valeur(std::string_view expression) const {
    return Evaluate(expression).value;
}

bool Figure::Compiles(std::string_view expression) const {
    return Evaluate(expression).compiles;
}

} // namespace plotane::figures
