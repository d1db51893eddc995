#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>

// Records every box the program shows and answers from queues, so a test never blocks.
// Without a queued answer a question gets No and an input box gets "" (Cancel).
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum Kind { Message, Question, Input } kind;
        QString text;
        QString title;
        QString proposed; // an input box's default answer
    };

    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString input(const QString& prompt, const QString& title = {},
        const QString& proposed = {}) override;

    void answerYesNo(bool yes) { yesNoAnswers.push_back(yes); }
    void answerInput(const QString& text) { inputAnswers.push_back(text); }

    QStringList messages() const;
    const std::deque<Shown>& shown() const { return boxes; }
    void clear() { boxes.clear(); }

private:
    std::deque<Shown> boxes;
    std::deque<bool> yesNoAnswers;
    std::deque<QString> inputAnswers;
};
