#pragma once
// The host's default font: a Japanese UI face at 9 points, named explicitly
// so that the same face draws Latin and Japanese text whatever the locale.

#include <QFont>
#include <QStringList>

namespace host {

QFont defaultFont();

}  // namespace host
