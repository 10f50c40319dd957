/*
 * Turns the drawing into picture bytes and files. Bitmap formats (JPEG, BMP, PNG, GIF) are cut
 * from the screen image inside the drawing area, one pixel in from each edge. Vector formats (EMF,
 * WMF, EPS, SVG) are painted afresh by PeindreDessin on a canvas of that format, after
 * CadragePourImage has fitted the frame so the chosen screen rectangle fills the picture.
 * OctetsImage chooses between the two by the format's description. A failure travels as an empty
 * optional until EcrireImage turns it into a message.
 */
#include "plotane/ui/picture_export.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/files/atomic_write.h"
#include "platform/metafile/emf_canvas.h"
#include "platform/metafile/wmf_canvas.h"
#include "platform/picture/gif_encoder.h"
#include "platform/postscript/eps_canvas.h"
#include "plotane/frame/mouse_editing.h"
#include "plotane/ui/screen_image.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <functional>
#include <memory>

namespace plotane::ui {

namespace {

// Quality on QImageWriter's 0 to 100 scale.
constexpr int kQualiteJpeg = 90;
// Added, in mm, to both the width and the height of a vector picture beyond the span of the world
// window.
constexpr double kBordMetafichierMm = 0.25;
constexpr const char* kApplication = "Plotane";

using TextMeasure = std::function<platform::TextSize(const platform::Font&, std::string_view)>;

// Measures text as the Qt canvas draws it at `dpi`, so that labels in a
// vector picture sit where they sit on paper.
TextMeasure MesureQt(int dpi) {
    // The canvas holds the painter, which paints on the image, so the three are built in
    // declaration order inside one object; the shared_ptr keeps it alive as long as the returned
    // function.
    struct Surface {
        QImage image{1, 1, QImage::Format_RGB32};
        QPainter painter{&image};
        platform::QtCanvas canvas;
        explicit Surface(int dpi) : canvas(painter, dpi) {}
    };
    auto surface = std::make_shared<Surface>(dpi);
    return [surface](const platform::Font& font, std::string_view text) {
        surface->canvas.SetFont(font);
        return surface->canvas.MeasureText(text);
    };
}

// While it lives, the drawing is laid out for a picture of one rectangle of
// the screen; the layout and the screen target come back when it ends.
class CadragePourImage {
public:
    // The order matters: the rectangle, by default the whole drawing area, is in screen pixels, so
    // the frame is fitted onto it through the screen mapping before the target switches to the
    // picture and the page is laid out again.
    CadragePourImage(Dessin& dessin, std::optional<platform::Rect> rectangle)
        : dessin_(dessin), garde_(frame::CadrageDe(dessin.etat.repere)) {
        frame::DocumentState& etat = dessin.etat;
        etat.context.Cible = frame::CibleDessin::Ecran;
        PreparerPage(dessin);
        frame::CadrerSurRectangle(etat.repere, etat.Mapping(),
                                  rectangle.value_or(ZoneDessinEcran(dessin)));
        etat.context.Cible = frame::CibleDessin::Image;
        PreparerPage(dessin);
    }
    CadragePourImage(const CadragePourImage&) = delete;
    CadragePourImage& operator=(const CadragePourImage&) = delete;
    // Restores the saved layout, goes back to the screen target, clears the current canvas pointer
    // and lays out again, so the screen can be repainted after an export.
    ~CadragePourImage() {
        frame::DocumentState& etat = dessin_.etat;
        frame::AppliquerCadrage(etat.repere, garde_);
        etat.context.Cible = frame::CibleDessin::Ecran;
        etat.context.CanvasCourant = nullptr;
        PreparerPage(dessin_);
    }

private:
    Dessin& dessin_;
    frame::CadrageRepere garde_;
};

// Only the file name, without folders; an empty NomDocument gives an empty title.
std::string Titre(const Dessin& dessin) {
    return std::filesystem::path(dessin.NomDocument).filename().string();
}

// Paints into an SVG generator that writes to an in-memory buffer; a painter that cannot begin
// gives no picture.
std::optional<std::string> Svg(Dessin& dessin, const RedrawPipeline& pipeline,
                               DrawingMessages& messages, document::SourceLatex* latex, int largeur,
                               int hauteur) {
    const frame::DrawingContext& context = dessin.etat.context;
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&tampon);
    svg.setSize(QSize(largeur, hauteur));
    svg.setViewBox(QRect(0, 0, largeur, hauteur));
    svg.setResolution(context.DpiPageX);
    svg.setTitle(QString::fromStdString(Titre(dessin)));
    svg.setDescription(QString::fromLatin1(kApplication));
    QPainter painter;
    if (!painter.begin(&svg)) return std::nullopt;
    platform::QtCanvas canvas(painter, frame::FontDpi(context));
    PeindreDessin(dessin, pipeline, messages, latex, canvas);
    // The painter is ended before the bytes are read, so the generator has finished the document.
    painter.end();
    return octets.toStdString();
}

} // namespace

// The rectangle of the frame's handles in screen pixels, read from a prepared copy so the stored
// state is untouched; it is what "everything" means for copies and pictures.
platform::Rect ZoneDessinEcran(const Dessin& dessin) {
    frame::DocumentState etat = dessin.etat;
    etat.context.Cible = frame::CibleDessin::Ecran;
    frame::PrepareFrame(etat);
    const frame::PoigneesRepere p = frame::PoigneesDuRepere(etat.repere, etat.Mapping());
    return {p.gauche, p.haut, p.droite, p.bas};
}

QImage CaptureEcran(const QImage& ecran, const Dessin& dessin,
                    std::optional<platform::Rect> rectangle) {
    // Corners may come in any order, as with a selection dragged up or left, so they are swapped
    // into order first. The area is then shrunk by one pixel on each side and clipped to the
    // image: (10,20)-(50,60) gives the QRect (11,21)-(49,59), 39 by 39 pixels.
    platform::Rect r = rectangle.value_or(ZoneDessinEcran(dessin));
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    const QRect zone = QRect(QPoint(r.left + 1, r.top + 1), QPoint(r.right - 1, r.bottom - 1))
                           .intersected(ecran.rect());
    // An area emptied by clipping gives a null image, which EncoderBitmap turns into no bytes.
    if (zone.isEmpty()) return {};
    return ecran.copy(zone);
}

// A null image, or a format other than GIF, JPEG, BMP or PNG, gives no bytes.
std::optional<std::string> EncoderBitmap(const QImage& image, FormatImage format) {
    if (image.isNull()) return std::nullopt;
    if (format == FormatImage::Gif) return platform::EncodeGif16(image);
    const char* nom = nullptr;
    switch (format) {
    case FormatImage::Jpeg:
        nom = "JPEG";
        break;
    case FormatImage::Bmp:
        nom = "BMP";
        break;
    case FormatImage::Png:
        nom = "PNG";
        break;
    default:
        return std::nullopt;
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter writer(&tampon, nom);
    if (format == FormatImage::Jpeg) writer.setQuality(kQualiteJpeg);
    // Format_RGB32 has no alpha channel, so every format gets opaque pixels.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) return std::nullopt;
    return octets.toStdString();
}

std::optional<std::string> RenduVectoriel(Dessin& dessin, const RedrawPipeline& pipeline,
                                          DrawingMessages& messages, document::SourceLatex* latex,
                                          FormatImage format,
                                          std::optional<platform::Rect> rectangle) {
    // The cadrage lasts for the whole function, so painting sees the picture layout and the screen
    // layout comes back on every return.
    const CadragePourImage cadrage(dessin, rectangle);
    const frame::DocumentState& etat = dessin.etat;
    const frame::FrameMapping map = etat.Mapping();
    const frame::WorldWindow& w = etat.fenetre;
    // The picture mapping gives the size in pixels. The width runs from Xmin to Xmax and the
    // height from Ymax to Ymin, since Ymin maps to the larger pixel row; each gets the border
    // added and is at least 1. With Xmin at pixel 10, Xmax at 410 and a border of 1 pixel, the
    // width is 401.
    const int largeur = std::max(map.WorldToPixelX(w.Xmax) + map.MmToPixelsX(kBordMetafichierMm) -
                                     map.WorldToPixelX(w.Xmin),
                                 1);
    const int hauteur = std::max(map.WorldToPixelY(w.Ymin) + map.MmToPixelsY(kBordMetafichierMm) -
                                     map.WorldToPixelY(w.Ymax),
                                 1);
    const int dpi = etat.context.DpiPageX;
    const int dpiPolices = frame::FontDpi(etat.context);
    // Each canvas measures text with a Qt canvas at the font dpi, so labels sit where the Qt
    // painting puts them; any other format gives nothing.
    switch (format) {
    case FormatImage::Emf: {
        platform::EmfCanvas canvas(largeur, hauteur, dpi, MesureQt(dpiPolices),
                                   {kApplication, Titre(dessin)});
        PeindreDessin(dessin, pipeline, messages, latex, canvas);
        return canvas.FileBytes();
    }
    case FormatImage::Wmf: {
        platform::WmfCanvas canvas(largeur, hauteur, dpi, MesureQt(dpiPolices));
        PeindreDessin(dessin, pipeline, messages, latex, canvas);
        return canvas.FileBytes();
    }
    case FormatImage::Eps: {
        platform::EpsCanvas canvas(largeur, hauteur, dpi, MesureQt(dpiPolices), Titre(dessin));
        PeindreDessin(dessin, pipeline, messages, latex, canvas);
        return canvas.FileBytes();
    }
    case FormatImage::Svg:
        return Svg(dessin, pipeline, messages, latex, largeur, hauteur);
    default:
        return std::nullopt;
    }
}

std::optional<std::string> OctetsImage(Dessin& dessin, const RedrawPipeline& pipeline,
                                       DrawingMessages& messages, document::SourceLatex* latex,
                                       FormatImage format, const QImage& ecran) {
    // Vector formats are rendered for the whole drawing area; other formats are cut from `ecran`.
    if (Description(format).vectoriel)
        return RenduVectoriel(dessin, pipeline, messages, latex, format);
    return EncoderBitmap(CaptureEcran(ecran, dessin), format);
}

std::optional<std::string> EcrireImage(const std::filesystem::path& fichier,
                                       const std::optional<std::string>& octets) {
    // No bytes means the picture could not be made, and the file is not touched; success returns
    // no message.
    if (!octets) return std::string("L'image n'a pas pu être créée.");
    const platform::FileWriteResult ecrit = platform::WriteFileAtomically(fichier, *octets);
    if (!ecrit.ok()) return std::string("Le fichier n'a pas pu être créé.");
    return std::nullopt;
}

} // namespace plotane::ui
