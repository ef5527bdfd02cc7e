#pragma once

#include <QDialog>
#include <QString>

class CHoverBitmapButton;
class QCheckBox;

// "TSL Quick Start Guide": a small modeless window that leads a new user to
// the settings, the material database, the tutorial and the maker's demo and
// support pages, and says whether it shows at start-up. Closing only hides
// it.
class CQuickStartGuideDlg : public QDialog {
    Q_OBJECT
public:
    enum Button { kMeasurement, kCompany, kMaterials, kTutorial, kLiveDemo, kSupport, kButtonCount };

    static constexpr const char* kLiveDemoUrl = "https://www.tessaline.com/live-demo/";
    static constexpr const char* kSupportUrl = "https://www.tessaline.com/support/";

    explicit CQuickStartGuideDlg(QWidget* parent = nullptr);

    CHoverBitmapButton* ButtonAt(Button button) const { return m_buttons[button]; }
    QCheckBox* ShowAtStartup() const { return m_showAtStartup; }

    // Stores the start-up choice and hides the window.
    void OnClose();

signals:
    // The material database may have changed.
    void MaterialsChanged();
    // The guide was closed with its button.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnButton(Button button);
    static void OpenAddress(const QString& address);

    CHoverBitmapButton* m_buttons[kButtonCount] = {};
    QCheckBox* m_showAtStartup = nullptr;
};
