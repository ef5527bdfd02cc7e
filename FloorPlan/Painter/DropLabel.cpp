#include "FloorPlan/Painter/DropLabel.h"

void CDropLabel::AddPieceLabel(const std::string& label)
{
    m_pieceLabels.push_back(label);
}

int CDropLabel::GetPieceLabelCount() const
{
    return static_cast<int>(m_pieceLabels.size());
}

std::string CDropLabel::GetPieceLabel(int index) const
{
    if (index < 0 || index >= GetPieceLabelCount()) {
        return {};
    }
    return m_pieceLabels[static_cast<std::size_t>(index)];
}
