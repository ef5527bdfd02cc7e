#pragma once

#include "core/WorldTypes.h"

#include <string>

class CMemDC;

// A temporary dimension mark of the tools: a line between two world points
// with a length label. Only the line itself is drawn so far (one dotted
// pixel wide); the extension lines, arrowheads and label of the full mark
// come with the dimension tool.
class CMarkerLine {
public:
    CMarkerLine() = default;
    virtual ~CMarkerLine() = default;

    void SetStart(const TslPoint& start) { m_start = start; }
    void SetEnd(const TslPoint& end) { m_end = end; }
    TslPoint GetStart() const { return m_start; }
    TslPoint GetEnd() const { return m_end; }
    void SetLabel(const std::string& label) { m_label = label; }
    const std::string& GetLabel() const { return m_label; }
    // The canvas the mark is drawn on.
    void SetValue(CMemDC* dc) { m_dc = dc; }
    virtual void Draw(CMemDC* dc);

private:
    TslPoint m_start;
    TslPoint m_end;
    std::string m_label;
    CMemDC* m_dc = nullptr;
};
