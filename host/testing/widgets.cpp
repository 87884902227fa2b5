// SPDX-License-Identifier: MIT
#include "widgets.h"

#include "host/internal/access.h"

namespace host::testing {

QWidget* window(const Form& form) { return internal::Access::window(form); }
QWidget* widget(const Control& control) { return internal::Access::widget(control); }
const QImage& persistentImage(PictureBox& picture) { return internal::Access::persistentImage(picture); }

}  // namespace host::testing
