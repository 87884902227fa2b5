// SPDX-License-Identifier: MIT
// Printed texts are copied from images kept of them where the picture is
// still its back colour: the picture must look exactly as if each text
// were drawn afresh, also where texts overlap each other or a line.
#include "desk_form.h"
#include "host/default_font.h"
#include "host/testing/widgets.h"

#include "host/application.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Printed {
    float x, y;  // twips
    const char16_t* text;
};

struct Row {
    const char* name;
    host::Color back, fore;
    std::vector<Printed> texts;
    bool lineFirst;  // a line across the first text, drawn before it
};

QColor qcolor(host::Color c) { return QColor(host::redOf(c), host::greenOf(c), host::blueOf(c)); }

class PrintedText : public testing::TestWithParam<Row> {};

TEST_P(PrintedText, LooksAsDrawnAfresh)
{
    const Row& row = GetParam();
    auto form = host::start<DeskForm>();
    host::PictureBox& picture = form->Picture1;
    picture.setBackColor(row.back);
    picture.setForeColor(row.fore);
    const Printed& first = row.texts.front();
    // Twice: the second round copies what the first kept.
    for (int round = 0; round < 2; ++round) {
        picture.Cls();
        if (row.lineFirst)
            picture.Line(4, first.x, first.y + 120, first.x + 300, first.y + 120, 0);
        for (const Printed& p : row.texts) {
            picture.setCurrentX(p.x);
            picture.setCurrentY(p.y);
            picture.Print(p.text);
        }
    }
    const QImage& shown = host::testing::persistentImage(picture);

    QImage expected(shown.size(), shown.format());
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    expected.fill(qcolor(row.back));
    QPainter painter(&expected);
    painter.setFont(host::defaultFont());
    painter.setPen(QPen(qcolor(row.fore), 0));
    constexpr double twipsPerPixel = 15;
    if (row.lineFirst)
        painter.drawLine(QPointF(first.x, first.y + 120) / twipsPerPixel,
                         QPointF(first.x + 300, first.y + 120) / twipsPerPixel);
    for (const Printed& p : row.texts) {
        QStaticText text(QString::fromStdU16String(p.text));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), host::defaultFont());
        painter.drawStaticText(QPointF(p.x, p.y) / twipsPerPixel, text);
    }
    painter.end();
    EXPECT_EQ(shown, expected);
}

constexpr host::Color white = 0xFFFFFF, red = 0x0000FF, blue = 0xFF0000, black = 0, grey = 0xF0F0F0;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, PrintedText,
    testing::Values(Row{"DayNumbersOnWhite", white, red, {{60, 40, u"31"}, {660, 40, u"31"}, {60, 400, u" 9"}}, false},
                    Row{"WeekdaysOnGrey", grey, blue, {{30, 30, u"日"}, {500, 30, u"土"}, {1000, 30, u"月"}}, false},
                    Row{"BetweenWholePixels", white, black, {{7, 11, u"12"}, {418, 203, u"12"}}, false},
                    Row{"OverlappingTexts", white, red, {{60, 40, u"888"}, {90, 60, u"888"}, {60, 40, u"W"}}, false},
                    Row{"OverALine", white, black, {{60, 40, u"17"}, {400, 40, u"17"}}, true}),
    [](const testing::TestParamInfo<Row>& test) { return std::string(test.param.name); });
// clang-format on

}  // namespace
