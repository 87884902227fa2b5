// SPDX-License-Identifier: MIT
#pragma once
// The widget of a label. To accessibility tools it is a QLabel named by its
// caption; it paints the caption itself, laid out once per change (or, while
// the label does not show, when it is first painted), and a change repaints
// only where the old and the new caption are drawn, so the controls its box
// overlaps are not repainted with it.

#include <QHash>
#include <QLabel>
#include <QStaticText>

#include <optional>

namespace host {

class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    // A horizontal alignment; the caption always starts at the top.
    void setCaptionAlignment(Qt::Alignment horizontal);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the caption's glyphs may paint, in the widget's coordinates.
    QRect inkRect();
    QPointF origin();
    // The caption laid out, laying it out if it is not yet.
    const QStaticText& laidOut();
    // `caption` laid out in the label's font; the last few captions are
    // kept, as a label often goes back to one it showed before.
    QStaticText layOut(const QString& caption);

    QString caption_;
    std::optional<QStaticText> laidOut_;
    QHash<QString, QStaticText> recent_;
    Qt::Alignment horizontal_ = Qt::AlignLeft;
};

}  // namespace host
