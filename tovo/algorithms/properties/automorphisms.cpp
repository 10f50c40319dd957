#include "tovo/algorithms/properties/automorphisms.h"

#include "tovo/algorithms/properties/point_set.h"
#include "tovo/algorithms/properties/structure.h"

#include <algorithm>
#include <map>
#include <numeric>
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

class AutomorphismEnumeration {
public:
    AutomorphismEnumeration(const Refinement& refinement, const KeepGoing& keepGoing)
        : refinement_(refinement), n_(refinement.PointCount()), steps_(keepGoing) {}

    /// The stable root colouring and every automorphism in the order found.
    std::pair<Colours, std::vector<PointMapping>> Run() {
        Colours root = refinement_.Initial();
        Colours copy = root;
        refinement_.Refine(root, copy, steps_);
        if (!steps_.stopped()) Search(root, root);
        return {root, std::move(found_)};
    }

    [[nodiscard]] bool stopped() const { return steps_.stopped(); }

private:
    void Search(const Colours& a, const Colours& b) {
        if (steps_.stopped()) return;
        std::vector<int> size(static_cast<std::size_t>(n_) + 1, 0);
        for (int p = 1; p <= n_; ++p) ++size[a[p]];
        int cell = -1;
        for (int c = 0; c < n_ && cell < 0; ++c)
            if (size[c] > 1) cell = c;
        if (cell < 0) {
            Record(a, b);
            return;
        }
        int v = 1;
        while (a[v] != cell) ++v;
        const int fresh = 1 + *std::max_element(a.begin() + 1, a.end());
        for (int w = 1; w <= n_ && !steps_.stopped(); ++w) {
            if (b[w] != cell) continue;
            Colours nextA = a;
            Colours nextB = b;
            nextA[v] = fresh;
            nextB[w] = fresh;
            if (refinement_.RefineFrom(nextA, nextB, {v}, {w}, steps_)) Search(nextA, nextB);
        }
    }

    void Record(const Colours& a, const Colours& b) {
        std::vector<int> pointOfColour(static_cast<std::size_t>(n_) + 1, 0);
        for (int q = 1; q <= n_; ++q) pointOfColour[b[q]] = q;
        PointMapping image(static_cast<std::size_t>(n_) + 1, 0);
        for (int p = 1; p <= n_; ++p) image[p] = static_cast<std::uint8_t>(pointOfColour[a[p]]);
        if (refinement_.IsAutomorphism(image)) found_.push_back(std::move(image));
    }

    const Refinement& refinement_;
    int n_;
    StepCounter steps_;
    std::vector<PointMapping> found_;
};

std::vector<std::vector<int>> ClassesOf(const Colours& colours, int n) {
    std::map<int, std::vector<int>> byColour;
    for (int p = 1; p <= n; ++p) byColour[colours[p]].push_back(p);
    std::vector<std::vector<int>> classes;
    for (auto& [colour, members] : byColour) classes.push_back(std::move(members));
    std::sort(classes.begin(), classes.end()); // by lowest point
    return classes;
}

/// The listing key: the class digits from the slowest (last class) to the fastest.
std::vector<int> ListingKey(const PointMapping& image, const std::vector<std::vector<int>>& classes,
                            const std::vector<int>& positionInClass, AutomorphismOrder order) {
    std::vector<int> key;
    for (auto c = classes.rbegin(); c != classes.rend(); ++c) {
        std::vector<int> sequence;
        sequence.reserve(c->size());
        for (const int p : *c) sequence.push_back(positionInClass[image[p]]);
        if (order == AutomorphismOrder::Sorted) {
            key.insert(key.end(), sequence.begin(), sequence.end());
        } else {
            const auto digits = TranspositionOrderDigits(sequence);
            key.insert(key.end(), digits.begin(), digits.end());
        }
    }
    return key;
}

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

AutomorphismSearch FindAutomorphisms(const network::NetRecord& net, AutomorphismOrder order,
                                     const KeepGoing& keepGoing) {
    AutomorphismSearch result;
    const int n = net.PointCount();
    if (n < 1) return result;
    const Refinement refinement(net);
    AutomorphismEnumeration enumeration(refinement, keepGoing);
    auto [root, found] = enumeration.Run();
    result.stopped = enumeration.stopped();
    result.classes = ClassesOf(root, n);
    std::vector<int> positionInClass(static_cast<std::size_t>(n) + 1, 0);
    for (const auto& members : result.classes)
        for (std::size_t i = 0; i < members.size(); ++i)
            positionInClass[members[i]] = static_cast<int>(i);
    std::vector<std::pair<std::vector<int>, std::size_t>> keyed;
    keyed.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        keyed.emplace_back(ListingKey(found[i], result.classes, positionInClass, order), i);
    std::sort(keyed.begin(), keyed.end());
    result.automorphisms.reserve(found.size());
    for (const auto& [key, index] : keyed) result.automorphisms.push_back(std::move(found[index]));
    return result;
}

ProcedureResult RunAutomorphisms(const network::NetRecord& net, AutomorphismOrder order,
                                 const ReportClock& clock, const KeepGoing& keepGoing) {
    const AutomorphismSearch search = FindAutomorphisms(net, order, keepGoing);
    ReportWriter report("            Automorphism Group", net, clock);
    for (const auto& image : search.automorphisms) report.Line(Row(image, search.classes));
    ProcedureResult result;
    result.stopped = search.stopped;
    if (search.stopped) {
        report.Line("    Procedure terminated! ");
    } else {
        if (search.automorphisms.size() <= 1) report.Line("    Identity Automorphism Group!");
        report.Complete();
    }
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms::properties
