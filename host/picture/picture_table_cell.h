// SPDX-License-Identifier: MIT
#pragma once
// One cell of a picture that shows a table (PictureBox::describeTable), as
// a screen reader meets it: a column heading, a named cell, or an empty
// place of the grid. A named cell is selected while a Shape on the picture
// frames its text, and its "Press" action clicks the picture where its text
// was printed, as a user's click does.

#include "picture_widgets.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>

namespace host {

class PictureTableCell : public QAccessibleInterface,
                         public QAccessibleTableCellInterface,
                         public QAccessibleActionInterface {
public:
    enum class Kind { Heading, Named, Empty };

    // Row -1 is the row of headings.
    PictureTableCell(QWidget* frame, Kind kind, int row, int column, PictureCanvas::Table::Cell cell);

    bool isValid() const override { return !frame_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const PictureCanvas* canvas() const;

    QPointer<QWidget> frame_;
    Kind kind_;
    int row_, column_;
    PictureCanvas::Table::Cell cell_;
};

}  // namespace host
