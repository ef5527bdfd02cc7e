#pragma once

#include <QListView>

// The drop-down list of the editable combo: a push button with a bar at the
// right end of the top visible entry. Releasing the button over it asks the
// combo to delete the selected entry (DeleteRequested). Clicks on the button
// never pick an entry or close the list.
class CCoolListBox : public QListView {
    Q_OBJECT
public:
    explicit CCoolListBox(QWidget* parent = nullptr);

    // Catches the button's clicks before the combo's own handling of the
    // list; called once the list belongs to its combo.
    void WatchViewport();
    // In viewport coordinates; empty without entries.
    QRect GetButtonRect() const;
    bool IsButtonPressed() const { return m_pressed; }

signals:
    void DeleteRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_pressed = false;
};
