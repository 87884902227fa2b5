// SPDX-License-Identifier: MIT
#include "picture_table_cell.h"

#include "picture_accessibility.h"

namespace host {

// Answers a screen reader about one cell from its own copy of the cell's data and a guarded
// pointer to the picture's frame. The name comes from the copy, while place, selection and
// pressing look up the canvas anew each time, so they follow a picture that moves or is redrawn.
// The frame may go before the cell does, so a null canvas gives an empty box and no selection.
PictureTableCell::PictureTableCell(QWidget* frame, Kind kind, int row, int column, PictureCanvas::Table::Cell cell)
    : frame_(frame),
      kind_(kind),
      row_(row),
      column_(column),
      cell_(std::move(cell))
{}

const PictureCanvas* PictureTableCell::canvas() const { return pictureCanvas(frame_); }

QWindow* PictureTableCell::window() const { return frame_ ? frame_->window()->windowHandle() : nullptr; }

QAccessibleInterface* PictureTableCell::table() const { return QAccessible::queryAccessibleInterface(frame_.data()); }

QString PictureTableCell::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? cell_.name : QString();
}

QAccessible::Role PictureTableCell::role() const
{
    return kind_ == Kind::Heading ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State PictureTableCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.selectable = kind_ == Kind::Named;
    state.selected = isSelected();
    state.invisible = !frame_ || !frame_->isVisible();
    return state;
}

QRect PictureTableCell::rect() const
{
    const PictureCanvas* on = canvas();
    if (!on)
        return {};
    // The box counts from the picture's corner: with origin (-10, 0), a text at (40, 20) lies at
    // (30, 20) on the canvas.
    return QRect(on->mapToGlobal(cell_.box.topLeft().toPoint() + on->origin()), cell_.box.size().toSize());
}

void* PictureTableCell::interface_cast(QAccessible::InterfaceType type)
{
    // The caller gets a bare void pointer, so each cast must name the base: the bases lie at
    // different addresses within the object.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface && kind_ == Kind::Named)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool PictureTableCell::isSelected() const
{
    const PictureCanvas* on = canvas();
    return kind_ == Kind::Named && on && framedByShape(*on, cell_.box);
}

QList<QAccessibleInterface*> PictureTableCell::columnHeaderCells() const
{
    QAccessibleInterface* whole = table();
    QAccessibleTableInterface* grid = whole ? whole->tableInterface() : nullptr;
    // The headings are the table's first children, one a column.
    if (!grid || kind_ == Kind::Heading || column_ >= grid->columnCount())
        return {};
    // The check above keeps column_ among the headings; a larger index would fetch one of the
    // cells after them.
    QAccessibleInterface* heading = whole->child(column_);
    return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
}

QStringList PictureTableCell::actionNames() const { return {pressAction()}; }

void PictureTableCell::doAction(const QString& actionName)
{
    // The click may redraw the picture and so replace this cell: copy first.
    const QPointF at = cell_.pressAt;
    // click is not const, hence the cast.
    if (actionName == pressAction() && frame_)
        if (auto* on = const_cast<PictureCanvas*>(canvas()))
            on->click(at);
}

}  // namespace host
