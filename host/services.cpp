#include "services.h"

#include "program_title.h"
#include "testing.h"
#include "widgets/form_window.h"

#include "platform/loader/code_page.h"

#include <QApplication>
#include <QMessageBox>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace host {

namespace {

std::u16string& title()
{
    static std::u16string value;
    return value;
}

std::function<void()>& beepHook()
{
    static std::function<void()> hook;
    return hook;
}

testing::MessageBoxHook& messageBoxHook()
{
    static testing::MessageBoxHook hook;
    return hook;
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
    struct stat info {};
    const std::string name = code_page::fromUnicode(path);
    return !name.empty() && name.find('\0') == std::string::npos && ::stat(name.c_str(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

int16_t messageBox(const std::u16string& text, int16_t style)
{
    if (messageBoxHook())
        return messageBoxHook()(text, style, programTitle());
    QMessageBox box(iconOf(style), QString::fromStdU16String(programTitle()), QString::fromStdU16String(text),
                    QMessageBox::Ok, owningForm());
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return 1;
}

void beep()
{
    if (beepHook()) {
        beepHook()();
        return;
    }
    QApplication::beep();
}

namespace testing {
void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }
void setMessageBoxHook(MessageBoxHook hook) { messageBoxHook() = std::move(hook); }
}  // namespace testing

}  // namespace host
