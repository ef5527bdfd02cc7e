#pragma once

#include "widgets/TrackingTip.h"

#include <QAbstractItemView>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Tips for the entries of an open drop-down list: an entry whose tip text is
// wider than the entry shows it whole in a tip beside its left edge. Attached
// to the list while it is open; detaching destroys the tip window.
class CTipListBox : public QObject {
    Q_OBJECT
public:
    using TipText = std::function<QString(int row)>;

    explicit CTipListBox(QObject* parent = nullptr);
    ~CTipListBox() override;

    void Attach(QAbstractItemView* list, TipText tipText);
    void DetachTip();
    bool IsAttached() const { return m_list != nullptr; }
    CTrackingTip* GetTip() const { return m_tip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnMouseMove(const QPoint& at);
    void HideTip();
    void CheckCursor();

    // Both may go with the list's window before this object.
    QPointer<QAbstractItemView> m_list;
    TipText m_tipText;
    QPointer<CTrackingTip> m_tip;
    QTimer m_timer;
};
