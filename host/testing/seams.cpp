// SPDX-License-Identifier: MIT
#include "seams.h"

#include "host/form.h"
#include "host/internal/access.h"
#include "host/internal/hooks.h"
#include "host/units.h"
#include "host/widgets/form_window.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QThread>
#include <QWindow>

#include <cmath>

namespace host::testing {

void setUnhandledErrorHook(std::function<void(const RuntimeError&)> hook)
{
    // An empty function brings back the message box and exit, because the reporting code tests the
    // hook before calling it.
    internal::hooks().unhandledError = std::move(hook);
}

void setBeepHook(std::function<void()> hook) { internal::hooks().beep = std::move(hook); }

void setMessageBoxHook(MessageBoxHook hook) { internal::hooks().messageBox = std::move(hook); }

void setFrameExtent(Form& form, std::optional<float> extraWidth, std::optional<float> extraHeight)
{
    // Unchecked cast: the form's window must really be a FormWindow.
    auto* window = static_cast<FormWindow*>(internal::Access::window(form));
    // Only when both are absent is the override removed; with one given, the other counts as 0.
    if (!extraWidth && !extraHeight) {
        window->setFrameOverride(std::nullopt);
        return;
    }
    auto px = [](std::optional<float> t) { return t ? int(std::lround(units::toPixels(*t))) : 0; };
    window->setFrameOverride(QSize(px(extraWidth), px(extraHeight)));
}

void raisePaint(Form& form)
{
    // Later than the doubled exposure of a first showing, which makes no
    // Paint of its own.
    QThread::msleep(60);
    // windowHandle() is null until the native window exists, and the next line dereferences it, so
    // the form must have been shown.
    QWindow* window = internal::Access::window(form)->windowHandle();
    QExposeEvent expose(QRegion(QRect(QPoint(0, 0), window->size())));
    // Delivered at once, while repaints it posts wait in the queue; the two calls below run them
    // before returning.
    QCoreApplication::sendEvent(window, &expose);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace host::testing
