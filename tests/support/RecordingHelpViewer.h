#pragma once

#include "platform/HelpViewer.h"

#include <vector>

// Records each request for help instead of opening a window.
class RecordingHelpViewer : public HelpViewer {
public:
    struct Request {
        QString file;
        int context;
        bool operator==(const Request&) const = default;
    };

    void open(const QString& file, int context) override { requests.push_back({file, context}); }

    std::vector<Request> requests;
};
