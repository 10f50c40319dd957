/*
 * Provides the Gantt chart window. GanttChartView paints the chart from the bars and view settings
 * held by TGanttForm and reports left clicks. TGanttForm adds the File menu, a context menu with
 * the start-time toggle and a four-value panel describing the selected job. A click is hit-tested
 * against a layout rebuilt at the view's current size; the result is stored in view_, the panel is
 * refilled and the view repainted. Saving, printing and export all paint with the chart widget's
 * size, so every output has the on-screen proportions.
 */
#include "tovo/editor/gantt_form.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/files/atomic_write.h"
#include "platform/metafile/emf_canvas.h"
#include "platform/metafile/wmf_canvas.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/picture_output.h"
#include "tovo/network/file_messages.h"
#include "tovo/widgets/qt_text.h"

#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include <utility>

namespace tovo::editor {
namespace {

// The captions are in panel order, matching GanttPanel's job, length, reserve and critical fields.
constexpr const char* kCaptions[] = {"Job: ", "Length:", "Reserve: ", "Critical Job:"};
// Each filter's position is the filterIndex passed to GanttFileName, mapping 0, 1 and 2 to .BMP,
// .WMF and .EMF.
const QStringList kChartFilters = {QStringLiteral("Bit Map File (BMP) (*.bmp)"),
                                   QStringLiteral("Windows MetaFile (WMF) (*.wmf)"),
                                   QStringLiteral("Enhanced WMF (EMF) (*.emf)")};

platform::Point ToCanvas(QPoint at) {
    return {at.x(), at.y()};
}

void PaintOnImage(QImage& image, const std::vector<algorithms::GanttBar>& bars,
                  const GanttView& view) {
    QPainter painter(&image);
    platform::QtCanvas canvas(painter, kSurfaceDpi);
    PaintGanttChart(canvas, bars, image.width(), image.height(), view);
}

template <typename MetafileCanvas, typename... Extra>
std::string MetafileOf(const std::vector<algorithms::GanttBar>& bars, const GanttView& view,
                       QSize size, Extra&&... extra) {
    // Every metafile canvas takes the size, dpi and screen text measure, followed by any extra
    // arguments, such as the EMF description. FileBytes then returns the finished file contents.
    MetafileCanvas canvas(size.width(), size.height(), kSurfaceDpi, ScreenTextMeasure(),
                          std::forward<Extra>(extra)...);
    PaintGanttChart(canvas, bars, size.width(), size.height(), view);
    return canvas.FileBytes();
}

} // namespace

GanttChartView::GanttChartView(const std::vector<algorithms::GanttBar>& bars, const GanttView& view,
                               QWidget* parent)
    : QWidget(parent), bars_(bars), view_(view) {
    setObjectName(QStringLiteral("GanttChart"));
    setMinimumSize(200, 120);
}

GanttLayout GanttChartView::Layout() const {
    // The layout measures text on a 1x1 scratch image, so hit testing can run outside a paint
    // event.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    platform::QtCanvas canvas(painter, kSurfaceDpi);
    return LayOutGanttChart(canvas, bars_, width(), height());
}

void GanttChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    platform::QtCanvas canvas(painter, kSurfaceDpi);
    PaintGanttChart(canvas, bars_, width(), height(), view_);
}

void GanttChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

TGanttForm::TGanttForm(std::vector<algorithms::GanttBar> bars, widgets::UserDialogs& dialogs,
                       QPrinter* printer, QWidget* parent)
    : QWidget(parent), bars_(std::move(bars)), dialogs_(dialogs), printer_(printer),
      chart_(new GanttChartView(bars_, view_, this)), popup_(new QMenu(this)),
      startTimes_(popup_->addAction(QStringLiteral("Show &Start time"))) {
    setWindowTitle(QStringLiteral("Gantt Chart"));
    setObjectName(QStringLiteral("GanttForm"));

    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Save &As..."), this, [this] { SaveAsWithDialog(); });
    file->addAction(QStringLiteral("&Print..."), this, [this] { Print(); });
    file->addAction(QStringLiteral("P&rint Setup..."), this, [this] { PrintSetup(); });
    file->addSeparator();
    // Exit closes the parent frame when the form is embedded in one, and the form itself
    // otherwise.
    file->addAction(QStringLiteral("E&xit"), this, [this] {
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
    });

    startTimes_->setObjectName(QStringLiteral("ShowStartTime"));
    startTimes_->setCheckable(true);
    connect(startTimes_, &QAction::toggled, this, [this](bool on) { SetShowStartTimes(on); });

    auto* panel = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(kCaptions[i]), this);
        values_[i] = new QLabel(this);
        values_[i]->setObjectName(QStringLiteral("GanttValue%1").arg(i));
        values_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        panel->addWidget(caption, 0, 2 * i);
        panel->addWidget(values_[i], 0, 2 * i + 1);
        // Value labels sit in the odd columns; the job value gets three times the stretch of the
        // others.
        panel->setColumnStretch(2 * i + 1, i == 0 ? 3 : 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setMenuBar(menuBar);
    layout->addWidget(chart_, 1);
    layout->addLayout(panel);
    connect(chart_, &GanttChartView::clicked, this, &TGanttForm::SelectBarAt);
    // Fills the panel with "***" before anything is selected.
    UpdatePanel();
}

QStringList TGanttForm::PanelValues() const {
    QStringList values;
    for (const QLabel* label : values_) values << label->text();
    return values;
}

void TGanttForm::SelectBarAt(QPoint at) {
    view_.selected = GanttBarAt(chart_->Layout(), ToCanvas(at));
    UpdatePanel();
    chart_->update();
}

void TGanttForm::SetShowStartTimes(bool shown) {
    view_.showStartTimes = shown;
    // setChecked emits toggled, which calls back here with the same value; the guard stops that
    // second call from going further.
    if (startTimes_->isChecked() != shown) startTimes_->setChecked(shown);
    chart_->update();
}

void TGanttForm::contextMenuEvent(QContextMenuEvent* event) {
    popup_->popup(event->globalPos());
}

void TGanttForm::UpdatePanel() {
    const GanttPanel panel = GanttPanelFor(bars_, view_.selected);
    const std::string* texts[] = {&panel.job, &panel.length, &panel.reserve, &panel.critical};
    for (int i = 0; i < 4; ++i) values_[i]->setText(widgets::FromUtf8(*texts[i]));
}

QSize TGanttForm::ChartSize() const {
    // expandedTo keeps a collapsed widget from producing a zero-sized image or metafile.
    return chart_->size().expandedTo(QSize(1, 1));
}

QImage TGanttForm::Picture() const {
    QImage image(ChartSize(), QImage::Format_RGB32);
    // The image is filled white first so no area is left uninitialised.
    image.fill(Qt::white);
    PaintOnImage(image, bars_, view_);
    return image;
}

bool TGanttForm::SaveChart(const QString& fileName) {
    // The format comes from the suffix in any case. An unknown suffix or a failed encoding leaves
    // bytes empty, which triggers the cannot-save warning.
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    std::string bytes;
    if (suffix == QLatin1String("WMF")) {
        bytes = MetafileOf<platform::WmfCanvas>(bars_, view_, ChartSize());
    } else if (suffix == QLatin1String("EMF")) {
        bytes = MetafileOf<platform::EmfCanvas>(bars_, view_, ChartSize(),
                                                platform::EmfDescription{"tovo", "Gantt Chart"});
    } else if (suffix == QLatin1String("BMP")) {
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        if (Picture().save(&buffer, "BMP"))
            bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }
    if (bytes.empty()) {
        dialogs_.Warning(network::CannotSaveMessage(widgets::ToUtf8(fileName)));
        return false;
    }
    // On failure, the warning appends the write error's reason to the cannot-save message.
    const auto written = platform::WriteFileAtomically(widgets::PathOf(fileName), bytes);
    if (!written.ok()) {
        dialogs_.Warning(network::CannotSaveMessage(widgets::ToUtf8(fileName)) + "\r\n" +
                         platform::WriteFailureReason(written));
        return false;
    }
    return true;
}

bool TGanttForm::SaveAsWithDialog() {
    QFileDialog dialog(this, QStringLiteral("Save Chart As..."));
    dialog.setObjectName(QStringLiteral("SaveChartDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(kChartFilters);
    if (!folder_.isEmpty()) dialog.setDirectory(folder_);
    dialog.selectFile(QStringLiteral("GanttChart.BMP"));
    // Cancelling the dialog, or accepting it with no file, returns false without saving.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().front();
    // indexOf returns -1 for an unmatched filter, which GanttFileName clamps to BMP.
    const QString fileName = widgets::FromUtf8(
        GanttFileName(widgets::ToUtf8(chosen),
                      static_cast<int>(kChartFilters.indexOf(dialog.selectedNameFilter()))));
    // The dialog only asked about the name it was given.
    if (fileName != chosen && QFileInfo::exists(fileName) &&
        !dialogs_.Confirm("Do you wish to Rewrite file \r\n" + widgets::ToUtf8(fileName) + "?"))
        return false;
    return SaveChart(fileName);
}

void TGanttForm::Print() {
    // defaultPrinter is used when no printer was supplied; it is local, so its settings last only
    // for this call.
    QPrinter defaultPrinter;
    const QSize size = ChartSize();
    const bool printed = PrintPicture(
        printer_ ? *printer_ : defaultPrinter, size, [this, size](platform::Canvas& canvas) {
            PaintGanttChart(canvas, bars_, size.width(), size.height(), view_);
        });
    if (!printed) dialogs_.Warning(kPrinterNotStarted);
}

void TGanttForm::PrintSetup() {
    QPrinter defaultPrinter;
    // Without a supplied printer, the dialog edits the local default printer, which exists only
    // until this method returns.
    QPageSetupDialog dialog(printer_ ? printer_ : &defaultPrinter, this);
    dialog.exec();
}

} // namespace tovo::editor
