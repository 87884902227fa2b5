// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a window of the calendar's
// size with a line of text.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("2004年9月"));
    label.resize(233, 176);
    label.show();
    return app.exec();
}
