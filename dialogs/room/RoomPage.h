#pragma once

#include <QWidget>

#include <functional>

class CRoomShape;

// The layout directions of a floor or a ceiling, choices 0, 1, 2.
inline constexpr const char* kDirectionNames[3] = { "Horizontal", "Vertical", "Other" };
class QBoxLayout;
class QLineEdit;
class QRadioButton;

// One page of the room property sheet. The sheet calls OnSetActive when the
// page comes to the front, OnKillActive before it is left (false keeps the
// user on it), OnApply for OK and Apply on every page that was shown, and
// ApplyToRoom once the sheet closed with OK or Apply was pressed. The room is
// the model's, borrowed for the page's life.
class CRoomPage : public QWidget {
    Q_OBJECT
public:
    explicit CRoomPage(CRoomShape* room, QWidget* parent = nullptr);

    virtual void OnSetActive();
    virtual bool OnKillActive() { return true; }
    virtual bool OnApply() { return OnKillActive(); }
    virtual void ApplyToRoom() { }

    // Whether the page has been brought to the front at least once.
    bool WasShown() const { return m_shown; }
    CRoomShape* GetRoom() const { return m_room; }

signals:
    // A control of the page changed; the sheet enables Apply.
    void Modified();

protected:
    void SetModified() { emit Modified(); }
    // After a refused value: the field takes the focus with its text selected.
    static void FocusField(QLineEdit* edit);
    static QString FormatLength(int length);
    // Three radio buttons of one group, added to the layout; a click runs
    // onClick with the button's index.
    void MakeRadioGroup(QRadioButton* (&buttons)[3], const char* const (&names)[3], QBoxLayout* layout,
        std::function<void(int)> onClick);

    CRoomShape* m_room = nullptr;

private:
    bool m_shown = false;
};
