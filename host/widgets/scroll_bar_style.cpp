// SPDX-License-Identifier: MIT
#include "scroll_bar_style.h"

#include "styled_scroll_bar.h"

#include <QApplication>
#include <QStyleOptionSlider>

namespace host {

namespace {

// Asked anew at every call: the application may change its style.
QStyle& application() { return *QApplication::style(); }

}  // namespace

// The instance is made on the first call and shared by every bar. That call must come once the
// QApplication exists, because qApp is read just then to become the owner. This style must not
// itself be set as the application's style: application() would then return this object and each
// forwarded call would call itself without end.
ScrollBarStyle* ScrollBarStyle::instance()
{
    static ScrollBarStyle* style = [] {
        auto* s = new ScrollBarStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

// QScrollBar's paint arrives here through the bar's own style, and goes back to the bar, which
// holds the pictures and the region being painted. The bar is handed the application's style, not
// this one, since drawing a picture through this one would lead back here.
void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    // Both casts give null for a null argument or another type, so a plain QScrollBar, or a call
    // without a widget, takes the forwarding branch below.
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // StyledScrollBar declares no Q_OBJECT, so qobject_cast can't tell it from a plain QScrollBar.
    const auto* styled = dynamic_cast<const StyledScrollBar*>(widget);
    if (control == CC_ScrollBar && bar && styled)
        styled->paintFromPictures(application(), *bar, painter);
    else
        application().drawComplexControl(control, option, painter, widget);
}

// Setting a style on a widget polishes it with that style. Forwarding lets the application's style
// prepare the bar as it would its own, for example by turning on hover events, as Fusion does.
void ScrollBarStyle::polish(QWidget* widget) { application().polish(widget); }
void ScrollBarStyle::unpolish(QWidget* widget) { application().unpolish(widget); }
void ScrollBarStyle::polish(QPalette& palette) { application().polish(palette); }
QPalette ScrollBarStyle::standardPalette() const { return application().standardPalette(); }

// QStyle has a working version of this method and of the next three, so without these overrides
// the base class would answer silently in place of the application's style.
QRect ScrollBarStyle::itemTextRect(const QFontMetrics& metrics, const QRect& rect, int flags, bool enabled,
                                   const QString& text) const
{
    return application().itemTextRect(metrics, rect, flags, enabled, text);
}

QRect ScrollBarStyle::itemPixmapRect(const QRect& rect, int flags, const QPixmap& pixmap) const
{
    return application().itemPixmapRect(rect, flags, pixmap);
}

void ScrollBarStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                  bool enabled, const QString& text, QPalette::ColorRole role) const
{
    application().drawItemText(painter, rect, flags, palette, enabled, text, role);
}

void ScrollBarStyle::drawItemPixmap(QPainter* painter, const QRect& rect, int alignment, const QPixmap& pixmap) const
{
    application().drawItemPixmap(painter, rect, alignment, pixmap);
}

void ScrollBarStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    application().drawPrimitive(element, option, painter, widget);
}

void ScrollBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    application().drawControl(element, option, painter, widget);
}

QRect ScrollBarStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    return application().subElementRect(element, option, widget);
}

// Hit testing and the part rectangles below must come from the style that draws the pictures, or a
// press would land on a different part from the one seen under the pointer.
QStyle::SubControl ScrollBarStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                         const QPoint& point, const QWidget* widget) const
{
    return application().hitTestComplexControl(control, option, point, widget);
}

QRect ScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                     const QWidget* widget) const
{
    return application().subControlRect(control, option, part, widget);
}

int ScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    return application().pixelMetric(metric, option, widget);
}

QSize ScrollBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const
{
    return application().sizeFromContents(type, option, size, widget);
}

// Some hints answer through `returned` as well as the result, so it is passed on for the
// application's style to fill.
int ScrollBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returned) const
{
    return application().styleHint(hint, option, widget, returned);
}

QPixmap ScrollBarStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const
{
    return application().standardPixmap(pixmap, option, widget);
}

QIcon ScrollBarStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    return application().standardIcon(icon, option, widget);
}

QPixmap ScrollBarStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    return application().generatedIconPixmap(mode, pixmap, option);
}

int ScrollBarStyle::layoutSpacing(QSizePolicy::ControlType first, QSizePolicy::ControlType second,
                                  Qt::Orientation orientation, const QStyleOption* option, const QWidget* widget) const
{
    return application().layoutSpacing(first, second, orientation, option, widget);
}

}  // namespace host
