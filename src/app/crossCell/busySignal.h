// Tells the device's activity indicator whether the network is being waited for.
#pragma once

#include "app/crossCell/alertManager.h"
#include "app/mainBase.h"

namespace app::crossCell {

inline void signalBusy(bool busy)
{
    if (mainBase::myAlert)
        mainBase::myAlert->showProgress(busy);
}

}  // namespace app::crossCell
