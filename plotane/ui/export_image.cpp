#include "plotane/ui/export_image.h"

#include "platform/canvas/qt_printer_metrics.h"
#include "plotane/ui/screen_image.h"

namespace plotane::ui {

namespace {
constexpr int kDpiEcran = 96;
}

Dessin DessinSansFenetre(const document::Dessin& lu) {
    Dessin dessin;
    static_cast<document::Dessin&>(dessin) = lu;
    frame::DrawingContext& context = dessin.etat.context;
    context.Cible = frame::CibleDessin::Ecran;
    context.DpiEcranX = kDpiEcran;
    context.DpiEcranY = kDpiEcran;
    frame::ApplyPrinterMetrics(context, platform::QueryDefaultPrinterMetrics(dessin.Portrait));
    dessin.etat.repere.Zoom = 100;
    PreparerDessinLu(dessin);
    PreparerPage(dessin);
    return dessin;
}

QImage ImageEcranExportee(const document::Dessin& lu, std::vector<std::string>& messages) {
    Dessin dessin = DessinSansFenetre(lu);
    DrawingMessages trouves;
    QImage image = PeindreImageEcran(dessin, RedrawPipeline(), trouves);
    for (std::string& message : trouves.Take()) messages.push_back(std::move(message));
    return image;
}

} // namespace plotane::ui
