/*
 * Prints a drawing by switching its drawing context to the printer target, reading the page's
 * metrics from the printer, preparing the page and running the redraw pipeline on a QtCanvas laid
 * over a QPainter on the printer. A guard copies the context first and puts it back on every way
 * out, so the screen target and metrics return after printing. PreparerImprimantePdf only
 * configures a QPrinter so that the same printing writes one borderless A4 PDF page.
 */
#include "plotane/ui/printing.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/canvas/qt_printer_metrics.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace plotane::ui {

namespace {

// Puts the drawing context back as it was when the printing leaves, by any way.
class ContexteRestaure {
public:
    // The whole context is copied here and assigned back in the destructor, so the target, metrics
    // and CanvasCourant changed while printing are undone on each return and on an exception;
    // copying is deleted so that only one restore happens.
    explicit ContexteRestaure(frame::DrawingContext& context)
        : context_(context), avant_(context) {}
    ~ContexteRestaure() { context_ = avant_; }
    ContexteRestaure(const ContexteRestaure&) = delete;
    ContexteRestaure& operator=(const ContexteRestaure&) = delete;

private:
    frame::DrawingContext& context_;
    frame::DrawingContext avant_;
};

} // namespace

std::string TitreImpression(const Dessin& dessin) {
    // fileName keeps only the last path component: "/docs/essai.x" gives "Plotane - essai.x".
    const QString nom = QFileInfo(QString::fromStdString(dessin.NomDocument)).fileName();
    return "Plotane - " + nom.toStdString();
}

std::optional<std::string> ImprimerDessin(Dessin& dessin, const RedrawPipeline& pipeline,
                                          QPrinter& printer, document::SourceLatex* latex,
                                          DrawingMessages& messages) {
    frame::DrawingContext& context = dessin.etat.context;
    const ContexteRestaure restaure(context);
    printer.setDocName(QString::fromStdString(TitreImpression(dessin)));
    // The orientation is set before the metrics are read, so the page dimensions read next already
    // follow it.
    printer.setPageOrientation(dessin.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    const auto page = platform::PrinterMetricsOf(printer);
    if (!page)
        return "L'imprimante ne donne pas les dimensions de sa page : le dessin n'a pas été "
               "imprimé.";
    frame::ApplyPrinterMetrics(context, page);
    context.Cible = frame::CibleDessin::Imprimante;
    // Comes after the printer target and metrics are set, so the world window and font sizes are
    // computed for the paper and not for the screen.
    PreparerPage(dessin);
    QPainter painter;
    if (!painter.begin(&printer))
        return "L'impression n'a pas pu commencer : vérifiez l'imprimante ou le fichier choisi.";
    {
        // The canvas lives only in this block, and CanvasCourant is set before Redessiner, which
        // paints nothing without it, and cleared before the canvas is destroyed and before
        // painter.end().
        platform::QtCanvas canvas(painter, frame::FontDpi(context));
        context.CanvasCourant = &canvas;
        // An empty progression: nothing is shown while the page is being printed.
        RedrawContext redraw{dessin, messages, {}, latex};
        pipeline.Redessiner(redraw);
        context.CanvasCourant = nullptr;
    }
    if (!painter.end())
        return "L'impression ne s'est pas terminée correctement : le dessin n'a peut-être pas été "
               "imprimé en entier.";
    return std::nullopt;
}

void PreparerImprimantePdf(QPrinter& printer, const Dessin& dessin, const std::string& fichier,
                           int dpi) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(fichier));
    printer.setResolution(dpi);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(dessin.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    // Full page with zero margins puts the origin at the paper's corner, so positions are measured
    // from its edges.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace plotane::ui
