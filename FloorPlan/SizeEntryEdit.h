#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

class CDrawState;
class QLabel;

// The status bar's size entry: while the user draws a free-form outline the
// length of the next side can be typed here instead of clicked. Enter places
// the next corner at the typed distance from the last corner, towards the
// mouse; Escape and Space reach the free-drawing tools.
//
// The frame puts it on its status bar with Reposition(), which lays out the
// "Enter Size:" label and the box in the bar's first place. The free-drawing
// tools hand it their states and the current segment.
class CSizeEntryEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CSizeEntryEdit(QWidget* parent = nullptr);
    ~CSizeEntryEdit() override;

    // The last fixed corner and the mouse point (world units).
    void SetSegment(int x1, int y1, int x2, int y2);
    // The segment is longer than 50 mm along x or y.
    bool HasDirection() const;
    // Places a corner from the typed length; 1 when one was placed.
    int ApplyTypedLength();
    // The free-drawn floor state and the free-drawn hole state, which take
    // the typed corners (either may be null).
    void SetFreeDrawStates(CDrawState* floorState, CDrawState* holeState);
    // Lays the label and the box out in the parent status bar; nothing
    // while the box has no status bar or the bar is hidden.
    void Reposition();
    // Hides the box and blanks and hides its label: no tool takes typed
    // lengths, and the status bar's message takes the place.
    void ClearPane();
    QLabel* GetLabel() const { return m_label; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool IsFreeDrawActive() const;

    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    CDrawState* m_floorState = nullptr;
    CDrawState* m_holeState = nullptr;
    QLabel* m_label = nullptr;
};

// The main frame's place for the size entry: a free-drawing tool that starts
// hands the frame its entry, one that stops hands over null. The frame
// installs it (none in tests, where the tools have no entry unless given
// one).
using SizeEntryHost = std::function<void(CSizeEntryEdit*)>;
void SetSizeEntryHost(SizeEntryHost host);
const SizeEntryHost& GetSizeEntryHost();

// Completes a typed feet-and-inch text in place (12 becomes 12'0", 6"
// becomes 0'6", 12'6 becomes 12'6"); 1 when the text is acceptable, 0 when
// it is not. Metric texts are accepted unchanged.
int CompleteFeetInchText(std::string& text);
