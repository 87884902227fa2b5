// SPDX-License-Identifier: MIT
#pragma once
// Starting a program: the host creates the program's one form, binds its
// handlers by name, raises Load, shows the window and delivers events until
// the window is closed.
//
//   int main(int argc, char** argv) { return host::run<Form1>(argc, argv, u"カレンダー", "org.mado.Calendar"); }
//
// The form class F derives from host::Form and provides
//   static const host::Layout layout;          // its layout table
//   static const host::Handlers<F> handlers;   // name -> member function
//
// Names of the contract (Caption, ScaleWidth, Form_Load) are spelled as the
// programs' language spells them; the runtime's own are camelCase (see
// docs/conventions.md).

#include "form.h"
#include "handlers.h"
#include "layout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace host {

class Application {
public:
    // `title` is the program's title: message boxes carry it. `desktopId` is
    // the name of the program's desktop entry without ".desktop"
    // (org.mado.Calendar), by which a Wayland desktop finds its icon and name.
    // `opening` is the layout of the form the program opens: what its first
    // frame shows is prepared while the toolkit starts.
    Application(int& argc, char** argv, std::u16string title, std::string_view desktopId = {},
                const Layout* opening = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs `opening`, which makes the program's form, under the net around
    // handlers: a run-time error it raises is reported as one that escaped
    // a handler.
    void open(const std::function<void()>& opening);

    // Delivers events until the last window closes; the exit status.
    int exec();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Creates form F, binds its handlers, raises Load and shows its window.
template <class F>
std::unique_ptr<F> start()
{
    auto form = std::make_unique<F>();
    std::map<std::string_view, Handler> handlers;
    for (const auto& [name, member] : F::handlers)
        handlers.emplace(name, bindHandler(*form, member));
    form->connect(handlers);
    form->open();
    return form;
}

template <class F>
int run(int argc, char** argv, std::u16string title, std::string_view desktopId)
{
    Application application(argc, argv, std::move(title), desktopId, &F::layout);
    std::unique_ptr<F> form;
    application.open([&] { form = start<F>(); });
    return application.exec();
}

}  // namespace host
