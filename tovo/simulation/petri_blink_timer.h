#pragma once

// The 300 ms tick that makes a window's enabled transitions blink. The
// window hands in how to tell whether a point is being dragged and how to
// draw a blink frame; the timer runs as long as this object lives.

#include "tovo/simulation/petri_simulation.h"

#include <QObject>

#include <functional>

class QTimer;

namespace tovo::simulation {

inline constexpr int kBlinkIntervalMs = 300;

class PetriBlinkTimer : public QObject {
    Q_OBJECT
public:
    using DraggingQuery = std::function<bool()>;
    using FrameDrawer = std::function<void(const BlinkFrame&)>;

    PetriBlinkTimer(PetriSimulation& simulation, DraggingQuery dragging, FrameDrawer draw,
                    QObject* parent = nullptr);

    /// One tick, as the timer runs it.
    void Tick();
    [[nodiscard]] QTimer* timer() const { return timer_; }

private:
    PetriSimulation& simulation_;
    DraggingQuery dragging_;
    FrameDrawer draw_;
    QTimer* timer_;
};

} // namespace tovo::simulation
