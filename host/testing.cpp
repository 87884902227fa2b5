/*
 * Drives a form's window directly: one function overrides the frame size the window reports, the
 * other sends it an expose event and drains the event queue before returning. Both need a live
 * form, and the second needs its native window to exist already.
 */
#include "testing.h"

#include "form.h"
#include "units.h"
#include "widgets/form_window.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QThread>
#include <QWindow>

#include <cmath>

namespace host::testing {

void setFrameExtent(Form& form, std::optional<float> extraWidth, std::optional<float> extraHeight)
{
    auto* window = static_cast<FormWindow*>(form.window());
    if (!extraWidth && !extraHeight) {
        window->setFrameOverride(std::nullopt);
        return;
    }
    // An extent left out counts as 0 pixels; a given one is rounded to the nearest pixel.
    auto px = [](std::optional<float> t) { return t ? int(std::lround(units::toPixels(*t))) : 0; };
    window->setFrameOverride(QSize(px(extraWidth), px(extraHeight)));
}

void raisePaint(Form& form)
{
    // Later than the doubled exposure of a first showing, which makes no
    // Paint of its own.
    QThread::msleep(60);
    QWindow* window = form.window()->windowHandle();
    QExposeEvent expose(QRegion(QRect(QPoint(0, 0), window->size())));
    QCoreApplication::sendEvent(window, &expose);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace host::testing
