// SPDX-License-Identifier: MIT
#pragma once
// The top-level window of a form. It reports what the form's events are made
// of: resizes, exposures of the window, minimising, closing.

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace host {

class FormWindow : public QWidget {
public:
    struct Listener {
        std::function<void()> resized;
        std::function<void()> needsPaint;
        std::function<void(bool& accept)> closing;
    };

    explicit FormWindow(Listener listener);

    // The outer width the window reports; a test may stand in for the frame.
    int outerWidth() const;
    int outerHeight() const;
    void setFrameOverride(std::optional<QSize> extra) { frameOverride_ = extra; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requestPaint();

    Listener listener_;
    QElapsedTimer sincePaint_;
    std::optional<QSize> frameOverride_;
};

}  // namespace host
