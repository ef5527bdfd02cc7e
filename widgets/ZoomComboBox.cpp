#include "widgets/ZoomComboBox.h"

#include "widgets/ZoomEdit.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWheelEvent>

#include <climits>
#include <cstdlib>

namespace {

// The number at the start of a text as the standard conversion reads it:
// leading blanks, a sign, digits; 0 when there is none. Kept within int.
long long LeadingNumber(const QString& text)
{
    const std::string bytes = text.toStdString();
    size_t at = 0;
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < bytes.size() && (bytes[at] == '-' || bytes[at] == '+'))
        negative = bytes[at++] == '-';
    long long value = 0;
    for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
        value = value * 10 + (bytes[at] - '0');
        if (value > INT_MAX)
            value = INT_MAX;
    }
    return negative ? -value : value;
}

} // namespace

CZoomComboBox::CZoomComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    m_edit = new CZoomEdit(this);
    m_edit->SetOwner(this);
    setLineEdit(m_edit);
    m_edit->setMaxLength(32767);
    connect(this, &QComboBox::activated, this,
        [this] { QMetaObject::invokeMethod(this, &CZoomComboBox::SelectionChanged, Qt::QueuedConnection); });
}

QString CZoomComboBox::NormaliseZoomText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    QString number = trimmed;
    if (number.endsWith(QLatin1Char('%')))
        number.chop(1);
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return trimmed;
    }
    return QString::number(LeadingNumber(number)) + QLatin1Char('%');
}

void CZoomComboBox::Confirm(const QString& text)
{
    m_zoomText = NormaliseZoomText(text);
    QMetaObject::invokeMethod(this, &CZoomComboBox::SelectionChanged, Qt::QueuedConnection);
    // With the list closed no entry may stay selected, or the owner would
    // read the entry instead of what was typed.
    if (!view()->isVisible()) {
        setCurrentIndex(-1);
        setEditText(m_zoomText);
    }
}

void CZoomComboBox::ConfirmText(const QString& text)
{
    Confirm(text);
}

void CZoomComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Confirm(currentText());
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CZoomComboBox::wheelEvent(QWheelEvent* event)
{
    // The last three entries are the fit commands; the wheel never reaches
    // them.
    const int delta = event->angleDelta().y() / 120;
    if (currentIndex() == count() - 4 && delta < 0) {
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

bool CZoomComboBox::StepZoom(int steps)
{
    if (count() == 0)
        return false;
    const long long shown = LeadingNumber(currentText());
    int best = -1;
    long long smallest = LLONG_MAX;
    for (int i = 0; i < count(); ++i) {
        const long long distance = std::llabs(LeadingNumber(itemText(i)) - shown);
        if (distance >= smallest)
            break;
        smallest = distance;
        best = i;
    }
    const int target = best + steps;
    if (target < 0 || target >= count() || !itemText(target).contains(QLatin1Char('%')))
        return false;
    setCurrentIndex(target);
    emit SelectionChanged();
    return true;
}
