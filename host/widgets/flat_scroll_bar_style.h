// SPDX-License-Identifier: MIT
#pragma once
// A flat drawing for scroll bars, in the colours of the application's
// style: a light groove, a raised thumb and arrow buttons outlined in the
// style's frame colour, all solid fills. The bars keep the style's sizes and
// places of their parts; only the drawing is simpler, so that a repaint costs
// a few rectangles instead of a gradient each.

#include <QProxyStyle>

class QStyleOptionSlider;

namespace host {

class FlatScrollBarStyle : public QProxyStyle {
public:
    // The one instance, owned by the application.
    static FlatScrollBarStyle* instance();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    // The drawing covers every pixel of a bar: what lies beneath one (a
    // canvas scrolled under the bars) is not painted when the bar changes.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

private:
    FlatScrollBarStyle() = default;
    void drawBar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const;
};

}  // namespace host
