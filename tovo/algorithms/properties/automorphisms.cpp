#include "tovo/algorithms/properties/automorphisms.h"

#include "tovo/algorithms/properties/point_set.h"
#include "tovo/algorithms/properties/structure.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

namespace tovo::algorithms::properties {
namespace {

using Colours = std::vector<int>; // colour of point k, k = 1..N (index 0 unused)

class Refinement {
public:
    explicit Refinement(const network::NetRecord& net)
        : n_(net.PointCount()), adjacency_(AdjacencyOf(net)), directed_(!net.IsUndirNet()) {
        out_.resize(static_cast<std::size_t>(n_) + 1);
        in_.resize(static_cast<std::size_t>(n_) + 1);
        for (int p = 1; p <= n_; ++p) {
            out_[p] = Members(adjacency_.out[p]);
            in_[p] = Members(adjacency_.in[p]);
        }
    }

    [[nodiscard]] int PointCount() const { return n_; }
    [[nodiscard]] const Adjacency& adjacency() const { return adjacency_; }

    /// Eccentricity and degrees, as colours 0, 1, ...
    [[nodiscard]] Colours Initial() const {
        const auto eccentricity = Eccentricities(adjacency_);
        std::vector<std::vector<int>> keys(static_cast<std::size_t>(n_) + 1);
        for (int p = 1; p <= n_; ++p)
            keys[p] = {eccentricity[p], static_cast<int>(out_[p].size()),
                       static_cast<int>(in_[p].size())};
        return Renumber(keys);
    }

    /// Refines both colourings with the same names until stable; false when
    /// they stop matching (no automorphism maps one onto the other). Only the
    /// classes in `classes` (every class when empty) and then the classes of
    /// neighbours of points that changed colour are examined again, so a
    /// round costs what changed rather than the whole network.
    bool Refine(Colours& a, Colours& b, StepCounter& steps, std::vector<int> classes = {}) const {
        int classCount = 1 + *std::max_element(a.begin() + 1, a.end());
        if (classes.empty()) {
            classes.resize(static_cast<std::size_t>(classCount));
            std::iota(classes.begin(), classes.end(), 0);
        }
        std::vector<int> changedA;
        std::vector<int> changedB;
        while (!classes.empty()) {
            if (!steps.Step()) return false;
            std::sort(classes.begin(), classes.end());
            classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
            // Members of the examined classes only: a round stays as small as the change.
            std::vector<int> slot(static_cast<std::size_t>(classCount), -1);
            for (std::size_t i = 0; i < classes.size(); ++i) slot[classes[i]] = static_cast<int>(i);
            std::vector<std::vector<int>> membersA(classes.size());
            std::vector<std::vector<int>> membersB(classes.size());
            for (int p = 1; p <= n_; ++p) {
                if (slot[a[p]] >= 0) membersA[slot[a[p]]].push_back(p);
                if (slot[b[p]] >= 0) membersB[slot[b[p]]].push_back(p);
            }
            changedA.clear();
            changedB.clear();
            for (std::size_t i = 0; i < classes.size(); ++i)
                if (!Split(classes[i], membersA[i], membersB[i], a, b, classCount, changedA,
                           changedB))
                    return false;
            classes.clear();
            AddNeighbourClasses(changedA, a, classes);
            AddNeighbourClasses(changedB, b, classes);
        }
        return true;
    }

    /// After `changedA` and `changedB` (same size) left their stable classes
    /// for new ones, refines both colourings until stable again. Only the
    /// points next to a changed point are looked at: they split by the
    /// colours of their changed neighbours, the untouched members keeping
    /// their class. False when the two sides stop matching.
    bool RefineFrom(Colours& a, Colours& b, std::vector<int> changedA, std::vector<int> changedB,
                    StepCounter& steps) const {
        std::vector<int> size(static_cast<std::size_t>(n_) + 1, 0);
        for (int p = 1; p <= n_; ++p) ++size[a[p]];
        int classCount = 1 + *std::max_element(a.begin() + 1, a.end());
        while (!changedA.empty()) {
            if (!steps.Step()) return false;
            auto touchedA = TouchedBy(changedA, a);
            auto touchedB = TouchedBy(changedB, b);
            if (touchedA.size() != touchedB.size()) return false;
            changedA.clear();
            changedB.clear();
            for (std::size_t first = 0; first < touchedA.size();) {
                const int c = touchedA[first].colour;
                std::size_t last = first;
                while (last < touchedA.size() && touchedA[last].colour == c) ++last;
                for (std::size_t i = first; i < last; ++i)
                    if (touchedB[i].colour != c || touchedB[i].key != touchedA[i].key) return false;
                const bool untouchedStay = static_cast<int>(last - first) < size[c];
                int colour = c;
                for (std::size_t i = first; i < last; ++i) {
                    const bool newGroup =
                        i == first ? untouchedStay : touchedA[i].key != touchedA[i - 1].key;
                    if (newGroup) colour = classCount++;
                    if (colour == c) continue;
                    --size[c];
                    ++size[colour];
                    a[touchedA[i].point] = colour;
                    b[touchedB[i].point] = colour;
                    changedA.push_back(touchedA[i].point);
                    changedB.push_back(touchedB[i].point);
                }
                first = last;
            }
        }
        return true;
    }

    /// The classes of the points joined to `points`, added to `classes`.
    void AddNeighbourClasses(const std::vector<int>& points, const Colours& colours,
                             std::vector<int>& classes) const {
        for (const int p : points) {
            for (const int q : out_[p]) classes.push_back(colours[q]);
            if (directed_)
                for (const int q : in_[p]) classes.push_back(colours[q]);
        }
    }

    [[nodiscard]] bool IsAutomorphism(const PointMapping& image) const {
        for (int p = 1; p <= n_; ++p) {
            PointSet mapped;
            for (const int q : out_[p]) mapped.set(image[q]);
            if (mapped != adjacency_.out[image[p]]) return false;
        }
        return true;
    }

private:
    struct Touched {
        int colour;
        std::vector<int> key; ///< sorted colours of changed neighbours (in-neighbours negated)
        int point;
        bool operator<(const Touched& other) const {
            return std::tie(colour, key, point) < std::tie(other.colour, other.key, other.point);
        }
    };

    /// The points next to `changed`, each with the colours of its changed
    /// neighbours, sorted by class, then key.
    std::vector<Touched> TouchedBy(const std::vector<int>& changed, const Colours& colours) const {
        std::vector<int> slot(static_cast<std::size_t>(n_) + 1, -1);
        std::vector<Touched> touched;
        const auto add = [&](int p, int value) {
            if (slot[p] < 0) {
                slot[p] = static_cast<int>(touched.size());
                touched.push_back({colours[p], {}, p});
            }
            touched[slot[p]].key.push_back(value);
        };
        for (const int q : changed) {
            for (const int p : in_[q]) add(p, colours[q]); // q is an out-neighbour of p
            if (directed_)
                for (const int p : out_[q]) add(p, -2 - colours[q]);
        }
        for (auto& t : touched) std::sort(t.key.begin(), t.key.end());
        std::sort(touched.begin(), touched.end());
        return touched;
    }

    /// Splits class c by the colours of its members' neighbours, the same
    /// way on both sides: the smallest signature keeps c, the others take new
    /// classes in signature order.
    bool Split(int c, const std::vector<int>& membersA, const std::vector<int>& membersB,
               Colours& a, Colours& b, int& classCount, std::vector<int>& changedA,
               std::vector<int>& changedB) const {
        if (membersA.size() != membersB.size()) return false;
        if (membersA.size() < 2) return true;
        auto keysA = Signatures(membersA, a);
        auto keysB = Signatures(membersB, b);
        for (std::size_t i = 0; i < keysA.size(); ++i)
            if (keysA[i].first != keysB[i].first) return false;
        if (keysA.front().first == keysA.back().first) return true;
        int colour = c;
        for (std::size_t i = 0; i < keysA.size(); ++i) {
            if (i > 0 && keysA[i].first != keysA[i - 1].first) colour = classCount++;
            if (colour == c) continue;
            a[keysA[i].second] = colour;
            b[keysB[i].second] = colour;
            changedA.push_back(keysA[i].second);
            changedB.push_back(keysB[i].second);
        }
        return true;
    }

    /// (signature, point) sorted, the signature being the sorted colours of
    /// the point's out-neighbours and, in a directed network, in-neighbours.
    std::vector<std::pair<std::vector<int>, int>> Signatures(const std::vector<int>& members,
                                                             const Colours& colours) const {
        std::vector<std::pair<std::vector<int>, int>> keys;
        keys.reserve(members.size());
        for (const int p : members) {
            std::vector<int> key;
            const auto append = [&](const std::vector<int>& neighbours) {
                const auto start = key.size();
                for (const int q : neighbours) key.push_back(colours[q]);
                std::sort(key.begin() + static_cast<std::ptrdiff_t>(start), key.end());
                key.push_back(-1);
            };
            append(out_[p]);
            if (directed_) append(in_[p]);
            keys.emplace_back(std::move(key), p);
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    /// Colours numbered by the sorted order of the keys (index 0 is no point).
    static Colours Renumber(const std::vector<std::vector<int>>& keys) {
        std::vector<std::size_t> order(keys.size() - 1);
        std::iota(order.begin(), order.end(), std::size_t{1});
        std::sort(order.begin(), order.end(),
                  [&](std::size_t x, std::size_t y) { return keys[x] < keys[y]; });
        Colours colours(keys.size(), 0);
        int colour = -1;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i == 0 || keys[order[i]] != keys[order[i - 1]]) ++colour;
            colours[order[i]] = colour;
        }
        return colours;
    }

    int n_;
    Adjacency adjacency_;
    bool directed_;
    std::vector<std::vector<int>> out_;
    std::vector<std::vector<int>> in_;
};

std::vector<std::vector<int>> ClassesOf(const Colours& colours, int n) {
    std::map<int, std::vector<int>> byColour;
    for (int p = 1; p <= n; ++p) byColour[colours[p]].push_back(p);
    std::vector<std::vector<int>> classes;
    for (auto& [colour, members] : byColour) classes.push_back(std::move(members));
    std::sort(classes.begin(), classes.end()); // by lowest point
    return classes;
}

/// Steinhaus-Johnson-Trotter: the next sequence by one adjacent
/// transposition (the largest mobile value moves); false after the last.
bool NextByTransposition(std::vector<int>& sequence, std::vector<int>& direction) {
    const auto m = static_cast<int>(sequence.size());
    int mobile = -1;
    for (int i = 0; i < m; ++i) {
        const int j = i + direction[static_cast<std::size_t>(sequence[i])];
        if (j >= 0 && j < m && sequence[j] < sequence[i] &&
            (mobile < 0 || sequence[i] > sequence[mobile]))
            mobile = i;
    }
    if (mobile < 0) return false;
    const int value = sequence[mobile];
    std::swap(sequence[mobile], sequence[mobile + direction[static_cast<std::size_t>(value)]]);
    for (int v = value + 1; v < m; ++v) direction[static_cast<std::size_t>(v)] *= -1;
    return true;
}

/// Lists the automorphisms one at a time, in listing order, keeping only the
/// state of the current branch: the classes are fixed from the slowest digit
/// (the last class) to the fastest, so that every automorphism comes out as
/// soon as it is found and nothing waits to be sorted.
class AutomorphismEnumeration {
public:
    AutomorphismEnumeration(const Refinement& refinement, AutomorphismOrder order,
                            const KeepGoing& keepGoing, const AutomorphismFound& onFound)
        : refinement_(refinement), n_(refinement.PointCount()), order_(order), steps_(keepGoing),
          onFound_(onFound) {}

    AutomorphismCount Run() {
        Colours root = refinement_.Initial();
        Colours copy = root;
        refinement_.Refine(root, copy, steps_);
        classes_ = ClassesOf(root, n_);
        positionInClass_.assign(static_cast<std::size_t>(n_) + 1, 0);
        for (const auto& members : classes_)
            for (std::size_t i = 0; i < members.size(); ++i)
                positionInClass_[members[i]] = static_cast<int>(i);
        for (const auto& members : classes_) twins_.push_back(AreTwins(members));
        if (!steps_.stopped()) FixClass(static_cast<int>(classes_.size()) - 1, root, root);
        return {classes_, found_, steps_.stopped()};
    }

private:
    using ClassDone = std::function<void(const Colours&, const Colours&)>;

    /// Images for class c and every faster one, given the slower classes.
    void FixClass(int c, const Colours& a, const Colours& b) {
        if (steps_.stopped()) return;
        if (c < 0) {
            Record(a, b);
            return;
        }
        const ClassDone next = [this, c](const Colours& doneA, const Colours& doneB) {
            FixClass(c - 1, doneA, doneB);
        };
        if (classes_[c].size() == 1) {
            next(a, b);
        } else if (twins_[c]) {
            EveryPermutation(c, a, b);
        } else if (order_ == AutomorphismOrder::Sorted) {
            AssignFrom(c, 0, a, b, next);
        } else {
            InTranspositionOrder(c, a, b);
        }
    }

    /// Depth first over the members of class c in ascending order, each
    /// image tried in ascending order: the class's digits in lexicographic
    /// order. `done` gets each refined assignment of the whole class.
    void AssignFrom(int c, std::size_t i, const Colours& a, const Colours& b,
                    const ClassDone& done) {
        if (!steps_.Step()) return;
        const auto& members = classes_[c];
        if (i == members.size()) {
            done(a, b);
            return;
        }
        const int v = members[i];
        const int cell = a[v];
        if (std::count(a.begin() + 1, a.end(), cell) == 1) {
            AssignFrom(c, i + 1, a, b, done); // its image is forced
            return;
        }
        const int fresh = 1 + *std::max_element(a.begin() + 1, a.end());
        for (const int w : members) {
            if (steps_.stopped()) return;
            if (b[w] != cell) continue;
            Colours nextA = a;
            Colours nextB = b;
            nextA[v] = fresh;
            nextB[w] = fresh;
            if (refinement_.RefineFrom(nextA, nextB, {v}, {w}, steps_))
                AssignFrom(c, i + 1, nextA, nextB, done);
        }
    }

    /// Class c's members mapped by `sequence` (positions in the class). In
    /// each cell of the class every member but its last gets a colour of its
    /// own and the last keeps the cell's, so no colour is left unused and
    /// the colours stay numbered below the number of points.
    std::pair<Colours, Colours> Individualised(int c, const Colours& a, const Colours& b,
                                               const std::vector<int>& sequence,
                                               std::vector<int>& changedA,
                                               std::vector<int>& changedB) const {
        const auto& members = classes_[c];
        Colours nextA = a;
        Colours nextB = b;
        int fresh = 1 + *std::max_element(a.begin() + 1, a.end());
        std::vector<int> stillInCell(static_cast<std::size_t>(n_) + 1, 0);
        for (const int v : members) ++stillInCell[a[v]];
        changedA.clear();
        changedB.clear();
        for (std::size_t i = 0; i < members.size(); ++i) {
            const int v = members[i];
            if (--stillInCell[a[v]] == 0) continue;
            const int image = members[static_cast<std::size_t>(sequence[i])];
            nextA[v] = fresh;
            nextB[image] = fresh++;
            changedA.push_back(v);
            changedB.push_back(image);
        }
        return {std::move(nextA), std::move(nextB)};
    }

    /// Points that are each other's twins (joined to the same points outside
    /// the class, and all or none joined inside) swap freely: every
    /// permutation of the class is part of automorphisms, the faster classes
    /// do not depend on which, and fixing them splits no other class, so the
    /// permutations are generated without a search.
    void EveryPermutation(int c, const Colours& a, const Colours& b) {
        const auto m = static_cast<int>(classes_[c].size());
        std::vector<int> sequence(static_cast<std::size_t>(m));
        std::iota(sequence.begin(), sequence.end(), 0);
        std::vector<int> direction(static_cast<std::size_t>(m), -1);
        std::vector<int> changedA;
        std::vector<int> changedB;
        do {
            if (!steps_.Step()) return;
            const auto [nextA, nextB] = Individualised(c, a, b, sequence, changedA, changedB);
            FixClass(c - 1, nextA, nextB);
            if (steps_.stopped()) return;
        } while (order_ == AutomorphismOrder::Sorted
                     ? std::next_permutation(sequence.begin(), sequence.end())
                     : NextByTransposition(sequence, direction));
    }

    /// The class's assignments in the adjacent-transposition order of their
    /// digits. Their order is not that of a search, so each pass searches
    /// the whole class again and keeps only the next kBatch of them:
    /// memory stays bounded however many there are.
    void InTranspositionOrder(int c, const Colours& a, const Colours& b) {
        constexpr std::size_t kBatch = 4096;
        using Keyed = std::pair<std::vector<int>, std::vector<int>>; // digits, sequence
        std::optional<std::vector<int>> after;
        std::vector<int> changedA;
        std::vector<int> changedB;
        while (true) {
            std::vector<Keyed> batch; // a max-heap on the digits
            bool more = false;
            AssignFrom(c, 0, a, b, [&](const Colours& doneA, const Colours& doneB) {
                auto sequence = SequenceOf(c, doneA, doneB);
                auto digits = TranspositionOrderDigits(sequence);
                if (after && !(*after < digits)) return;
                if (batch.size() == kBatch) {
                    more = true;
                    if (!(digits < batch.front().first)) return;
                    std::pop_heap(batch.begin(), batch.end());
                    batch.pop_back();
                }
                batch.emplace_back(std::move(digits), std::move(sequence));
                std::push_heap(batch.begin(), batch.end());
            });
            if (steps_.stopped()) return;
            std::sort_heap(batch.begin(), batch.end());
            for (const auto& [digits, sequence] : batch) {
                auto [nextA, nextB] = Individualised(c, a, b, sequence, changedA, changedB);
                if (refinement_.RefineFrom(nextA, nextB, changedA, changedB, steps_))
                    FixClass(c - 1, nextA, nextB);
                if (steps_.stopped()) return;
            }
            if (!more || batch.empty()) return;
            after = batch.back().first;
        }
    }

    /// The positions of the images of class c's members, once each is fixed.
    std::vector<int> SequenceOf(int c, const Colours& a, const Colours& b) const {
        const auto& members = classes_[c];
        std::vector<int> sequence;
        sequence.reserve(members.size());
        for (const int v : members)
            for (const int w : members)
                if (b[w] == a[v]) {
                    sequence.push_back(positionInClass_[w]);
                    break;
                }
        return sequence;
    }

    /// Whether the members are twins: the same arcs to every other point.
    bool AreTwins(const std::vector<int>& members) const {
        const Adjacency& adjacency = refinement_.adjacency();
        const int first = members.front();
        for (std::size_t i = 1; i < members.size(); ++i) {
            const int other = members[i];
            for (const auto* side : {&adjacency.out, &adjacency.in}) {
                PointSet mine = (*side)[first];
                PointSet theirs = (*side)[other];
                mine.reset(static_cast<std::size_t>(other));
                theirs.reset(static_cast<std::size_t>(first));
                if (mine != theirs) return false;
            }
            if (adjacency.out[first].test(static_cast<std::size_t>(other)) !=
                adjacency.out[other].test(static_cast<std::size_t>(first)))
                return false;
        }
        return true;
    }

    void Record(const Colours& a, const Colours& b) {
        std::vector<int> pointOfColour(static_cast<std::size_t>(n_) + 1, 0);
        for (int q = 1; q <= n_; ++q) pointOfColour[b[q]] = q;
        PointMapping image(static_cast<std::size_t>(n_) + 1, 0);
        for (int p = 1; p <= n_; ++p) image[p] = static_cast<std::uint8_t>(pointOfColour[a[p]]);
        if (!refinement_.IsAutomorphism(image)) return;
        ++found_;
        if (onFound_) onFound_(image, classes_);
    }

    const Refinement& refinement_;
    int n_;
    AutomorphismOrder order_;
    StepCounter steps_;
    const AutomorphismFound& onFound_;
    std::vector<std::vector<int>> classes_;
    std::vector<int> positionInClass_;
    std::vector<bool> twins_;
    long long found_ = 0;
};

std::string Row(const PointMapping& image, const std::vector<std::vector<int>>& classes) {
    std::string row(kIndent);
    for (const auto& members : classes) {
        row += '(';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0) row += ' ';
            row += PadLeft(std::to_string(image[members[i]]), 3);
        }
        row += ") ";
    }
    return row;
}

} // namespace

std::vector<int> TranspositionOrderDigits(const std::vector<int>& sequence) {
    const int m = static_cast<int>(sequence.size());
    std::vector<int> digits;
    int parity = 0; // of the rank among the permutations of 0..k-2
    for (int k = 2; k <= m; ++k) {
        // Position of element k-1 among the elements 0..k-1.
        int position = 0;
        for (const int value : sequence) {
            if (value == k - 1) break;
            if (value < k - 1) ++position;
        }
        // The largest element sweeps right to left after an even rank, left to right after an odd
        // one.
        const int digit = parity == 0 ? (k - 1) - position : position;
        digits.push_back(digit);
        parity = (parity * (k % 2) + digit) % 2;
    }
    return digits;
}

AutomorphismCount EnumerateAutomorphisms(const network::NetRecord& net, AutomorphismOrder order,
                                         const AutomorphismFound& onFound,
                                         const KeepGoing& keepGoing) {
    if (net.PointCount() < 1) return {};
    const Refinement refinement(net);
    return AutomorphismEnumeration(refinement, order, keepGoing, onFound).Run();
}

AutomorphismSearch FindAutomorphisms(const network::NetRecord& net, AutomorphismOrder order,
                                     const KeepGoing& keepGoing) {
    AutomorphismSearch result;
    const auto count = EnumerateAutomorphisms(
        net, order,
        [&result](const PointMapping& image, const std::vector<std::vector<int>>&) {
            result.automorphisms.push_back(image);
        },
        keepGoing);
    result.classes = count.classes;
    result.stopped = count.stopped;
    return result;
}

ProcedureResult RunAutomorphisms(const network::NetRecord& net, AutomorphismOrder order,
                                 const ReportClock& clock, const KeepGoing& keepGoing,
                                 const LineSink& sink) {
    ReportWriter report("            Automorphism Group", net, clock, sink);
    const auto count = EnumerateAutomorphisms(
        net, order,
        [&report](const PointMapping& image, const std::vector<std::vector<int>>& classes) {
            report.Line(Row(image, classes));
        },
        keepGoing);
    ProcedureResult result;
    result.stopped = count.stopped;
    if (count.stopped) {
        report.Line("    Procedure terminated! ");
    } else {
        if (count.found <= 1) report.Line("    Identity Automorphism Group!");
        report.Complete();
    }
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms::properties
