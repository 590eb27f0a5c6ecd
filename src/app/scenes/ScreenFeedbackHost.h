#pragma once
// The screens' side of the managers' feedback: toasts go to the toast
// queue, the waiting indicator and sounds to their views, windows open by
// their registered names. The game binds it when it starts.
#include "app/models/ScreenFeedback.h"
#include "platform/core/Record.h"

namespace varo {

ScreenFeedback& screenFeedbackHost();

// The toast-queue call that one toast of a manager stands for.
struct PopCall {
    int infoType = 0;
    plat::Record itemID;
    plat::Record num;
};
PopCall popCallOf(const PopInfo& info);

}  // namespace varo
