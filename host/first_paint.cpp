// SPDX-License-Identifier: MIT
#include "first_paint.h"

#include <QTimer>

#include <utility>
#include <vector>

namespace host {

namespace {

struct Pending {
    std::vector<std::function<void()>> tasks;
    bool painted = false;
};

Pending& pending()
{
    static Pending instance;
    return instance;
}

void runTasks()
{
    for (auto& task : std::exchange(pending().tasks, {}))
        task();
}

}  // namespace

void afterFirstPaint(std::function<void()> task)
{
    pending().tasks.push_back(std::move(task));
    if (pending().painted)
        QTimer::singleShot(0, &runTasks);
}

void internal::firstPaintDone()
{
    if (std::exchange(pending().painted, true))
        return;
    // A zero timer fires once the paint has been flushed.
    QTimer::singleShot(0, &runTasks);
}

}  // namespace host
