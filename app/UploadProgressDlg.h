#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// "Upload File": the modeless progress of the running account save or
// upload, owned by the main window. A 200 ms timer shows the shared
// per-mille progress and the name of the file being sent.
//
// Cancel (or closing it) asks whether to stop the upload: Yes stops it and
// waits for the worker; No lets it go on. Either way the dialog is hidden,
// its timer stopped, the bar reset and the main window takes the focus back.
class CUploadProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit CUploadProgressDlg(QWidget* parent);

    // Cancels the running work and waits for it.
    void SetStopRequest(std::function<void()> stop) { m_stop = std::move(stop); }

    // Shown with the timer running, from 0.
    void Start();
    // The work has ended: the timer stops and the dialog goes.
    void Finish();
    // The bar shows the value modulo 1001.
    void SetProgress(int value);
    void SetText(const QString& text);
    // One tick of the timer.
    void OnTimer();

    QProgressBar* ProgressBar() const { return m_bar; }
    QLabel* TextLabel() const { return m_text; }
    QPushButton* CancelButton() const { return m_cancel; }
    QTimer* RefreshTimer() const { return m_timer; }

    void reject() override;

private:
    QProgressBar* m_bar = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_cancel = nullptr;
    QTimer* m_timer = nullptr;
    std::function<void()> m_stop;
};
