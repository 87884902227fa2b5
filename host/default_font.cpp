#include "default_font.h"

namespace host {

QFont defaultFont()
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    // 9 points at the host's 96 logical dots per inch, fixed in pixels so
    // that text measures the same on every screen and platform.
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace host
