#include "composer/frmComposer.h"

// Bookmarks are not wired yet: the whole-melody bookmark is not rebuilt.

void frmComposer::ResetWholeBookmark()
{
}
