#include "reading/TRmainF.h"

#include "app/AppContext.h"

TRmainF::TRmainF(AppContext& context)
    : ctx(context)
{
    setObjectName(QStringLiteral("TRmainF"));
    setWindowTitle(QStringLiteral("Lettura delle note"));
    resize(800, 600);
}
