#include "reading/NoteReadingRules.h"

#include "notation/StaffPositions.h"

#include <algorithm>
#include <array>
#include <cmath>

int AnswerForKey(int virtualKey)
{
    constexpr std::array<int, 7> Keys{68, 97, 70, 98, 71, 99, 72};
    for (int answer = 1; answer <= 7; ++answer)
        if (Keys[answer - 1] == virtualKey)
            return answer;
    return 0;
}

QString TimeTakenText(double elapsedSeconds)
{
    const long long whole = std::max(0LL, (long long)std::floor(elapsedSeconds));
    return QStringLiteral("%1:%2 mm:ss").arg(whole / 60 % 60).arg(whole % 60);
}

int DrawStaffPosition(int low, int high, const std::function<float()>& nextRandom)
{
    bool anyNote = false;
    for (int position = low; position <= high && !anyNote; ++position)
        anyNote = FindStaffNote(position) != nullptr;
    if (!anyNote)
        return 0;
    // Rounding in single precision can land one past the top of the range; such a value is
    // drawn again, like one of the gap 32..39.
    for (;;) {
        const float value = float(high - low + 1) * nextRandom() + float(low);
        const int position = int(std::floor(value));
        if (position <= high && FindStaffNote(position))
            return position;
    }
}
