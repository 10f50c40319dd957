// Feeds arbitrary bytes to the drawing-file reader (either layout). Whatever
// it accepts must save to a file that reads back and saves to the very same
// bytes; whatever it refuses must say why.

#include "plotane/document/drawing_file.h"
#include "plotane/document/nouveau_dessin.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plotane::document;
    static const Dessin modele = [] {
        Dessin d;
        ReinitialiserDessin(d);
        return d;
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto first = DessinDepuisOctets(bytes, modele);
    if (const auto* refus = std::get_if<ErreurLecture>(&first)) {
        if (refus->message.empty()) std::abort();
        return 0;
    }
    const std::string saved = EcrireDessin(std::get<Dessin>(first));
    const auto second = DessinDepuisOctets(saved, modele);
    if (const auto* refus = std::get_if<ErreurLecture>(&second)) {
        std::fprintf(stderr, "saved file refused: %s\n", refus->Texte().c_str());
        std::abort();
    }
    const std::string again = EcrireDessin(std::get<Dessin>(second));
    if (again != saved) {
        const auto at = std::mismatch(saved.begin(), saved.end(), again.begin(), again.end());
        const auto from = static_cast<std::size_t>(at.first - saved.begin());
        std::fprintf(stderr, "saved again differently at byte %zu:\n%s\n----\n%s\n", from,
                     saved.substr(from > 80 ? from - 80 : 0, 200).c_str(),
                     again.substr(from > 80 ? from - 80 : 0, 200).c_str());
        std::abort();
    }
    return 0;
}
