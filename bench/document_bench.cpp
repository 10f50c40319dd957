// Reading and writing a drawing filled to every capacity of its file (61 free
// texts, 10 functions with 10 special points each, 10 parametric and polar
// curves, 10 lines, a 1,000-object figure, 49 LaTeX rows, 100,000 simulation
// draws) against floors that only split the same bytes into lines (reading)
// or join those lines again (writing). Opening and redrawing that drawing is
// timed on its own (target: under 50 ms).
#include "bench/ratio_table.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/tests/rich_fixture.h"
#include "plotane/ui/export_image.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace plotane::document;

// Starts from the test fixture's drawing and copies one of its entries into every slot of each
// list, so every capacity of the file is filled from entries the fixture already holds. Text 2
// fills all kNombreTextes slots, each with its own text and an abscissa 0.125 further right, so
// slot 60 sits at 3.5.
Dessin DessinPlein() {
    Dessin d = test::DessinRiche();
    for (int i = 0; i < kNombreTextes; ++i) {
        d.textes[static_cast<std::size_t>(i)] = d.textes[2];
        d.textes[static_cast<std::size_t>(i)].Texte = "Texte " + std::to_string(i);
        d.textes[static_cast<std::size_t>(i)].X = -4 + i * 0.125;
    }
    // This is a copy, not a reference. Slot 1 is itself rewritten at i = 1, and a reference would
    // then feed that rewritten slot to slots 2 to 9.
    const TCourbes modele = d.courbes.Fonctions[1];
    for (int i = 0; i < 10; ++i) {
        TCourbes& f = d.courbes.Fonctions[static_cast<std::size_t>(i)];
        f = modele;
        f.Expression = "sin(x)+" + std::to_string(i) + "/3";
        // Gives each function ten special points, at abscissas -2.5, -1.95 and so on, up to -2.5 +
        // 9 × 0.55 = 2.45.
        for (int p = 0; p < 10; ++p) {
            f.Points[static_cast<std::size_t>(p)] = modele.Points[1];
            f.Points[static_cast<std::size_t>(p)].Abscisse = -2.5 + p * 0.55;
        }
    }
    // Each element takes the value of element 3, including element 3 itself, which stays as it
    // was.
    for (auto& p : d.courbes.Parametrees) p = d.courbes.Parametrees[3];
    for (auto& p : d.courbes.Polaires) p = d.courbes.Polaires[9];
    for (auto& droite : d.droites) droite = d.droites[0];
    // Copies the objects before the clear. The fixture must hold at least one figure object, or
    // the modulo below divides by zero.
    const std::vector<std::string> objets = d.schema.Objets;
    d.schema.Objets.clear();
    // Cycles through the fixture's objects in order until there are 1,000.
    while (d.schema.Objets.size() < 1000)
        d.schema.Objets.push_back(objets[d.schema.Objets.size() % objets.size()]);
    d.latex.clear();
    for (int i = 0; i < kLignesLatex; ++i)
        d.latex.push_back({"x^" + std::to_string(i), std::to_string(i % 5), "1,5"});
    Simulations& s = d.simulations;
    // 100 × 1,000 equals the 100,000 draws the resize below stores.
    s.TailleEchantillons = 100;
    s.NombreEchantillons = 1000;
    s.Tirages.resize(100000);
    // Each draw is a value from 1 to 6. For example, i = 1 gives 7919 % 6 + 1 = 6, and i = 2 gives
    // 15838 % 6 + 1 = 5.
    for (std::size_t i = 0; i < s.Tirages.size(); ++i) s.Tirages[i] = double(i * 7919 % 6 + 1);
    return d;
}

// Builds the freshly reset drawing that reading is given as its starting model.
Dessin Nouveau() {
    Dessin d;
    ReinitialiserDessin(d);
    return d;
}

// The bytes are written once, on the first call, and shared by every benchmark here; later calls
// only return the reference.
const std::string& Octets() {
    static const std::string octets = EcrireDessin(DessinPlein());
    return octets;
}

void BM_Read(benchmark::State& state) {
    const Dessin modele = Nouveau();
    for (auto _ : state) {
        auto lu = DessinDepuisOctets(Octets(), modele);
        // A read that yields anything other than a drawing stops the program, so a failed read
        // cannot be timed as a fast one.
        if (!std::holds_alternative<Dessin>(lu)) std::abort();
        benchmark::DoNotOptimize(lu);
    }
    // Reports throughput in bytes of the file. The size is the same for every benchmark here, so
    // their throughputs compare directly.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Octets().size()));
}

void BM_Write(benchmark::State& state) {
    // Writes the drawing that reading produces from the bytes, the same one the other benchmarks
    // start from.
    const Dessin dessin = std::get<Dessin>(DessinDepuisOctets(Octets(), Nouveau()));
    for (auto _ : state) {
        std::string octets = EcrireDessin(dessin);
        benchmark::DoNotOptimize(octets);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Octets().size()));
}

// The same bytes split into their CR LF lines.
std::vector<std::string_view> Lignes(std::vector<std::string_view>&& lignes) {
    // clear keeps the vector's capacity, so after the first run no allocation is timed.
    lignes.clear();
    std::string_view reste = Octets();
    for (std::size_t fin = reste.find('\n'); fin != std::string_view::npos;
         fin = reste.find('\n')) {
        // Drops the byte before each '\n', taken to be the CR; a '\n' at position 0 gives an empty
        // line. Bytes after the last '\n' form no line.
        lignes.push_back(reste.substr(0, fin > 0 ? fin - 1 : 0));
        reste.remove_prefix(fin + 1);
    }
    return std::move(lignes);
}

// The reading floor: splitting the bytes into lines, into a list that keeps
// its room between runs (allocating it is not reading).
void BM_SplitLines(benchmark::State& state) {
    std::vector<std::string_view> lignes;
    for (auto _ : state) {
        lignes = Lignes(std::move(lignes));
        benchmark::DoNotOptimize(lignes.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Octets().size()));
}

// The writing floor: the same lines joined into a fresh string, CR LF after each.
void BM_JoinLines(benchmark::State& state) {
    // The views point into the static bytes from Octets, so they stay valid for the whole run.
    const std::vector<std::string_view> lignes = Lignes({});
    for (auto _ : state) {
        std::string octets;
        for (const std::string_view ligne : lignes) octets.append(ligne).append("\r\n");
        benchmark::DoNotOptimize(octets);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Octets().size()));
}

void BM_OpenAndRedraw(benchmark::State& state) {
    const Dessin modele = Nouveau();
    for (auto _ : state) {
        const Dessin lu = std::get<Dessin>(DessinDepuisOctets(Octets(), modele));
        std::vector<std::string> messages;
        // The messages the export produces are collected and dropped.
        QImage image = plotane::ui::ImageEcranExportee(lu, messages);
        benchmark::DoNotOptimize(image);
    }
}

BENCHMARK(BM_Read)->Name("plotane/read")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Name("plotane/write")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLines)->Name("floor/split_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinLines)->Name("floor/join_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndRedraw)->Name("plotane/open_and_redraw")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Calling Octets here writes the file before any benchmark runs, so the writing never lands in
    // a timed loop.
    std::printf("drawing file: %zu bytes\n", Octets().size());
    return bench::RunAndTabulate(argc, argv, [](const bench::Seconds& seconds) {
        const auto split = seconds.find("floor/split_lines");
        const auto join = seconds.find("floor/join_lines");
        // Without both floors, for instance when a filter skips them, no table is printed.
        if (split == seconds.end() || join == seconds.end()) return;
        std::printf("\n%-18s %12s %10s %10s\n", "operation", "time", "/ split", "/ join");
        for (const char* name : {"plotane/read", "plotane/write", "plotane/open_and_redraw"}) {
            const auto t = seconds.find(name);
            if (t == seconds.end()) continue;
            // name + 8 skips the eight characters of "plotane/", leaving read, write or
            // open_and_redraw.
            std::printf("%-18s %9.3f ms %9.2fx %9.2fx\n", name + 8, t->second * 1e3,
                        t->second / split->second, t->second / join->second);
        }
    });
}
