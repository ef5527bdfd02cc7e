#include "reports/proposal/InPlaceEdit.h"

#include <QFontMetrics>
#include <QKeyEvent>

#include <algorithm>

CInPlaceEdit::CInPlaceEdit(QWidget* parent, int row, int column, const QString& text, bool numeric)
    : QLineEdit(text, parent)
    , m_row(row)
    , m_column(column)
    , m_original(text)
    , m_numeric(numeric)
{
    setObjectName(QStringLiteral("inPlaceEdit"));
    setFrame(true);
}

bool CInPlaceEdit::Accepts(QChar ch) const
{
    if (!m_numeric)
        return true;
    if (ch.isDigit())
        return true;
    if (ch != QLatin1Char('.'))
        return false;
    // A point is taken only when the text left after replacing the selection
    // holds none.
    QString rest = text();
    if (hasSelectedText())
        rest.remove(selectionStart(), selectedText().size());
    return !rest.contains(QLatin1Char('.'));
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        m_cancelled = true;
        Finish();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Finish();
        return;
    }
    const QString typed = event->text();
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    if (!control && typed.size() == 1 && typed.at(0).isPrint()) {
        if (!Accepts(typed.at(0)))
            return;
        // The editor grows to the right to keep the text in view, never past
        // the grid's edge.
        const int wanted = fontMetrics().horizontalAdvance(text() + typed) + 5;
        if (wanted > width() && parentWidget() != nullptr)
            setFixedWidth(std::min(wanted, parentWidget()->width() - x()));
    }
    QLineEdit::keyPressEvent(event);
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Finish();
}

void CInPlaceEdit::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    emit EditEnded(m_row, m_column, m_cancelled ? m_original : text(), m_cancelled);
    hide();
    deleteLater();
}
