#pragma once
// A list of rows with check boxes, whose current row (ListIndex) behaves as
// the program expects of its graph list rather than as Qt moves it:
// - a left press (or the keyboard) makes a row current, and so does a right
//   press on a row (before it reports itself, so that the menu it opens acts
//   on that row); a middle press, or a right one below the rows, leaves the
//   current row as it is;
// - the current row is always the highlighted one (Ctrl does not unselect it);
// - removing the current row leaves no row current (-1);
// - the list taking the focus does not make a row current.
// It reports check-state changes only, one call per changed row (a new label
// is not a change). A row of more than 4096 characters shows them cut
// (platform/ShownLine.h); ItemText gives the whole text.
#include <QListWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget* parent = nullptr);

    int ListCount() const { return count(); }
    // The current row, -1 when none.
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int row);

    // Appends an unticked row.
    void AddItem(const std::string& text);
    // Removes row `row` (0-based); the current row goes to -1 when it is this one.
    void RemoveItem(int row);
    // Removes every row.
    void ClearItems();
    std::string ItemText(int row) const;
    void SetItemText(int row, const std::string& text);
    // A row's tick; a row that does not exist is unticked. Ticking reports
    // the change as a user's click does.
    bool Ticked(int row) const;
    void SetTicked(int row, bool ticked);

    // A copy of row `row` as it is now (its text and tick; unticked when
    // `ticked` is false), for putting it back with PutBackRow.
    std::unique_ptr<QListWidgetItem> RowCopy(int row, bool ticked) const;
    // Row `row` as `copy` holds it, without asking for memory: no tick is
    // reported, and the list's view shows it once ShowRowsPutBack is called.
    // A row that does not exist is left alone.
    void PutBackRow(int row, const QListWidgetItem& copy) noexcept;
    // Tells the list's view of the rows put back since the last call.
    void ShowRowsPutBack();

    // A row's check box changed (by the user or by SetTicked).
    std::function<void(int row)> onItemCheck;
    // A mouse button went down on the list: 1 left, 2 right, 4 middle; the
    // position in pixels.
    std::function<void(int button, int x, int y)> onMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    QListWidgetItem* Row(int row) const;
    void DataChanged(const QModelIndex& first, const QModelIndex& last);
    // The last tick seen of every row, to report changes only.
    std::vector<bool> ticks_;
    // The rows put back and not yet shown (none while first > last).
    int putBackFirst_ = 0;
    int putBackLast_ = -1;
};

// Holds a list's tick handling (onItemCheck) off while it lives: for rows the
// program ticks, unticks or removes itself, whose graphs it has put into or
// taken out of view already. The handler is taken out and left empty
// explicitly (a moved-from function is not promised to be empty), and put
// back at the end; guards nest, the innermost holding an empty handler.
class TickHandlingOff {
public:
    explicit TickHandlingOff(CheckListBox& list) : list_(list), handling_(std::exchange(list.onItemCheck, nullptr)) {}
    ~TickHandlingOff() { list_.onItemCheck = std::exchange(handling_, nullptr); }
    TickHandlingOff(const TickHandlingOff&) = delete;
    TickHandlingOff& operator=(const TickHandlingOff&) = delete;

private:
    CheckListBox& list_;
    std::function<void(int row)> handling_;
};
