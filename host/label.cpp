// SPDX-License-Identifier: MIT
#include "label.h"

#include "internal/access.h"
#include "runtime_error.h"
#include "widgets/caption_label.h"

namespace host {

// The base is initialised first and takes the new widget; label_ then reads the same pointer back
// through widget().
Label::Label(const ControlRow& row, const Container& container)
    : Control(std::string(row.name), new CaptionLabel(internal::Access::innerWidget(container)), &container, row.left,
              row.top, row.width, row.height),
      label_(static_cast<CaptionLabel*>(widget()))
{
    setCaption(Text(row.caption));
    setAlignment(0);
    place();
}

Text Label::Caption() const { return label_->caption().toStdU16String(); }

void Label::setCaption(const Text& caption)
{
    label_->setCaption(QString::fromStdU16String(caption));
    // Keeps the name a screen reader tells in step with the caption.
    label_->setAccessibleName(label_->caption());
}

void Label::setAlignment(Int16 alignment)
{
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    // Checked before the value indexes the table above, whose order follows 0, 1, 2. A refused
    // value leaves the old alignment in place.
    if (alignment < 0 || alignment > 2)
        throw errors::invalidCall();
    alignment_ = alignment;
    label_->setCaptionAlignment(horizontal[alignment.value()]);
}

}  // namespace host
