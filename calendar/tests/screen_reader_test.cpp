// SPDX-License-Identifier: MIT
// What a screen reader learns of the grid: a table of the shown month's
// days under the weekday names, each day named by its date, the framed day
// selected; pressing a day's cell frames it as a click does.
#include "calendar_fixture.h"

#include <QAccessible>

#include <string>
#include <vector>

namespace {

class CalendarReaderTest : public CalendarTest {
protected:
    QAccessibleInterface* grid() const
    {
        return QAccessible::queryAccessibleInterface(
            host::testing::widget(form->control<host::PictureBox>("Picture1")));
    }
    QAccessibleTableInterface* table() const { return grid()->tableInterface(); }
    std::string name(QAccessibleInterface* item) const
    {
        return item ? item->text(QAccessible::Name).toStdString() : std::string("(none)");
    }
    std::vector<std::string> selected() const
    {
        std::vector<std::string> names;
        for (QAccessibleInterface* cell : table()->selectedCells())
            names.push_back(name(cell));
        return names;
    }
};

struct CellRow {
    int row, column;
    const char* name;     // of the cell
    const char* heading;  // of its column
};

TEST_F(CalendarReaderTest, GridIsATableOfDatesUnderTheWeekdays)
{
    show(2004, 9);
    ASSERT_EQ(grid()->role(), QAccessible::Table);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(name(grid()), "2004年9月");
    EXPECT_EQ(table()->columnCount(), 7);
    EXPECT_EQ(table()->rowCount(), 5);
    EXPECT_EQ(table()->columnDescription(6).toStdString(), "土");
    // clang-format off
    const CellRow cells[] = {
        {0, 3, "2004年9月1日", "水"}, {0, 6, "2004年9月4日", "土"},  {1, 0, "2004年9月5日", "日"},
        {4, 4, "2004年9月30日", "木"}, {0, 0, "", "日"},  // before the 1st: an empty cell
        {4, 5, "", "金"},
    };
    // clang-format on
    for (const CellRow& row : cells) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* cell = table()->cellAt(row.row, row.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(name(cell), row.name);
        EXPECT_EQ(cell->parent(), grid());
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), row.row);
        EXPECT_EQ(place->columnIndex(), row.column);
        const auto headers = place->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers.front()->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(name(headers.front()), row.heading);
    }
    EXPECT_EQ(table()->cellAt(5, 0), nullptr);

    // The next month: read anew, its 1st framed.
    click("Command2");
    EXPECT_EQ(name(grid()), "2004年10月");
    EXPECT_EQ(name(table()->cellAt(0, 5)), "2004年10月1日");
    EXPECT_EQ(name(table()->cellAt(5, 0)), "2004年10月31日");
    EXPECT_EQ(selected(), std::vector<std::string>{"2004年10月1日"});
}

TEST_F(CalendarReaderTest, TheFramedDayIsSelected)
{
    show(2004, 9);
    host::Int16 day = 15;
    form->MarkToday(day);
    EXPECT_EQ(selected(), std::vector<std::string>{"2004年9月15日"});
    EXPECT_TRUE(table()->cellAt(2, 3)->state().selected);
    EXPECT_FALSE(table()->cellAt(2, 4)->state().selected);
}

TEST_F(CalendarReaderTest, PressingADayFramesItAsAClickDoes)
{
    show(2004, 9);
    QAccessibleInterface* cell = table()->cellAt(3, 1);  // Monday the 20th
    ASSERT_NE(cell->actionInterface(), nullptr);
    ASSERT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    expectMarkerAt(1, 4);
    EXPECT_EQ(selected(), std::vector<std::string>{"2004年9月20日"});
    // An empty cell has nothing to press.
    EXPECT_EQ(table()->cellAt(0, 0)->actionInterface(), nullptr);
}

}  // namespace
