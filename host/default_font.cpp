// SPDX-License-Identifier: MIT
#include "default_font.h"

namespace host {

const QFont& defaultFont()
{
    static const QFont font = [] {
        QFont f;
        f.setFamilies(QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
        // 9 points at the host's 96 logical dots per inch, fixed in pixels so
        // that text measures the same on every screen and platform.
        f.setPixelSize(12);
        f.setStyleHint(QFont::SansSerif);
        return f;
    }();
    return font;
}

const QFontMetricsF& defaultFontMetrics()
{
    static const QFontMetricsF metrics(defaultFont());
    return metrics;
}

}  // namespace host
