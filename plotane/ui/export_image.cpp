/*
 * Turns a drawing read from a file into a page image or encoded picture bytes. Each path builds a
 * window-less Dessin, paints it through a fresh RedrawPipeline, and moves the messages gathered
 * while painting into the caller's list.
 */
#include "plotane/ui/export_image.h"

#include "plotane/ui/picture_export.h"
#include "plotane/ui/screen_image.h"

namespace plotane::ui {

namespace {

// Moves every collected message out of `trouves` and appends it after any already in `messages`.
void AjouterMessages(DrawingMessages& trouves, std::vector<std::string>& messages) {
    for (std::string& message : trouves.Take()) messages.push_back(std::move(message));
}

} // namespace

QImage ImageEcranExportee(const document::Dessin& lu, std::vector<std::string>& messages) {
    Dessin dessin = DessinSansFenetre(lu);
    DrawingMessages trouves;
    QImage image = PeindreImageEcran(dessin, RedrawPipeline(), trouves, nullptr);
    AjouterMessages(trouves, messages);
    return image;
}

std::optional<std::string> ExporterDessin(const document::Dessin& lu, FormatImage format, int dpi,
                                          document::SourceLatex* latex,
                                          std::vector<std::string>& messages) {
    // Unlike ImageEcranExportee, the window-less drawing gets `dpi`, so the painted bitmap follows
    // the chosen resolution.
    Dessin dessin = DessinSansFenetre(lu, dpi);
    const RedrawPipeline pipeline;
    DrawingMessages trouves;
    // Vectors are drawn again for the drawing area: no screen image to paint.
    const QImage ecran = Description(format).vectoriel
                             ? QImage()
                             : PeindreImageEcran(dessin, pipeline, trouves, latex);
    auto octets = OctetsImage(dessin, pipeline, trouves, latex, format, ecran);
    AjouterMessages(trouves, messages);
    return octets;
}

} // namespace plotane::ui
