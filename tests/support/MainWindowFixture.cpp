/*
 * Helper steps for the main-window tests. They rebuild the window from rewritten settings, read
 * which notes are on show, find where a control was placed, pick a preset, and fetch channel-one
 * notes.
 */
#include "support/MainWindowFixture.h"

#include "notation/StaffPositions.h"
#include "ui/DesignCanvas.h"

#include <QComboBox>

void MainWindowFixture::reopenWith(const QString& lastSettings)
{
    // The old window is destroyed before the settings file is rewritten and the new window reads
    // it.
    window.reset();
    // A null value writes only the language, with no saved TrLastS entry.
    if (lastSettings.isNull())
        t.writeSettings({{QStringLiteral("Language"), QStringLiteral("it")}});
    else
        t.writeSettings({{QStringLiteral("TrLastS"), lastSettings}});
    window = std::make_unique<TRmainF>(t.ctx);
}

std::vector<int> MainWindowFixture::notesOnShow() const
{
    std::vector<int> shown;
    for (const StaffNote& note : StaffNotes()) {
        const QWidget* control = window->findChild<QWidget*>(QStringLiteral("n%1").arg(note.position));
        // A note counts as on show when its control's hidden flag equals the note's coverLabel.
        if (control->isHidden() == note.coverLabel)
            shown.push_back(note.position);
    }
    return shown;
}

QRectF MainWindowFixture::designRect(const QString& name) const
{
    const QWidget* widget = control(name);
    return DesignCanvas::of(widget)->designRect(widget);
}

void MainWindowFixture::choosePreset(int item)
{
    auto* list = control<QComboBox>(QStringLiteral("difficolt"));
    list->setCurrentIndex(item);
    // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's pick
    // would send it.
    emit list->activated(item);
}

std::vector<std::tuple<double, int, int>> MainWindowFixture::channelOneNotes() const
{
    return t.channelOneNotes();
}
