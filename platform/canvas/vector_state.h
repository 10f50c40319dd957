#pragma once

namespace platform {

// Qt's raster routines return with the upper halves of the wide vector
// registers still in use. On processors with wide vectors, the scalar
// floating-point code that follows (formula evaluation, coordinate mapping)
// then runs many times slower until those halves are cleared. Clearing them
// changes no value; on processors without wide vectors it does nothing.
void ClearUpperVectorState();

// Clears the upper vector state when it leaves its scope, whichever way the
// drawing call returns.
class UpperVectorStateReset {
public:
    UpperVectorStateReset() = default;
    UpperVectorStateReset(const UpperVectorStateReset&) = delete;
    UpperVectorStateReset& operator=(const UpperVectorStateReset&) = delete;
    ~UpperVectorStateReset() { ClearUpperVectorState(); }
};

} // namespace platform
