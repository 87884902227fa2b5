// SPDX-License-Identifier: MIT
// The label's own caption drawing matches a QLabel's, and a new caption
// repaints only where captions are drawn.
#include "host/default_font.h"
#include "host/testing/widgets.h"
#include "host/widgets/caption_label.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Compares CaptionLabel with a QLabel pixel by pixel over several captions and alignments, then
// checks how much a caption change repaints. Both labels go through shown(), which gives them the
// same font and size, so a difference in the images comes from the drawing.
struct Shown {
    const char* name;
    QString caption;
    Qt::Alignment horizontal;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const Shown& shown, std::ostream* out) { *out << shown.name; }

class CaptionLabelDrawing : public testing::TestWithParam<Shown> {};

QImage shown(QWidget& widget)
{
    widget.setFont(host::defaultFont());
    widget.setGeometry(0, 0, 137, 17);
    return widget.grab().toImage();
}

TEST_P(CaptionLabelDrawing, MatchesAQLabel)
{
    QLabel reference;
    // Keeps QLabel from guessing that a caption is rich text.
    reference.setTextFormat(Qt::PlainText);
    reference.setAlignment(GetParam().horizontal | Qt::AlignTop);
    reference.setText(GetParam().caption);
    host::CaptionLabel label(nullptr);
    label.setCaptionAlignment(GetParam().horizontal);
    label.setCaption(GetParam().caption);
    EXPECT_EQ(shown(label), shown(reference));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Captions, CaptionLabelDrawing,
                         testing::Values(Shown{"CentredHeading", u"2004年9月"_s, Qt::AlignHCenter},
                                         Shown{"Left", u"Label1"_s, Qt::AlignLeft},
                                         Shown{"Right", u"12月"_s, Qt::AlignRight},
                                         Shown{"WiderThanTheBox", QString(40, u'年'), Qt::AlignHCenter}),
                         [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(CaptionLabel, ANewCaptionLeavesTheEdgesAlone)
{
    QWidget window;
    window.resize(200, 40);
    host::CaptionLabel label(&window);
    label.setFont(host::defaultFont());
    label.setGeometry(48, 0, 137, 17);
    label.setCaptionAlignment(Qt::AlignHCenter);
    label.setCaption(u"2004年9月"_s);
    window.show();
    // Lets the first, whole paint finish before the watcher exists, so that it is not counted.
    QApplication::processEvents();

    host::testing::PaintedRegion watcher(&label);
    label.setCaption(u"2004年10月"_s);
    QApplication::processEvents();
    // Without a repaint the checks below would have nothing to measure.
    ASSERT_FALSE(watcher.painted().isEmpty());
    const QRect painted = watcher.painted().boundingRect();
    EXPECT_GT(painted.left(), 0);
    // The label is 137 wide, so its last column is 136 and the painted area must end at 135 or
    // before.
    EXPECT_LT(painted.right(), label.width() - 1);
    EXPECT_LT(painted.bottom(), label.height() - 1);
}

}  // namespace
