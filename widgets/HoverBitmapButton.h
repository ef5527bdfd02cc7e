#pragma once

#include <QBitmap>
#include <QColor>
#include <QPixmap>
#include <QPushButton>

// A push button drawn as a picture: with a classic raised frame, or flat,
// showing a frame and its hover picture only while the mouse is over it.
// Each picture is drawn through a mask of its transparent colour, so that
// colour shows what lies behind the button. Checkable buttons keep the hover
// picture while checked.
class CHoverBitmapButton : public QPushButton {
    Q_OBJECT
public:
    explicit CHoverBitmapButton(QWidget* parent = nullptr);

    // 0 on success, 1 when the hover picture is missing, 2 when a mask
    // cannot be made (the pictures are then dropped). A null normal picture
    // means the hover picture shows in every state. An invalid colour means
    // no transparent colour.
    int LoadBitmaps(const QPixmap& hover, const QColor& hoverTransparent, const QPixmap& normal = QPixmap(),
        const QColor& normalTransparent = QColor());
    void SetFlat(bool flat, bool repaint = true);
    bool IsFlat() const { return m_flat; }
    // Shows the parent's background behind the picture instead of the face
    // colour.
    void DrawTransparent(bool repaint = true);
    // No margins; the button takes the hover picture's size.
    void SizeToBitmap();
    // 1 and 2 check the button, anything else unchecks it.
    void SetCheck(int state);
    int GetCheck() const { return isChecked() ? 1 : 0; }
    bool IsHover() const { return m_hover; }
    // The picture the button shows in its present state.
    const QPixmap& CurrentBitmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CancelHover();
    static bool MakeMasked(QPixmap& picture, const QColor& transparent);

    QPixmap m_hoverBitmap;
    QPixmap m_normalBitmap;
    int m_marginX = 3;
    int m_marginY = 3;
    QPoint m_pressedOffset { 1, 1 };
    bool m_flat = true;
    bool m_hover = false;
    bool m_drawTransparent = false;
    bool m_drawBorder = true;
    bool m_drawFlatFocus = false;
    bool m_trackWhenInactive = true;
};
