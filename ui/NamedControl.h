#pragma once

#include <QLatin1String>

// Gives a new control the name by which the language table, the hover looks and the tests
// find it.
template <class Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}
