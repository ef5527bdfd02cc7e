#pragma once

#include "dialogs/settings/SettingsPage.h"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Project Directories": the default folders, the name a new project gets,
// the two tax rates, the room-type label lists kept as a file of their own,
// and whether background images travel inside the project file.
class CSysProjectDirPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CSysProjectDirPage(QWidget* parent = nullptr);

    bool OnApply() override;
    void OnLoadRoomTypes();
    void OnSaveRoomTypes();

    std::string GetPlanImageDir() const;
    std::string GetDiagramDir() const;
    std::string GetProjectHomeDir() const;
    std::string GetSyncDir() const;
    std::string GetProjectDefaultName() const;
    float GetTaxRate() const { return m_taxRate; }
    float GetSecondTaxRate() const { return m_secondTaxRate; }

    QLineEdit* Field(const char* name) const;
    QCheckBox* UseDefaultRoomType() const { return m_useDefaultRoomType; }
    QCheckBox* SaveImages() const { return m_saveImages; }
    QPushButton* LoadButton() const { return m_load; }
    QLabel* Hint() const { return m_hint; }

    // The rate as the page shows it: four decimals, no percent sign.
    static QString FormatRate(float rate);

private:
    void OnNameEdited(const QString& text);
    void Browse(QLineEdit* field, const QString& title);

    float m_taxRate = 0.0f;
    float m_secondTaxRate = 0.0f;
    QString m_lastValidName;
    QCheckBox* m_useDefaultRoomType = nullptr;
    QCheckBox* m_saveImages = nullptr;
    QPushButton* m_load = nullptr;
    QLabel* m_hint = nullptr;
};
