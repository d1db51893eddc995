#include "services/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The application owns the translator under this name, so that the next choice finds it.
const QString TranslatorName = QStringLiteral("QtTranslations");

} // namespace

void UseQtTranslations(bool english)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // A translator takes itself out of the application when it goes.
    delete app->findChild<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(app);
    translator->setObjectName(TranslatorName);
    const QString file = english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_it");
    if (translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
