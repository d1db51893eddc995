#include "app/Startup.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "reading/TRmainF.h"
#include "services/LanguageTable.h"
#include "services/SettingsStore.h"

void CreateFirstStartSettings(AppContext& ctx)
{
    ctx.settings.createWithDefaults({
        {QStringLiteral("Language"), QStringLiteral("it")},
        {QStringLiteral("TrLastS"), QStringLiteral("43;53;0;30;n")},
        {QStringLiteral("IntoLastS"), QStringLiteral("24;36;69;0;False;0")},
        {QStringLiteral("LastDir"), ctx.programPath(QStringLiteral("Melodie/Demo/"))},
    });
}

std::unique_ptr<TRmainF> Main(AppContext& ctx, SingleInstance& instance)
{
    if (!instance.acquire()) {
        ctx.dialogs.message(QStringLiteral("The program is already running !!!"));
        return nullptr;
    }
    if (!ctx.settings.exists())
        CreateFirstStartSettings(ctx);

    ChooseLanguage(ctx, ctx.settings.ReadRegString(QStringLiteral("Language")));
    ctx.state.folders.SoundFolder = ctx.programPath(QStringLiteral("note/"));

    auto mainWindow = std::make_unique<TRmainF>(ctx);
    mainWindow->show();
    // A fresh program takes the keyboard; its first activation opens the sound and plays the
    // start-up phrase, also where no window manager hands out the focus.
    mainWindow->activateWindow();
    return mainWindow;
}
