// SPDX-License-Identifier: MIT
// What the host tells screen readers: the form as a window named by its
// title, a control's description from its layout row, and a picture as the
// list of texts printed into it, in reading order, the one a Shape frames
// selected.
#include "desk_form.h"
#include "host/testing/widgets.h"

#include "host/application.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QAccessibleInterface* accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// The picture's children as "text" or "text*" when selected.
std::vector<std::string> readPicture(DeskForm& form)
{
    QAccessibleInterface* picture = accessible(host::testing::widget(form.Picture1));
    std::vector<std::string> read;
    for (int i = 0; i < picture->childCount(); ++i) {
        QAccessibleInterface* item = picture->child(i);
        EXPECT_EQ(item->parent(), picture);
        EXPECT_EQ(picture->indexOfChild(item), i);
        read.push_back(item->text(QAccessible::Name).toStdString() + (item->state().selected ? "*" : ""));
    }
    return read;
}

void printAt(host::PictureBox& picture, float x, float y, const char16_t* text)
{
    picture.setCurrentX(x);
    picture.setCurrentY(y);
    picture.Print(text);
}

TEST(ScreenReader, FormAndControlsDescribeThemselves)
{
    auto form = host::start<DeskForm>();
    QAccessibleInterface* window = accessible(host::testing::window(*form));
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8("机"));
    EXPECT_EQ(accessible(host::testing::widget(form->Command1))->text(QAccessible::Description),
              QString::fromUtf8("何もしません"));
    EXPECT_EQ(accessible(host::testing::widget(form->VScroll1))->text(QAccessible::Name), QString::fromUtf8("縦"));
    EXPECT_EQ(accessible(host::testing::widget(form->HScroll1))->text(QAccessible::Name), QString::fromUtf8("横"));
    // A picture with nothing printed in it is a graphic.
    EXPECT_EQ(accessible(host::testing::widget(form->Picture1))->role(), QAccessible::Graphic);
}

TEST(ScreenReader, PictureReadsItsTextsTopToBottomLeftToRight)
{
    auto form = host::start<DeskForm>();
    host::PictureBox& picture = form->Picture1;
    // Printed out of order; the Shape (1500..2400, 600..1050) frames "15".
    printAt(picture, 1650, 700, u"15");
    printAt(picture, 200, 100, u"日");
    printAt(picture, 200, 700, u"14");
    printAt(picture, 3000, 700, u"16");
    printAt(picture, 1700, 100, u"月");
    EXPECT_EQ(readPicture(*form), (std::vector<std::string>{"日", "月", "14", "15*", "16"}));

    form->Picture1.Cls();
    EXPECT_TRUE(readPicture(*form).empty());
    printAt(picture, 200, 100, u"火");
    EXPECT_EQ(readPicture(*form), std::vector<std::string>{"火"});
}

}  // namespace
