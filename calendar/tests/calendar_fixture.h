// SPDX-License-Identifier: MIT
#pragma once
// The calendar form shown on the offscreen platform, and ways to read what
// it shows: the ink in a place of Picture1 and the marker's box.

#include "calendar/form1.h"

#include "host/application.h"
#include "host/dates.h"
#include "host/testing/seams.h"
#include "host/testing/widgets.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

enum class Ink { None, Red, Blue, Black, Other };

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = host::start<Form1>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host::testing::window(*form)));
    }

    // Cell sizes of the fixed layout, in twips.
    static constexpr double cellW = 436.875, cellH = 301.875;

    // The darkest ink in the text box of column `col`, row `row`.
    Ink inkAt(int col, int row) const
    {
        const QImage& image = host::testing::persistentImage(form->control<host::PictureBox>("Picture1"));
        const double x = col * cellW + cellW / 2, y = row * cellH + cellH / 2;
        const QRect box =
            QRect(int(x / 15), int(y / 15), int(cellW / 15) - 6, int(cellH / 15) - 4).intersected(image.rect());
        int best = 0;
        QColor ink;
        for (int py = box.top(); py <= box.bottom(); ++py)
            for (int px = box.left(); px <= box.right(); ++px) {
                const QColor c = image.pixelColor(px, py);
                const int darkness = 765 - c.red() - c.green() - c.blue();
                if (darkness > best) {
                    best = darkness;
                    ink = c;
                }
            }
        if (best < 150)
            return Ink::None;
        if (ink.red() > 150 && ink.green() < 110 && ink.blue() < 110)
            return Ink::Red;
        if (ink.blue() > 150 && ink.red() < 110 && ink.green() < 110)
            return Ink::Blue;
        if (ink.red() < 110 && ink.green() < 110 && ink.blue() < 110)
            return Ink::Black;
        return Ink::Other;
    }

    std::u16string heading() const { return form->control<host::Label>("Label1").Caption(); }

    // The marker's expected left and top when it frames the day in `col`, `row`.
    void expectMarkerAt(int col, int row) const
    {
        const host::Shape& marker = form->control<host::Shape>("Shape1");
        EXPECT_FLOAT_EQ(marker.Left(), float(col * cellW + cellW / 2 - form->TextWidth(u"1") / 3));
        EXPECT_FLOAT_EQ(marker.Top(), float(row * cellH + cellH / 2));
        EXPECT_FLOAT_EQ(marker.Width(), form->TextWidth(u"222"));
        EXPECT_TRUE(marker.Visible());
    }

    void show(int year, int month)
    {
        host::Int16 y = year, m = month;
        form->Calender(y, m);
    }

    void click(const char* button)
    {
        QTest::mouseClick(host::testing::window(*form)->findChild<QWidget*>(button), Qt::LeftButton);
    }

    std::unique_ptr<Form1> form;
};

inline std::string utf8(const std::u16string& s) { return QString::fromStdU16String(s).toStdString(); }
