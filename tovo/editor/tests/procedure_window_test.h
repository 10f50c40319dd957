#pragma once

// A main frame with one network window at a time, for tests that run
// procedures from the menus and read their Result Windows.

#include "tovo/editor/mdi_child.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/tests/fake_dialogs.h"
#include "tovo/editor/tovo_form.h"
#include "tovo/simulation/result_form.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace tovo::editor::testing {

/// Where the test networks put point k: on a row 100 pixels apart from (50, 50).
inline QPoint PointAt(int k) {
    return {50 + 100 * (k - 1), 50};
}

class ProcedureWindowTest : public ::testing::Test {
protected:
    ProcedureWindowTest() {
        frame.resize(900, 700);
        frame.show();
    }
    ~ProcedureWindowTest() override {
        for (TMDIChild* c : frame.Children()) c->Editor().SetNetwork(network::NetRecord{});
        for (auto* result : Results()) result->Finish();
        frame.Area()->closeAllSubWindows();
    }

    void Open(network::NetRecord net) {
        child = frame.NewNetwork();
        child->Editor().SetNetwork(std::move(net));
        frame.Area()->setActiveSubWindow(frame.Area()->subWindowList().back());
        child->Redraw(); // the frame re-evaluates its items
    }
    QAction* Item(const char* text) { return frame.Action(QStringLiteral("Procedure ") + text); }
    void Run(const char* text) { Item(text)->trigger(); }
    void Click(int k) { QTest::mouseClick(child->Surface(), Qt::LeftButton, {}, PointAt(k)); }
    QList<simulation::TResultForm*> Results() const {
        QList<simulation::TResultForm*> results;
        for (QMdiSubWindow* w : frame.Area()->subWindowList())
            if (auto* r = qobject_cast<simulation::TResultForm*>(w->widget())) results << r;
        return results;
    }
    /// The lines of the newest Result Window, none when there is none.
    QStringList LastLines() const {
        const auto results = Results();
        return results.isEmpty() ? QStringList{} : results.back()->Lines();
    }
    bool ResultHas(const QString& line) const { return LastLines().contains(line); }
    network::Colour ColourOf(int k) const { return child->Editor().Shown().Point(k).colour; }

    FakeDialogs dialogs;
    TTovoForm frame{&dialogs};
    TMDIChild* child = nullptr;
};

} // namespace tovo::editor::testing
