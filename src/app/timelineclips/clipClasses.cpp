#include "app/timelineclips/clipClasses.h"

#include "app/progress.h"
#include "app/timelineclips/debuggerDialog_5.h"
#include "app/timelineclips/languagePanel.h"
#include "app/timelineclips/settingsmc_10.h"
#include "app/timelineclips/sparkle_lib_games_21.h"
#include "stage/Stage.h"

namespace app::timelineclips {

namespace {

template <typename Clip>
void registerClass(const std::string& name)
{
    stage::current().registerClipClass(name, [] { return std::make_shared<Clip>(); });
}

}  // namespace

void registerClipClasses()
{
    registerClass<cancel_15>("cancel_15");
    registerClass<checking_14>("checking_14");
    registerClass<debuggerDialog_5>("debuggerDialog_5");
    registerClass<progress>("progress");
    registerClass<settingsmc_10>("settingsmc_10");
    registerClass<sparkle_lib_games_21>("sparkle_lib_games_21");
}

}  // namespace app::timelineclips
