#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;

// The month calendar that a date field opens under itself. Picking a day (a
// click, or Enter on the highlighted day) closes it with OK; Escape cancels.
class CCalendarPopupDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCalendarPopupDlg(QWidget* parent = nullptr);

    // Opens at the screen point through the dialog runner; 1 for OK, else 0.
    int DoModalAt(const QPoint& screenPoint);
    // The picked day, valid after OK.
    QDate GetDate() const;
    QCalendarWidget* GetCalendar() const { return m_calendar; }

private:
    QCalendarWidget* m_calendar = nullptr;
};
