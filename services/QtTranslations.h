#pragma once

// Qt's own texts (the buttons of message and input boxes, the words of its standard dialogs)
// in the language of the table in use, from Qt's translations folder. The translations loaded
// before give way; without the file Qt's built-in English stays.
void UseQtTranslations(bool english);
