#include "reading/NoteReadingRules.h"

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
