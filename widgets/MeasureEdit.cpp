#include "widgets/MeasureEdit.h"

#include "widgets/MeasureText.h"

#include <QKeyEvent>

CMeasureEdit::CMeasureEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void CMeasureEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool backspace = event->key() == Qt::Key_Backspace;
    const bool character = typed.size() == 1 && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!character && !backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The unit letters stand for their marks whatever forms the box allows;
    // each mark is then checked like a typed key.
    if (typed == QLatin1String("c")) {
        TypeChecked(event, QStringLiteral("C"));
        TypeChecked(event, QStringLiteral("M"));
        return;
    }
    if (typed == QLatin1String("m")) {
        TypeChecked(event, QStringLiteral("M"));
        TypeChecked(event, QStringLiteral("R"));
        return;
    }
    if (typed == QLatin1String("r")) {
        TypeChecked(event, QStringLiteral("R"));
        return;
    }
    BeforeKey();
    const QString savedText = text();
    const bool hadSelection = hasSelectedText();
    const int savedStart = selectionStart();
    const int savedEnd = hadSelection ? savedStart + static_cast<int>(selectedText().size()) : savedStart;
    const int savedCursor = cursorPosition();

    QLineEdit::keyPressEvent(event);
    if (AcceptsMeasureText(text().toStdString(), backspace, m_imperialAllowed != 0, m_metricAllowed != 0))
        return;

    setText(savedText);
    if (hadSelection) {
        const int anchor = savedCursor == savedStart ? savedEnd : savedStart;
        setSelection(anchor, savedCursor - anchor);
    } else {
        setCursorPosition(savedCursor);
    }
}

void CMeasureEdit::TypeChecked(QKeyEvent* event, const QString& character)
{
    const int key = character.at(0).unicode();
    QKeyEvent mark(QEvent::KeyPress, key, event->modifiers() & Qt::ShiftModifier, character,
        event->isAutoRepeat(), static_cast<ushort>(event->count()));
    keyPressEvent(&mark);
}
