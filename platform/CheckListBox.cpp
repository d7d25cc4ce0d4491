/*
 * Implements the check-box list on QListWidget items. A vector of ticks mirrors each row's check
 * state, so that model change signals become onItemCheck calls only when a tick really changed.
 * The constructor keeps that vector in step with row inserts, removals and resets. Text past the
 * shown limit is kept whole under a user role while the row shows it cut. PutBackRow restores rows
 * silently and widens a pending range that ShowRowsPutBack later hands to the view.
 */
#include "platform/CheckListBox.h"

#include "core/Errors.h"
#include "platform/ShownLine.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include <algorithm>

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Fires for any role, text included; DataChanged keeps only tick changes.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) { DataChanged(first, last); });
    // Inserting each row at its own index, in order, keeps ticks_ aligned with the rows.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int r = first; r <= last; ++r)
            ticks_.insert(ticks_.begin() + r, item(r)->checkState() == Qt::Checked);
    });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        ticks_.erase(ticks_.begin() + first, ticks_.begin() + last + 1);
    });
    // clear() resets the model, so every remembered tick goes.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { ticks_.clear(); });
}

namespace {

// The role that holds a row's whole text when the row shows it cut.
constexpr int WholeTextRole = Qt::UserRole + 1;

void SetRowText(QListWidgetItem* it, const std::string& text) {
    const QString whole = QString::fromStdString(text);
    // A 5000-character text keeps its whole form in the role, while a short one clears the role so
    // ItemText falls back to text().
    const bool cut = whole.size() > MostShownLineCharacters;
    it->setData(WholeTextRole, cut ? QVariant(whole) : QVariant());
    it->setText(cut ? ShownLine(whole) : whole);
}

} // namespace

QListWidgetItem* CheckListBox::Row(int row) const {
    // Raises on a bad row; SetListIndex and RemoveItem call it only as this check.
    if (row < 0 || row >= count()) RaiseSubscriptError();
    return item(row);
}

void CheckListBox::SetListIndex(int row) {
    if (row < 0) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    Row(row);
    setCurrentRow(row);
}

void CheckListBox::AddItem(const std::string& text) {
    auto* it = new QListWidgetItem;
    SetRowText(it, text);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    addItem(it);
}

void CheckListBox::RemoveItem(int row) {
    Row(row);
    // Taken before takeItem, which moves the current row.
    const bool wasCurrent = row == currentRow();
    delete takeItem(row);
    if (wasCurrent) SetListIndex(-1);
}

void CheckListBox::ClearItems() { clear(); }

std::string CheckListBox::ItemText(int row) const {
    const QVariant whole = Row(row)->data(WholeTextRole);
    return (whole.isValid() ? whole.toString() : Row(row)->text()).toStdString();
}

void CheckListBox::SetItemText(int row, const std::string& text) { SetRowText(Row(row), text); }

bool CheckListBox::Ticked(int row) const {
    // Unlike the other accessors, a missing row gives false instead of raising.
    if (row < 0 || row >= count()) return false;
    return item(row)->checkState() == Qt::Checked;
}

void CheckListBox::SetTicked(int row, bool ticked) { Row(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked); }

std::unique_ptr<QListWidgetItem> CheckListBox::RowCopy(int row, bool ticked) const {
    auto copy = std::make_unique<QListWidgetItem>(*Row(row));
    copy->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return copy;
}

void CheckListBox::PutBackRow(int row, const QListWidgetItem& copy) noexcept {
    QListWidgetItem* it = item(row);
    if (it == nullptr) return;
    // The item's values are shared with the copy's, not copied: nothing is
    // allocated, and the model says nothing.
    *it = copy;
    // Updating the remembered tick here means a later change is measured against the put-back
    // state, not the old one.
    if (row < static_cast<int>(ticks_.size())) ticks_[static_cast<std::size_t>(row)] = it->checkState() == Qt::Checked;
    // first > last marks an empty range; putting back row 5 and then row 2 gives 2..5.
    if (putBackFirst_ > putBackLast_) {
        putBackFirst_ = putBackLast_ = row;
    } else {
        putBackFirst_ = std::min(putBackFirst_, row);
        putBackLast_ = std::max(putBackLast_, row);
    }
}

void CheckListBox::ShowRowsPutBack() {
    const int first = putBackFirst_;
    // Rows may have been removed since they were put back, so the range is clamped to the rows
    // left.
    const int last = std::min(putBackLast_, count() - 1);
    // The range is reset before the view is told, so the next put-back starts from empty.
    putBackFirst_ = 0;
    putBackLast_ = -1;
    if (first <= last) dataChanged(model()->index(first, 0), model()->index(last, 0));
}

void CheckListBox::DataChanged(const QModelIndex& first, const QModelIndex& last) {
    // Rows that ticks_ does not know yet are skipped.
    for (int r = first.row(); r <= last.row() && r < count(); ++r) {
        if (r < 0 || r >= static_cast<int>(ticks_.size())) continue;
        const bool now = item(r)->checkState() == Qt::Checked;
        if (now == ticks_[static_cast<std::size_t>(r)]) continue;
        ticks_[static_cast<std::size_t>(r)] = now;
        if (onItemCheck) onItemCheck(r);
    }
}

void CheckListBox::mousePressEvent(QMouseEvent* e) {
    // Maps Qt's button to the codes onMouseDown reports.
    const int button = e->button() == Qt::LeftButton    ? 1
                       : e->button() == Qt::RightButton ? 2
                       : e->button() == Qt::MiddleButton ? 4
                                                         : 0;
    const QPoint pos = e->position().toPoint();
    // The left button selects a row (and ticks it by its box); the right one
    // makes the row under it current, without ticking, so that the menu it
    // opens acts on that row.
    if (button == 1) {
        QListWidget::mousePressEvent(e);
    } else {
        // Accepted without Qt's handling, so neither the selection nor a tick changes.
        e->accept();
        if (button == 2) {
            const QModelIndex under = indexAt(pos);
            // A press below the rows finds no index and keeps the current row.
            if (under.isValid()) SetListIndex(under.row());
        }
    }
    // Called after a right press has moved the current row, so the handler sees the new one.
    if (onMouseDown) onMouseDown(button, pos.x(), pos.y());
}

void CheckListBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) QListWidget::mouseReleaseEvent(e);
    else e->accept();
}

void CheckListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // Any other button's double click counts as one more press.
    if (e->button() == Qt::LeftButton) QListWidget::mouseDoubleClickEvent(e);
    else mousePressEvent(e);
}

// A row made current is selected alone, whatever the modifiers: Qt would let
// Ctrl unselect it and leave it current but no longer highlighted.
QItemSelectionModel::SelectionFlags CheckListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    // Any valid index replaces the selection, whatever the modifiers.
    if (index.isValid()) return QItemSelectionModel::ClearAndSelect;
    return QListWidget::selectionCommand(index, event);
}

void CheckListBox::focusInEvent(QFocusEvent* e) {
    const bool none = currentRow() < 0;
    QListWidget::focusInEvent(e);
    // Qt makes a row current on focus when none is; that row is undone here.
    if (none && currentRow() >= 0) SetListIndex(-1);
}
