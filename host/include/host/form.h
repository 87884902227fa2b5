// SPDX-License-Identifier: MIT
#pragma once
// A form: one top-level window and the controls of its layout table.
//
// A program's form class derives from Form, hands its layout table to this
// constructor and lists its handlers by name (see application.h). Events:
//   Load    once, before the window is first shown;
//   Resize  when the inner size changed, and at first showing;
//   Paint   when the window needs redrawing: first showing, uncovering,
//           restoring from minimised, resizing. A change inside a control
//           (a caption, a drawing, a moved Shape) raises no Paint;
//   Unload  when the window is closing;
//   MouseWheel  for each whole notch the wheel turns over the window where
//           no control takes it. A form without a MouseWheel handler
//           scrolls its own scroll bars instead, the first of each
//           direction.

#include "container.h"
#include "control.h"
#include "handlers.h"
#include "layout.h"
#include "runtime_error.h"
#include "text.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

class ScrollBar;

class Form : public Container {
public:
    explicit Form(const Layout& layout);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Text Caption() const;
    void setCaption(const Text& caption);

    // The outer size, window frame included, as the window system reports it.
    float Width() const;
    float Height() const;
    // The inner (client) size.
    float ScaleWidth() const;
    float ScaleHeight() const;

    // The size of `text` in the form's font, in twips.
    float TextWidth(const Text& text) const;
    float TextHeight(const Text& text) const;

    double unitsPerPixel() const override;

    // The control of the layout table named `name`, as class C; a name the
    // table lacks, or another class, is a run-time error.
    template <class C>
    C& control(std::string_view name) const
    {
        if (auto* c = dynamic_cast<C*>(find(name)))
            return *c;
        throw errors::memberNotFound(Text(name.begin(), name.end()));
    }

private:
    friend struct internal::Access;
    template <class F>
    friend std::unique_ptr<F> start();

    // The window the form is shown in; the runtime's own.
    class Window;

    Control* find(std::string_view name) const;
    // Makes the control of `row`, checked against the rows before it.
    void addControl(const ControlRow& row);
    // Attaches each event row of the layout to the handler it names.
    void connect(const std::map<std::string_view, Handler>& handlers);
    // Raises Load, then shows the window.
    void open();
    internal::Inside inside() const override;
    void raisePaint();
    void raiseResize();
    void close(bool& accept);
    void turnWheel(int up, int left);

    const Layout& layout_;
    std::unique_ptr<Window> window_;
    std::vector<std::unique_ptr<Control>> controls_;
    Action load_, paint_, resize_;
    UnloadAction unload_;
    WheelAction wheel_;
    int wheelTurned_ = 0;  // eighths of a degree short of a whole notch
    ScrollBar* wheelVertical_ = nullptr;
    ScrollBar* wheelHorizontal_ = nullptr;
    bool open_ = false;
    // Programs measure the same few texts again and again.
    mutable std::unordered_map<Text, float> textWidths_;
};

}  // namespace host
