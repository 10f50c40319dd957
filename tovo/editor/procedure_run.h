#pragma once

// Holds a document window for a long procedure and gives the procedure its
// progress callback. While the hold lasts, the window refuses edits and the
// Result Window shows "Stop".
//
//     ProcedureRun run(editor, resultForm);
//     const auto result = SomeSearch(net, run.KeepGoing());
//
// The procedure calls the callback at least every 100 steps; it answers
// false once "Stop" was pressed, and the procedure then returns early.

#include <functional>

namespace tovo::simulation {
class TResultForm;
}

namespace tovo::editor {

class NetworkEditor;

class ProcedureRun {
public:
    ProcedureRun(NetworkEditor& editor, simulation::TResultForm& result);
    ~ProcedureRun();
    ProcedureRun(const ProcedureRun&) = delete;
    ProcedureRun& operator=(const ProcedureRun&) = delete;

    /// Processes pending window events; false once "Stop" was pressed.
    bool operator()(long long steps);
    [[nodiscard]] std::function<bool(long long)> KeepGoing() {
        return [this](long long steps) { return (*this)(steps); };
    }

private:
    NetworkEditor& editor_;
    simulation::TResultForm& result_;
};

} // namespace tovo::editor
