#pragma once

// A main frame with one network window at a time, for tests that run
// procedures and simulations from the menus and read their Result Windows.

#include "tovo/editor/mdi_child.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/tovo_form.h"
#include "tovo/simulation/result_form.h"
#include "tovo/testing/fake_dialogs.h"
#include "tovo/testing/networks.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace tovo::test_support {

/// Where point k of the test networks shows in a network window.
inline QPoint ScreenPoint(int k) {
    return {PointAt(k).x, PointAt(k).y};
}

class ProcedureWindowTest : public ::testing::Test {
protected:
    ProcedureWindowTest() {
        frame.resize(900, 700);
        frame.show();
    }
    ~ProcedureWindowTest() override {
        for (editor::TMDIChild* c : frame.Children()) c->Editor().SetNetwork(network::NetRecord{});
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
    void Click(int k) { QTest::mouseClick(child->Surface(), Qt::LeftButton, {}, ScreenPoint(k)); }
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

    /// Clicks "Stop" in the newest Result Window from inside the next run,
    /// once the run lets events through; `whileRunning` looks at that window
    /// first. `stopShown` then tells whether "Stop" was showing while the
    /// window held its procedure.
    void StopFromInsideTheRun(std::function<void(simulation::TResultForm&)> whileRunning = {}) {
        QTimer::singleShot(0, &frame, [this, whileRunning = std::move(whileRunning)] {
            const auto results = Results();
            if (results.isEmpty()) return;
            if (whileRunning) whileRunning(*results.back());
            auto* stop = results.back()->findChild<QPushButton*>("ExitBtn");
            stopShown = stop && stop->isVisible() && child->Editor().ProcedureRunning();
            if (stop) stop->click();
        });
    }

    FakeDialogs dialogs;
    editor::TTovoForm frame{&dialogs};
    editor::TMDIChild* child = nullptr;
    bool stopShown = false;
};

} // namespace tovo::test_support
