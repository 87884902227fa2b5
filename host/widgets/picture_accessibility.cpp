// SPDX-License-Identifier: MIT
#include "picture_accessibility.h"

#include "picture_widgets.h"
#include "shape_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace host {

namespace {

// The widgets lack meta-objects of their own, so children are told apart by
// their C++ class.
PictureCanvas* canvasOf(const QWidget* frame)
{
    // A null frame is accepted, because items pass a QPointer that may have been cleared.
    if (frame)
        for (QObject* child : frame->children())
            if (auto* canvas = dynamic_cast<PictureCanvas*>(child))
                return canvas;
    return nullptr;
}

// Whether a visible Shape on the canvas surrounds the middle of `box`.
bool framed(const PictureCanvas& canvas, const QRectF& box)
{
    // Text boxes are relative to the picture's origin and shapes to the canvas widget, so the
    // origin is added before comparing. With origin (-20, 0), a text centred at (50, 10) is looked
    // for at (30, 10).
    for (const QObject* child : canvas.children())
        if (auto* shape = dynamic_cast<const ShapeWidget*>(child);
            shape && !shape->isHidden() && QRectF(shape->geometry()).contains(box.center() + canvas.origin()))
            return true;
    return false;
}

// One printed text, as a child of its picture.
class PrintedTextItem : public QAccessibleInterface {
public:
    PrintedTextItem(QWidget* frame, PictureCanvas::PrintedText text) : frame_(frame), text_(std::move(text)) {}

    // The pointer clears itself when the frame is destroyed, so an item still held by a client
    // reports itself invalid.
    bool isValid() const override { return !frame_.isNull(); }
    // No QObject stands behind a printed text, which is why items() registers the interface by
    // hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame_ ? frame_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(frame_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_.text : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.selectable = true;
        const PictureCanvas* canvas = canvasOf(frame_);
        // Worked out at each query, so a Shape that moves changes the selection without the items
        // being rebuilt.
        state.selected = canvas && framed(*canvas, text_.box);
        state.invisible = !frame_ || !frame_->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const PictureCanvas* canvas = canvasOf(frame_);
        if (!canvas)
            return {};
        // Adding the current origin at each query lets the picture scroll without new items.
        return QRect(canvas->mapToGlobal(text_.box.topLeft().toPoint() + canvas->origin()), text_.box.size().toSize());
    }

private:
    QPointer<QWidget> frame_;
    PictureCanvas::PrintedText text_;
};

// A picture frame: a list of the texts printed into it.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::List) {}
    // The items have no object whose end would remove them from Qt's registry, so the picture
    // removes them.
    ~PictureAccessible() override { forgetItems(); }

    int childCount() const override { return int(items().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto& all = items();
        // An index out of range gives null.
        return index >= 0 && size_t(index) < all.size() ? QAccessible::accessibleInterface(all[size_t(index)])
                                                        : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto& all = items();
        // Compared by id, as that is what the list holds; the cast only satisfies uniqueId's
        // non-const parameter.
        const auto it = std::find(all.begin(), all.end(), QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
        return it == all.end() ? -1 : int(it - all.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Where boxes overlap, the first in reading order answers.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* item = child(i); item->rect().contains(x, y))
                return item;
        return nullptr;
    }

private:
    void forgetItems() const
    {
        // This deletes the items themselves, so child pointers obtained earlier must not be used
        // afterwards.
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

    // The children, made anew whenever the record of texts changed.
    const std::vector<QAccessible::Id>& items() const
    {
        const PictureCanvas* canvas = canvasOf(widget());
        // Without a canvas the last list built is returned as it stands. The version check keeps
        // the ids stable between queries while the texts are unchanged.
        if (!canvas || canvas->textsVersion() == builtVersion_)
            return ids_;
        forgetItems();
        builtVersion_ = canvas->textsVersion();
        std::vector<PictureCanvas::PrintedText> texts = canvas->printedTexts();
        // Texts on one line share their top pixel.
        std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
            // Rounding joins tops that differ by a fraction: 9.8 and 10.2 both become 10, so the
            // left edge decides, while 11.0 is a later line. Comparing rounded values also keeps
            // the order consistent for the sort, which a tolerance between pairs would not.
            const long ya = std::lround(a.box.top()), yb = std::lround(b.box.top());
            return ya != yb ? ya < yb : a.box.left() < b.box.left();
        });
        for (auto& text : texts)
            ids_.push_back(QAccessible::registerAccessibleInterface(new PrintedTextItem(widget(), std::move(text))));
        return ids_;
    }

    // Mutable because Qt's queries are const and the children are built on demand.
    mutable std::vector<QAccessible::Id> ids_;
    mutable unsigned builtVersion_ = 0;
};

}  // namespace

QAccessibleInterface* describePicture(PictureFrame* frame) { return new PictureAccessible(frame); }

void printedTextsChanged(QWidget* frame)
{
    // The property marks a notice already queued, so three texts printed in one event send one
    // reorder. Nothing is queued while accessibility is inactive.
    if (!QAccessible::isActive() || frame->property("mado.textsPending").toBool())
        return;
    frame->setProperty("mado.textsPending", true);
    // The frame is the timer's context, so the call is dropped if the frame is destroyed first.
    QTimer::singleShot(0, frame, [frame] {
        // Cleared before the event goes out, so that a text changed while it is handled queues a
        // new notice.
        frame->setProperty("mado.textsPending", false);
        QAccessibleEvent reorder(frame, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    });
}

}  // namespace host
