#pragma once

class QString;
class QWidget;

// An exercise's enable bar (chord types, tonalities): green while its answer may be asked,
// red while it is left out, with the tip that says which.
void ShowEnableBar(QWidget* bar, bool enabled, const QString& tip);
