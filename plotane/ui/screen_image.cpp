#include "plotane/ui/screen_image.h"

#include "platform/canvas/qt_canvas.h"
#include "plotane/analysis/document_settings.h"
#include "plotane/curves/function_slots.h"

#include <QPainter>

namespace plotane::ui {

QImage PeindreImageEcran(Dessin& dessin, const RedrawPipeline& pipeline, DrawingMessages& messages,
                         const MontrerImage& montrer) {
    frame::DocumentState& etat = dessin.etat;
    etat.context.Cible = frame::CibleDessin::Ecran;
    PreparerPage(dessin);
    const int side = frame::ScreenImageSidePx(etat.context, etat.repere.Zoom);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        platform::QtCanvas canvas(painter, frame::FontDpi(etat.context));
        etat.context.CanvasCourant = &canvas;
        curves::Progression progression;
        if (montrer) progression = [&](int delayMs) { montrer(image, delayMs); };
        RedrawContext context{dessin, messages, progression};
        pipeline.Redessiner(context);
        etat.context.CanvasCourant = nullptr;
    }
    return image;
}

void PreparerDessinLu(Dessin& dessin) {
    curves::CompileFunctionSlots(dessin.courbes.Fonctions);
    dessin.analyse = analysis::OutilsDepuisDocument(dessin);
}

} // namespace plotane::ui
