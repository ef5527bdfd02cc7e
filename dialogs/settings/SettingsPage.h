#pragma once

#include <QWidget>

struct TslWindow;

// One page of the System Settings sheet. A page works on its own copy of
// the values from its construction; it checks them when it is left
// (OnKillActive) and writes them into the settings store when the sheet
// applies (OnApply). Either answers false to keep the page on show.
class CSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit CSettingsPage(const QString& caption, QWidget* parent = nullptr);

    const QString& Caption() const { return m_caption; }
    virtual void OnSetActive() {}
    virtual bool OnKillActive() { return true; }
    virtual bool OnApply() { return true; }
    virtual void OnCancel() {}

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true) { m_modified = modified; }
    // Whether the page has been on show since the sheet opened.
    bool WasShown() const { return m_shown; }
    void MarkShown() { m_shown = true; }

protected:
    // The page as the owner of messages and focused fields.
    TslWindow* Window();
    // Tags a control with the id the field checks use to focus it.
    static void SetControlId(QWidget* control, int id);

private:
    QString m_caption;
    bool m_modified = false;
    bool m_shown = false;
};
