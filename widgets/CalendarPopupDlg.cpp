#include "widgets/CalendarPopupDlg.h"

#include "platform/qt/DialogRunner.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

CCalendarPopupDlg::CCalendarPopupDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    m_calendar = new QCalendarWidget(this);
    m_calendar->setGridVisible(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, &QDialog::accept);
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
}

int CCalendarPopupDlg::DoModalAt(const QPoint& screenPoint)
{
    move(screenPoint);
    return RunDialog(*this) == QDialog::Accepted ? 1 : 0;
}

QDate CCalendarPopupDlg::GetDate() const
{
    return m_calendar->selectedDate();
}
