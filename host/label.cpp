// SPDX-License-Identifier: MIT
#include "host/label.h"

#include "host/runtime_error.h"
#include "internal/access.h"
#include "widgets/caption_label.h"

namespace host {

namespace {

// The unchecked cast holds because the constructor below hands Control a CaptionLabel as its
// widget.
CaptionLabel* labelOf(const Label& label) { return static_cast<CaptionLabel*>(internal::Access::widget(label)); }

}  // namespace

Label::Label(const ControlRow& row, const Container& container)
    : Control(row, {new CaptionLabel(internal::Access::innerWidget(container))}, container)
{
    setCaption(Text(row.caption));
    setAlignment(0);
    place();
}

Text Label::Caption() const { return labelOf(*this)->caption().toStdU16String(); }

void Label::setCaption(const Text& caption)
{
    CaptionLabel* label = labelOf(*this);
    label->setCaption(QString::fromStdU16String(caption));
    // Read back from the widget, so a screen reader's name is the same string Caption() returns.
    label->setAccessibleName(label->caption());
}

void Label::setAlignment(Int16 alignment)
{
    // Indexed by the alignment value: 0 left, 1 right, 2 centred.
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    // Checked before the store and the table lookup, so a rejected value such as 3 throws and
    // leaves the old alignment in place.
    if (alignment < 0 || alignment > 2)
        throw errors::invalidCall();
    alignment_ = alignment;
    labelOf(*this)->setCaptionAlignment(horizontal[alignment.value()]);
}

}  // namespace host
