// SPDX-License-Identifier: MIT
#include "host/command_button.h"

#include "internal/access.h"
#include "run_handler.h"
#include "widgets/push_button.h"

namespace host {

namespace {

QPushButton* buttonOf(const CommandButton& button)
{
    // The constructor hands Control a PushButton as its widget, so the downcast needs no check.
    return static_cast<QPushButton*>(internal::Access::widget(button));
}

}  // namespace

CommandButton::CommandButton(const ControlRow& row, const Container& container)
    : Control(row, {new PushButton(internal::Access::innerWidget(container))}, container)
{
    setCaption(Text(row.caption));
    QPushButton* button = buttonOf(*this);
    // click_ is read at each click, not at connection time, so a handler bound later takes effect
    // and a button without one does nothing.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (click_)
            runHandler(click_);
    });
    // Control's constructor only stores the position; the widget gets its geometry here.
    place();
}

Text CommandButton::Caption() const { return buttonOf(*this)->text().toStdU16String(); }

void CommandButton::setCaption(const Text& caption)
{
    QPushButton* button = buttonOf(*this);
    button->setText(QString::fromStdU16String(caption));
    button->setAccessibleName(button->text());
}

bool CommandButton::bindEvent(std::string_view event, const Handler& handler)
{
    // Returning false tells the caller that nothing was bound. A second Click handler replaces the
    // first.
    if (event != "Click" || !std::holds_alternative<Action>(handler))
        return false;
    click_ = std::get<Action>(handler);
    return true;
}

}  // namespace host
