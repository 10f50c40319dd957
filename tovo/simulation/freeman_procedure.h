#pragma once

// "Freeman (BBS)" as a document window runs it: the refusals, the options
// dialog, the scaling with its marks, the iteration-limit warning and the
// text of a new Result Window.

#include "tovo/network/net_record.h"

#include <functional>

namespace tovo::editor {
class UserDialogs;
}

namespace tovo::simulation {

class TFormOptFreeman;
class TResultForm;

enum class FreemanProcedureEnd { Refused, Cancelled, Done };

/// `procedureRunning` is true while an algorithm holds the window;
/// `newResultWindow` opens the Result Window for the network. The options
/// dialog keeps its values between runs.
FreemanProcedureEnd RunFreemanProcedure(network::NetRecord& net, bool procedureRunning,
                                        TFormOptFreeman& optionsDialog,
                                        editor::UserDialogs& dialogs,
                                        const std::function<TResultForm&()>& newResultWindow);

} // namespace tovo::simulation
