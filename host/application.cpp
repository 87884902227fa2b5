// SPDX-License-Identifier: MIT
#include "host/application.h"

#include "accessibility.h"
#include "command_line.h"
#include "default_font.h"
#include "font_configuration.h"
#include "program_title.h"
#include "run_handler.h"
#include "widgets/window_identity.h"

#include <QApplication>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace host {

namespace {

// Whether a window of `layout` shows text as soon as it shows: a button or
// a label with a caption.
bool showsText(const Layout& layout)
{
    return std::any_of(layout.begin(), layout.end(), [](const ControlRow& row) {
        return (row.kind == ControlClass::CommandButton || row.kind == ControlClass::Label) && !row.caption.empty();
    });
}

}  // namespace

struct Application::Impl {
    QApplication app;
    // QApplication keeps the reference to argc, so the caller's variable must outlive this object.
    Impl(int& argc, char** argv) : app(argc, argv) {}
};

Application::Application(int& argc, char** argv, std::u16string title, std::string_view desktopId,
                         const Layout* opening)
{
    const ProgramIdentity program{title, desktopId};
    if (auto text = informationRequested(argc, argv, program)) {
        std::fputs(text->c_str(), stdout);
        std::exit(0);
    }
    if (auto problem = displayProblem(argc, argv)) {
        const QString name = QString::fromStdU16String(title);
        std::fprintf(stderr, "%s: %s\n", name.toUtf8().constData(), problem->c_str());
        std::exit(1);
    }
    // The application name follows the program's title, and with it the
    // desktop's notion of which program a window belongs to.
    QApplication::setApplicationName(QString::fromStdU16String(title));
    {
        // A window without text would only read the fonts for nothing.
        std::optional<FontConfigurationReader> fonts;
        if (opening && showsText(*opening))
            fonts.emplace();
        impl_ = std::make_unique<Impl>(argc, argv);
    }
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopId.data(), qsizetype(desktopId.size())));
    setProgramIconAfterFirstPaint();
    describeToScreenReaders();
    QApplication::setFont(defaultFont());
    setProgramTitle(std::move(title));
}

// Defaulted here, where Impl is complete, as unique_ptr needs to delete it.
Application::~Application() = default;

void Application::open(const std::function<void()>& opening) { runHandler(opening); }

int Application::exec() { return impl_->app.exec(); }

}  // namespace host
