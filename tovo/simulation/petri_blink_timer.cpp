/*
 * Drives PetriSimulation::Tick from a QTimer started in the constructor with a kBlinkIntervalMs
 * interval. On each timeout it asks the dragging query and hands any returned frame to the drawer.
 * The timer is this object's child, so it goes with it.
 */
#include "tovo/simulation/petri_blink_timer.h"

#include <QTimer>

namespace tovo::simulation {

PetriBlinkTimer::PetriBlinkTimer(PetriSimulation& simulation, DraggingQuery dragging,
                                 FrameDrawer draw, QObject* parent)
    : QObject(parent), simulation_(simulation), dragging_(std::move(dragging)),
      draw_(std::move(draw)), timer_(new QTimer(this)) {
    timer_->setInterval(kBlinkIntervalMs);
    connect(timer_, &QTimer::timeout, this, &PetriBlinkTimer::Tick);
    timer_->start();
}

void PetriBlinkTimer::Tick() {
    const bool dragging = dragging_ && dragging_();
    if (const auto frame = simulation_.Tick(dragging); frame && draw_) draw_(*frame);
}

} // namespace tovo::simulation
