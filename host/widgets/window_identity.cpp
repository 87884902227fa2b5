// SPDX-License-Identifier: MIT
#include "window_identity.h"

#include "host/first_paint.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <map>
#include <utility>

#include <xcb/xcb.h>

namespace host {

namespace {

// The largest icon handed to the window system, the size of the built-in
// one. Window managers and task switchers draw the X icon at this size or
// smaller; the theme's 256 one would add some 0.7 MiB to the program's
// peak memory for nothing drawn.
constexpr int largestSide = 128;

QImage readPng(const QString& path)
{
    // With the format named and guessing off, the reader goes straight to
    // the built-in PNG decoder instead of loading every image-format plugin
    // to ask whether it reads PNG.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The side of a hicolor size folder ("48x48"), or 0 for any other folder
// (scalable, symbolic, scaled ones such as "48x48@2").
int sideOf(const QString& folder)
{
    const auto parts = folder.split(u'x');
    bool ok = false;
    const int side = parts.size() == 2 && parts[0] == parts[1] ? parts[0].toInt(&ok) : 0;
    return ok && side > 0 ? side : 0;
}

// The hicolor theme's PNG files for the id, by size up to largestSide: the
// first of each size along the data folders (XDG_DATA_HOME before
// XDG_DATA_DIRS), as the theme lookup takes them.
std::map<int, QString> themePngs(const QString& id)
{
    std::map<int, QString> files;
    const QString name = QStringLiteral("/apps/%1.png").arg(id);
    for (const QString& theme : QStandardPaths::locateAll(
             QStandardPaths::GenericDataLocation, QStringLiteral("icons/hicolor"), QStandardPaths::LocateDirectory)) {
        // No name filter: a wildcard would bring in the regular-expression
        // engine, which costs more memory than reading every folder's name.
        for (const QString& folder : QDir(theme).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const int side = sideOf(folder);
            const QString file = theme + u'/' + folder + name;
            if (side > 0 && side <= largestSide && !files.count(side) && QFileInfo(file).isFile())
                files.emplace(side, file);
        }
    }
    return files;
}

QIcon programIcon(const QString& id)
{
    QIcon icon;
    // Each image becomes its pixmap in place, with no copy beside it.
    for (const auto& [side, file] : themePngs(id))
        if (QImage image = readPng(file); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
    if (icon.isNull())
        icon.addPixmap(QPixmap::fromImage(readPng(QStringLiteral(":/icons/%1.png").arg(id))));
    return icon;
}

void setProgramIcon()
{
    const QString id = QGuiApplication::desktopFileName();
    if (id.isEmpty())
        return;
    QGuiApplication::setWindowIcon(programIcon(id));
}

// Sets the icon once: after the first paint, or when a dialog is about to
// show before that (its Show comes before its window is mapped).
class IconWaiter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched))
            setIcon();
        return false;
    }

    void setIcon()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (!std::exchange(set_, true))
            setProgramIcon();
    }

private:
    bool set_ = false;
};

}  // namespace

void setProgramIconAfterFirstPaint()
{
    QCoreApplication* app = QCoreApplication::instance();
    QPointer waiter = new IconWaiter(app);
    app->installEventFilter(waiter);
    afterFirstPaint([waiter] {
        if (waiter)
            waiter->setIcon();
    });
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
