// SPDX-License-Identifier: MIT
#include "picture_accessibility.h"

#include "host/widgets/shape_widget.h"
#include "picture_table_cell.h"
#include "picture_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace host {

// The widgets lack meta-objects of their own, so children are told apart by
// their C++ class.
const PictureCanvas* pictureCanvas(const QWidget* frame)
{
    // A null frame gives null, just as a frame without a canvas does, so callers can pass on a
    // frame pointer that has been cleared.
    if (frame)
        for (QObject* child : frame->children())
            if (auto* canvas = dynamic_cast<PictureCanvas*>(child))
                return canvas;
    return nullptr;
}

// Tells whether the centre of a text's box lies in a shape on the canvas that is not hidden. The
// box does not include the canvas's origin while shape geometry does, so the origin is added: a
// box at (10, 20) of 40 by 10 with origin (5, 5) is tested at (35, 30).
bool framedByShape(const PictureCanvas& canvas, const QRectF& box)
{
    for (const QObject* child : canvas.children())
        if (auto* shape = dynamic_cast<const ShapeWidget*>(child);
            shape && !shape->isHidden() && QRectF(shape->geometry()).contains(box.center() + canvas.origin()))
            return true;
    return false;
}

namespace {

// One printed text, as a child of its picture.
class PrintedTextItem : public QAccessibleInterface {
public:
    PrintedTextItem(QWidget* frame, PictureCanvas::PrintedText text) : frame_(frame), text_(std::move(text)) {}

    // The frame pointer clears itself when the widget is destroyed, so an item that outlives its
    // frame reports itself invalid instead of reaching for it.
    bool isValid() const override { return !frame_.isNull(); }
    // No QObject stands behind a text, so Qt has no object whose end would remove the item;
    // PictureAccessible deletes it by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame_ ? frame_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(frame_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_.text : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.selectable = true;
        const PictureCanvas* canvas = pictureCanvas(frame_);
        // Worked out from the shapes at each query and stored nowhere, so moving a shape needs no
        // rebuilding of the items.
        state.selected = canvas && framedByShape(*canvas, text_.box);
        state.invisible = !frame_ || !frame_->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const PictureCanvas* canvas = pictureCanvas(frame_);
        if (!canvas)
            return {};
        // Adding the origin turns the box into canvas coordinates, which mapToGlobal then takes to
        // the screen.
        return QRect(canvas->mapToGlobal(text_.box.topLeft().toPoint() + canvas->origin()), text_.box.size().toSize());
    }

private:
    QPointer<QWidget> frame_;
    PictureCanvas::PrintedText text_;
};

// A picture frame: a table when one is described, else a list of the texts
// printed into it.
class PictureAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The role handed to the base class is not the one reported: role() decides that at each
    // query.
    explicit PictureAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::List) {}
    // The children are registered with Qt by id and have to be deleted explicitly.
    ~PictureAccessible() override { forgetItems(); }

    // A described table comes first, then any printed text makes a list; a picture with neither is
    // a graphic.
    QAccessible::Role role() const override
    {
        if (table())
            return QAccessible::Table;
        return pictureCanvas(widget()) && !pictureCanvas(widget())->printedTexts().empty() ? QAccessible::List
                                                                                           : QAccessible::Graphic;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && table())
            return table()->name;
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The table interface is offered only while a table is described, in step with role().
        if (type == QAccessible::TableInterface && table())
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Goes through items(), as child() and indexOfChild() do, so the first query after a change
    // rebuilds the children and no count is taken from an old set.
    int childCount() const override { return int(items().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto& all = items();
        return index >= 0 && size_t(index) < all.size() ? QAccessible::accessibleInterface(all[size_t(index)])
                                                        : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto& all = items();
        // Children are kept as ids, so the interface is turned into its id for the search; the
        // cast is there because uniqueId takes a non-const pointer.
        const auto it =
            std::find(all.begin(), all.end(), QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
        return it == all.end() ? -1 : int(it - all.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Where rectangles overlap, the child that comes first in the order wins.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* item = child(i); item->rect().contains(x, y))
                return item;
        return nullptr;
    }

    // The table: the headings are children 0 to columns - 1, then the cells
    // row by row.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int columnCount() const override { return table() ? int(table()->headings.size()) : 0; }
    int rowCount() const override
    {
        const int columns = columnCount();
        // The headings are taken off first: 9 children under 3 headings are (9 - 3) / 3 = 2 rows.
        // The division is exact because makeTable fills each place, and without columns it is
        // avoided.
        return columns > 0 ? (childCount() - columns) / columns : 0;
    }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const int columns = columnCount();
        if (row < 0 || row >= rowCount() || column < 0 || column >= columns)
            return nullptr;
        // With 3 columns, row 1 and column 2 lead to child 3 + 3 + 2 = 8.
        return child(columns + row * columns + column);
    }
    QString columnDescription(int column) const override
    {
        // Without a table the column count is 0, so the range check also keeps table() from being
        // followed when null.
        return column >= 0 && column < columnCount() ? table()->headings[column] : QString();
    }
    QString rowDescription(int) const override { return {}; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> selected;
        // Starts behind the headings, which are never listed as selected cells.
        for (int i = columnCount(); i < childCount(); ++i)
            if (QAccessibleInterface* cell = child(i); cell->state().selected)
                selected.push_back(cell);
        return selected;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    // Selection is reported by cell only: rows and columns never count as selected, and requests
    // to change that are refused.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const PictureCanvas::Table* table() const
    {
        const PictureCanvas* canvas = pictureCanvas(widget());
        // Points into the canvas's own record, so the result is for use within one query and not
        // for keeping.
        return canvas && canvas->table() ? &*canvas->table() : nullptr;
    }

    void forgetItems() const
    {
        // Deleting by id also destroys the interface, so pointers that child() gave out earlier
        // end here; the ids are cleared so that none is looked up again.
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

    // The children, made anew whenever the record of texts changed.
    const std::vector<QAccessible::Id>& items() const
    {
        const PictureCanvas* canvas = pictureCanvas(widget());
        // Without a canvas the last set of children stays. A canvas still at version 0 matches the
        // initial builtVersion_ and has no children.
        if (!canvas || canvas->textsVersion() == builtVersion_)
            return ids_;
        forgetItems();
        builtVersion_ = canvas->textsVersion();
        if (canvas->table())
            makeTable(*canvas->table());
        else
            makeList(canvas->printedTexts());
        return ids_;
    }

    // Takes the texts by value because it sorts them and then moves them into the items; the
    // canvas's record keeps its printing order.
    void makeList(std::vector<PictureCanvas::PrintedText> texts) const
    {
        // Texts on one line share their top pixel.
        std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
            // Tops of 10.2 and 10.4 both round to 10 and are ordered by their left edges. Texts at
            // the same place keep the order they were printed in.
            const long ya = std::lround(a.box.top()), yb = std::lround(b.box.top());
            return ya != yb ? ya < yb : a.box.left() < b.box.left();
        });
        for (auto& text : texts)
            ids_.push_back(QAccessible::registerAccessibleInterface(new PrintedTextItem(widget(), std::move(text))));
    }

    void makeTable(const PictureCanvas::Table& table) const
    {
        using Kind = PictureTableCell::Kind;
        const int columns = int(table.headings.size());
        // The row count follows the highest row in use, so a single cell in row 4 makes five rows.
        // Cells outside the headings' columns are passed over and add none.
        int rows = 0;
        for (const auto& cell : table.cells)
            if (cell.column >= 0 && cell.column < columns)
                rows = std::max(rows, cell.row + 1);
        auto add = [this](Kind kind, int row, int column, PictureCanvas::Table::Cell cell) {
            ids_.push_back(QAccessible::registerAccessibleInterface(
                new PictureTableCell(widget(), kind, row, column, std::move(cell))));
        };
        // Headings carry row -1, which sets them apart from the body, whose rows start at 0.
        for (int column = 0; column < columns; ++column)
            add(Kind::Heading, -1, column, {-1, column, table.headings[column], {}, {}});
        // Each place in the grid gets a child, an empty one where no cell was described; a gap
        // would shift the later cells and break the arithmetic in cellAt and rowCount.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                // If two cells claim the same place, the first one recorded is shown.
                const auto it = std::find_if(table.cells.begin(), table.cells.end(), [&](const auto& cell) {
                    return cell.row == row && cell.column == column;
                });
                if (it != table.cells.end())
                    add(Kind::Named, row, column, *it);
                else
                    add(Kind::Empty, row, column, {row, column, {}, {}, {}});
            }
    }

    // Mutable because Qt asks through const methods, and those build the children on demand.
    mutable std::vector<QAccessible::Id> ids_;
    mutable unsigned builtVersion_ = 0;
};

}  // namespace

QAccessibleInterface* describePicture(PictureFrame* frame) { return new PictureAccessible(frame); }

// Announces changed texts at most once per turn of the event loop. The first call marks the frame
// and books the event, and later calls return early until it has run: fifty texts printed in one
// go give one announcement.
void printedTextsChanged(QWidget* frame)
{
    if (!QAccessible::isActive() || frame->property("mado.textsPending").toBool())
        return;
    frame->setProperty("mado.textsPending", true);
    // The frame is the timer's context, so if it is destroyed first the callback never runs with a
    // dangling pointer.
    QTimer::singleShot(0, frame, [frame] {
        // The mark is cleared before the event goes out, so a change made while it is being
        // handled books another.
        frame->setProperty("mado.textsPending", false);
        // The event carries no texts; the children are rebuilt when they are next asked for.
        QAccessibleEvent reorder(frame, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    });
}

}  // namespace host
