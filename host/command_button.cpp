// SPDX-License-Identifier: MIT
#include "command_button.h"

#include "internal/access.h"
#include "run_handler.h"
#include "widgets/push_button.h"

namespace host {

CommandButton::CommandButton(const ControlRow& row, const Container& container)
    : Control(std::string(row.name), new PushButton(internal::Access::innerWidget(container)), &container, row.left,
              row.top, row.width, row.height),
      button_(static_cast<QPushButton*>(widget()))
{
    setCaption(Text(row.caption));
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (click_)
            runHandler(click_);
    });
    place();
}

Text CommandButton::Caption() const { return button_->text().toStdU16String(); }

void CommandButton::setCaption(const Text& caption)
{
    button_->setText(QString::fromStdU16String(caption));
    button_->setAccessibleName(button_->text());
}

bool CommandButton::bindEvent(std::string_view event, const Handler& handler)
{
    if (event != "Click" || !std::holds_alternative<Action>(handler))
        return false;
    click_ = std::get<Action>(handler);
    return true;
}

}  // namespace host
