#pragma once

#include <QDialog>

class CMeasurePage;
class CSettingsPage;
class CSysDefRoomSizePage;
class CSysFontPage;
class CSysMatLayoutPage;
class CSysProjectDirPage;
class CUserInfoPage;
class QPushButton;
class QTabWidget;

// "System Settings": the six pages of the settings store. A page is checked
// when it is left; OK applies every page that was shown and then copies
// every page's values into the store (ApplySettings); Apply Now applies the
// page on show; Cancel keeps what Apply Now stored and puts back a
// measurement system changed on the Measurement page.
class CSysSettingDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSysSettingDlg(QWidget* parent = nullptr, int startPage = 0);

    // Runs the sheet; after OK the values are in the store.
    int DoModal();
    void ApplySettings();
    void OnApplyNow();

    void accept() override;
    void reject() override;

    QTabWidget* Tabs() const { return m_tabs; }
    CMeasurePage* Measure() const { return m_measure; }
    CSysDefRoomSizePage* RoomSizes() const { return m_roomSizes; }
    CUserInfoPage* User() const { return m_user; }
    CSysProjectDirPage* Directories() const { return m_directories; }
    CSysMatLayoutPage* Layout() const { return m_layout; }
    CSysFontPage* Fonts() const { return m_fonts; }

private:
    CSettingsPage* PageAt(int index) const;
    void OnCurrentChanged(int index);

    QTabWidget* m_tabs = nullptr;
    CMeasurePage* m_measure = nullptr;
    CSysDefRoomSizePage* m_roomSizes = nullptr;
    CUserInfoPage* m_user = nullptr;
    CSysProjectDirPage* m_directories = nullptr;
    CSysMatLayoutPage* m_layout = nullptr;
    CSysFontPage* m_fonts = nullptr;
    QPushButton* m_apply = nullptr;
    int m_current = 0;
    bool m_switching = false;
};
