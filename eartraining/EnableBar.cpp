/*
 * Paints an enable bar green or red by its state and gives it the tooltip passed in.
 */
#include "eartraining/EnableBar.h"

#include "eartraining/IntoControls.h"
#include "ui/BackColour.h"

#include <QWidget>

void ShowEnableBar(QWidget* bar, bool enabled, const QString& tip)
{
    SetBackColour(bar, enabled ? into_colours::Enabled : into_colours::Excluded);
    bar->setToolTip(tip);
}
