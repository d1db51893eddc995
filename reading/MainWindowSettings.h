#pragma once

#include <QString>

#include <optional>

// The main window's exercise settings as they are kept between runs of the program:
// "lower;upper;instrument;speed;mode", for example "43;53;16;30;n".
struct MainWindowSettings {
    // The range: the item of the preset list, or NoPreset for a range shown on the ruler.
    static constexpr int NoPreset = -1;
    int presetItem = 0;
    int lowerEnd = 43;
    int upperEnd = 53;
    // Left empty when the stored text is too short to hold them: the current values stay.
    std::optional<int> instrument;
    std::optional<int> speed;
    bool automatic = false;
};

// Reads the stored text; each damaged or missing field alone takes its default.
MainWindowSettings ParseMainWindowSettings(const QString& text);

// The text to store. A range that is not a proper pair (one ruler click, say) is stored as
// the first preset, an instrument outside the General MIDI programs as the organ.
QString FormatMainWindowSettings(int lowerEnd, int upperEnd, int instrument, int speed,
    const QString& exerciseMode);
