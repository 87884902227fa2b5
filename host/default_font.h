// SPDX-License-Identifier: MIT
#pragma once
// The host's default font: a Japanese UI face at 9 points, named explicitly
// so that the same face draws Latin and Japanese text whatever the locale.

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

namespace host {

// Made once, on first use, after the application exists.
const QFont& defaultFont();
const QFontMetricsF& defaultFontMetrics();

}  // namespace host
