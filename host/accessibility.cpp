// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "picture/picture_accessibility.h"
#include "picture/picture_widgets.h"
#include "widgets/form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace host {

namespace {

QAccessibleInterface* describe(const QString&, QObject* object)
{
    // The widgets lack meta-objects of their own: their C++ class tells them.
    if (auto* form = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* frame = dynamic_cast<PictureFrame*>(object))
        return describePicture(frame);
    return nullptr;
}

}  // namespace

void describeToScreenReaders()
{
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

}  // namespace host
