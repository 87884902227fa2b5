// SPDX-License-Identifier: MIT
#pragma once
// The widgets behind a form and its controls, for tests and benchmarks that
// press, grab or resize them as a user would. Programs never include this.
// A control's widget carries the control's name as its objectName; a
// picture box's canvas is "<name>.canvas".

#include <QObject>
#include <QRegion>

class QImage;
class QWidget;

namespace host {

class Control;
class Form;
class PictureBox;

namespace testing {

// The form's top-level window.
QWidget* window(const Form& form);
// The widget of `control`, placed in its container.
QWidget* widget(const Control& control);
// The persistent image of `picture`, all drawing into it done.
const QImage& persistentImage(PictureBox& picture);
// What the form's window shows now: the pixels its repaints left on the
// screen, after the repaints already asked for are done.
QImage shownPixels(const Form& form);
// The form's window drawn afresh, every widget painted whole.
QImage freshPixels(const Form& form);

// What the paints of `watched` covered, in its own coordinates, from this
// watcher's making to its end.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* watched);
    const QRegion& painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRegion painted_;
};

}  // namespace testing
}  // namespace host
