#include "services.h"

#include "program_title.h"
#include "testing.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <sys/stat.h>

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

}  // namespace

void setProgramTitle(std::u16string value) { title() = std::move(value); }
const std::u16string& programTitle() { return title(); }

std::u16string programDirectory()
{
    // applicationDirPath has no trailing separator, except for the root.
    return QCoreApplication::applicationDirPath().toStdU16String();
}

bool isOrdinaryFile(const std::u16string& path)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(QString::fromStdU16String(path));
    return !name.isEmpty() && ::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

int16_t messageBox(const std::u16string& text, int16_t style)
{
    if (messageBoxHook())
        return messageBoxHook()(text, style, programTitle());
    QMessageBox box(iconOf(style), QString::fromStdU16String(programTitle()), QString::fromStdU16String(text),
                    QMessageBox::Ok);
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
