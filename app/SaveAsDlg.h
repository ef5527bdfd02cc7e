#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// "Save As": the name under which the project is stored in the online
// account, with "Save" (into the account) and, for a project that belongs
// to the account, "Save to Local". With apply set, "Save" makes the name the
// account file name and clears the local-save flag, "Save to Local" sets
// that flag. A name that is empty or holds a folder part cannot be saved.
class CSaveAsDlg : public QDialog {
    Q_OBJECT
public:
    CSaveAsDlg(const QString& fileName, bool apply, QWidget* parent = nullptr);

    QString GetFileName() const;
    QLineEdit* NameEdit() const { return m_name; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* SaveToLocalButton() const { return m_saveToLocal; }

    // Offers "Save to Local" also for a project that is not the account's
    // (while an account is set up, a project may go either way).
    void OfferSaveToLocal();

    void OnSave();
    void OnSaveToLocal();

private:
    void UpdateButtons();

    bool m_apply = false;
    QLineEdit* m_name = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_saveToLocal = nullptr;
};
