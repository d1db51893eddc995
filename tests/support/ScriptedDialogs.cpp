/*
 * Records each box in order, then answers questions and input boxes from the front of their
 * queues, falling back when a queue is empty.
 */
#include "support/ScriptedDialogs.h"

void ScriptedDialogs::message(const QString& text)
{
    boxes.push_back({Shown::Message, text, {}});
}

bool ScriptedDialogs::askYesNo(const QString& text)
{
    boxes.push_back({Shown::Question, text, {}});
    // An empty queue answers No.
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title, const QString& proposed)
{
    // The box is recorded before the answer is taken, so unanswered boxes still appear in
    // `shown()`.
    boxes.push_back({Shown::Input, prompt, title, proposed});
    if (inputAnswers.empty())
        return {};
    const QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

QStringList ScriptedDialogs::messages() const
{
    // Only plain message boxes are included; questions and inputs are left out.
    QStringList texts;
    for (const Shown& box : boxes)
        if (box.kind == Shown::Message)
            texts << box.text;
    return texts;
}
