// SPDX-License-Identifier: MIT
#include "host/services.h"

#include "internal/hooks.h"
#include "program_title.h"
#include "widgets/form_window.h"
#include "widgets/window_identity.h"

#include "code_page/code_page.h"

#include <QApplication>
#include <QMessageBox>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

std::u16string& title()
{
    static std::u16string value;
    return value;
}

QMessageBox::Icon iconOf(int16_t style)
{
    switch (style & 0x70) {
    case style::critical:
        return QMessageBox::Critical;
    case style::question:
        return QMessageBox::Question;
    case style::exclamation:
        return QMessageBox::Warning;
    case style::information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The form window a message box belongs to: the active one, else the first
// shown. None before the form is first shown.
QWidget* owningForm()
{
    if (dynamic_cast<FormWindow*>(QApplication::activeWindow()))
        return QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<FormWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

}  // namespace

void setProgramTitle(std::u16string value) { title() = std::move(value); }
const std::u16string& programTitle() { return title(); }

std::u16string programDirectory()
{
    // The executable's name as the system holds it: bytes that need not be
    // text. Once the file is removed the link reads "<name> (deleted)",
    // which leaves its folder as it was.
    std::string file(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", file.data(), file.size());
    if (length <= 0 || static_cast<size_t>(length) >= file.size())
        return QCoreApplication::applicationDirPath().toStdU16String();
    file.resize(static_cast<size_t>(length));
    const size_t slash = file.rfind('/');
    return code_page::toUnicode(slash == 0 ? std::string("/") : file.substr(0, slash));
}

bool isOrdinaryFile(const std::u16string& path)
{
    struct stat info = {};
    const std::string name = code_page::fromUnicode(path);
    return !name.empty() && name.find('\0') == std::string::npos && ::stat(name.c_str(), &info) == 0 &&
        S_ISREG(info.st_mode);
}

int16_t messageBox(const std::u16string& text, int16_t style)
{
    if (const auto& hook = internal::hooks().messageBox)
        return hook(text, style, programTitle());
    QMessageBox box(iconOf(style), QString::fromStdU16String(programTitle()), QString::fromStdU16String(text),
                    QMessageBox::Ok, owningForm());
    box.setEscapeButton(QMessageBox::Ok);
    // The box's own window, made now so that it carries the program's
    // window class from its first mapping, as the form's window does.
    box.winId();
    nameWindowClass(&box);
    box.exec();
    return 1;
}

void beep()
{
    if (const auto& hook = internal::hooks().beep) {
        hook();
        return;
    }
    QApplication::beep();
}

}  // namespace host
