#pragma once

#include <QString>

// Shows the program's help: an HTML file whose topics are anchored by their help context.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    virtual void open(const QString& file, int context) = 0;
};
