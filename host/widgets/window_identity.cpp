// SPDX-License-Identifier: MIT
#include "window_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

#include <xcb/xcb.h>

namespace host {

void setProgramIcon()
{
    const QString id = QGuiApplication::desktopFileName();
    if (id.isEmpty())
        return;
    QGuiApplication::setWindowIcon(QIcon::fromTheme(id, QIcon(QStringLiteral(":/icons/%1.png").arg(id))));
}

void nameWindowClass(QWidget* window)
{
    const QByteArray id = QGuiApplication::desktopFileName().toUtf8();
    // Other platforms (offscreen among them) may answer as X applications
    // without a connection of their own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (id.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    // Instance and class, each ending in a NUL.
    const QByteArray value = id + '\0' + id + '\0';
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, uint32_t(value.size()), value.constData());
    xcb_flush(x11->connection());
}

}  // namespace host
