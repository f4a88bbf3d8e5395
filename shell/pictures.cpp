#include "shell/pictures.h"

#include <QtGlobal>

static void loadShellPictures() { Q_INIT_RESOURCE(pictures); }

namespace shellPictures {
void load()
{
    static const bool loaded = (loadShellPictures(), true);
    Q_UNUSED(loaded);
}
} // namespace shellPictures
