// Builds the user manual: the French Markdown source, with the pictures the
// program exported, laid out on A4 pages as a PDF. Runs at build time.
//
// Usage: plotane_manual_pdf SOURCE.md PICTURES_FOLDER OUTPUT.pdf
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kResolutionDpi = 300;
// QTextDocument::print adds 2 cm margins to the page and numbers the pages;
// pictures are measured in screen pixels of 1/96 inch.
constexpr double kTextWidthScreenPixels = (210.0 - 2 * 20.0) / 25.4 * 96.0;

int Fail(const QString& message) {
    std::fprintf(stderr, "plotane_manual_pdf: %s\n", qPrintable(message));
    return 1;
}

// Every picture is loaded from the pictures folder and shown at most as wide as
// the text, never enlarged: exported drawings are bigger than the page.
std::optional<QString> PlacePictures(QTextDocument& document, const QString& folder,
                                     double textWidth) {
    struct Placed {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Placed> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            QTextImageFormat image = format.toImageFormat();
            const QString path = folder + QLatin1Char('/') + image.name();
            const QImage picture(path);
            if (picture.isNull()) return QStringLiteral("picture %1 cannot be read").arg(path);
            document.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
            const double width = std::min<double>(picture.width(), textWidth);
            image.setWidth(width);
            image.setHeight(width * picture.height() / picture.width());
            pictures.push_back(
                {fragment.fragment().position(), fragment.fragment().length(), image});
        }
    }
    for (const Placed& placed : pictures) {
        QTextCursor cursor(&document);
        cursor.setPosition(placed.position);
        cursor.setPosition(placed.position + placed.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(placed.format);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) return Fail(QStringLiteral("usage: SOURCE.md PICTURES_FOLDER OUTPUT.pdf"));
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString pictures = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);

    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return Fail(source + QStringLiteral(" cannot be read"));
    const QString markdown = QString::fromUtf8(file.readAll());

    QSaveFile pdf(output);
    if (!pdf.open(QIODevice::WriteOnly)) return Fail(output + QStringLiteral(" cannot be written"));
    QPdfWriter writer(&pdf);
    writer.setResolution(kResolutionDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Plotane - Mode d'emploi"));
    writer.setCreator(QStringLiteral("Plotane"));

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    if (const auto problem = PlacePictures(document, pictures, kTextWidthScreenPixels))
        return Fail(*problem);
    document.print(&writer);
    if (!pdf.commit()) return Fail(output + QStringLiteral(" cannot be written"));
    return 0;
}
