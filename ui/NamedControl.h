#pragma once

#include <QString>

// The name of element `index` of a control array: "lblPuls(3)".
inline QString ElementName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

// Gives a new control the name by which the language table, the hover looks and the tests
// find it.
template <class Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromUtf8(name));
    return control;
}

template <class Control>
Control* named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// Names a new control as element `index` of the control array `name`.
template <class Control>
Control* named(Control* control, const char* name, int index)
{
    control->setObjectName(ElementName(name, index));
    return control;
}
