/*
 * A fixed list of help topics is built into one HTML page: a linked index first, then one section
 * per topic under its own anchor. HelpWindow shows that page in a separate window and moves to a
 * topic by scrolling to its anchor. ShowContext maps a menu's context number to a topic, ShowTopic
 * maps a dialog's topic name to a context number, and ShowSearch looks for a keyword in the page.
 */
#include "tovo/editor/help_window.h"

#include <QInputDialog>
#include <QScrollBar>

namespace tovo::editor {
namespace {

// One help section; anchor is both the link target in the index and the name on the section's
// heading.
struct Topic {
    const char* anchor;
    const char* title;
    const char* text;
};

// Index i + 1 is the menus' context number.
constexpr Topic kTopics[] = {
    {"files", "Files",
     "New opens an empty network; Open reads .net and .kp networks and .txt reports. Save As "
     "writes a network (.net), a KrackPlot file (.kp), an arc list (.txt) or a picture (.bmp, "
     ".wmf)."},
    {"add", "Adding points and edges",
     "Add Point: click where the point goes. Add Edge: click the first point, then the second. "
     "Each command stays active until Reset Command."},
    {"delete", "Deleting",
     "Delete Point, Delete Edge and Delete Component remove what you click; Delete All empties the "
     "network. Ctrl+Z undoes the last change."},
    {"move", "Moving",
     "Move Point drags one point; Move Component moves a connected part to the next click. Select "
     "points with a rubber band or Shift+click and drag them together."},
    {"size", "Changing the size",
     "The size commands stretch or shrink the drawing by the step set on the tool bar; Fit to "
     "Screen brings the whole network into the window."},
    {"retype", "Type of the network",
     "A network without edges can switch between directed (dirNet) and undirected (undirNet)."},
    {"graph", "Graph procedures",
     "Graph procedures colour their answer on the network and write their text into a Result "
     "Window."},
    {"network", "Network procedures",
     "Network procedures ask for source and sink points and write flows or reserves back into the "
     "edges."},
    {"view", "View and report",
     "The View menu shows or hides names, weights, flows and tokens. Show Report opens the report "
     "file kept beside the network file; Add to Report in a Result Window appends the results."},
    {"options", "Options",
     "Options sets the confirmations, the pop-up information, the point options of new networks "
     "and how point options are taken from loaded files."},
};

// Links a dialog's topic name to a context number of kTopics.
struct NamedTopic {
    const char* name;
    int context;
};
// Names not listed here fall back to the contents in ShowTopic.
constexpr NamedTopic kNamedTopics[] = {
    {"Ystanovutq_opcuu", 10}, {"Ystanovutq_atrubytw", 2}, {"Ystanovutq_atrubytw_rebra", 2}};

// The index comes first and the sections second, so each index link points forward to an anchor in
// the same page.
QString Page() {
    QString html = QStringLiteral("<h2>Tovo</h2><ul>");
    for (const Topic& t : kTopics)
        html += QStringLiteral("<li><a href=\"#%1\">%2</a></li>")
                    .arg(QString::fromLatin1(t.anchor), QString::fromLatin1(t.title));
    html += QStringLiteral("</ul>");
    for (const Topic& t : kTopics)
        html += QStringLiteral("<h3><a name=\"%1\">%2</a></h3><p>%3</p>")
                    .arg(QString::fromLatin1(t.anchor), QString::fromLatin1(t.title),
                         QString::fromLatin1(t.text));
    return html;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tovo Help"));
    // Qt::Window makes the browser a top-level window even though it has a parent.
    setWindowFlag(Qt::Window);
    resize(520, 420);
    setHtml(Page());
}

void HelpWindow::ShowContents() {
    show();
    raise();
    // Clearing the anchor and then resetting the scroll bar brings the view back to the top of the
    // page.
    scrollToAnchor(QString());
    verticalScrollBar()->setValue(0);
}

void HelpWindow::ShowContext(int context) {
    // Numbers outside 1 to the topic count show the contents instead; otherwise context 7, for
    // example, scrolls to kTopics[6], the "graph" section.
    if (context < 1 || context > static_cast<int>(std::size(kTopics))) return ShowContents();
    show();
    raise();
    scrollToAnchor(QString::fromLatin1(kTopics[context - 1].anchor));
}

void HelpWindow::ShowTopic(const QString& topic) {
    for (const NamedTopic& t : kNamedTopics)
        if (topic == QLatin1String(t.name)) return ShowContext(t.context);
    ShowContents();
}

void HelpWindow::ShowSearch() {
    bool ok = false;
    const QString word =
        QInputDialog::getText(parentWidget(), QStringLiteral("Search for Help On"),
                              QStringLiteral("Keyword:"), QLineEdit::Normal, {}, &ok);
    // Cancel or an empty keyword leaves the window untouched.
    if (!ok || word.isEmpty()) return;
    ShowContents();
    // When the keyword is not found, the contents are shown again.
    if (!find(word)) ShowContents();
}

} // namespace tovo::editor
