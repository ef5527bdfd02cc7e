#include "FloorPlan/Painter/PlanTextLayout.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Painter/TextStyleScope.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sides this close to parallel (sine of the angle between them) measure the
// same wall when they also lie close together.
constexpr double kParallel = 0.05;

QPointF Direction(const QLineF& line)
{
    const double length = line.length();
    return length > 0.0 ? QPointF(line.dx() / length, line.dy() / length) : QPointF(1.0, 0.0);
}

double DistanceToLine(const QPointF& point, const QLineF& line)
{
    const QPointF u = Direction(line);
    const QPointF d = point - line.p1();
    return std::abs(d.x() * u.y() - d.y() * u.x());
}

// How far the two segments overlap along the first one's direction.
double Overlap(const QLineF& a, const QLineF& b)
{
    const QPointF u = Direction(a);
    auto along = [&](const QPointF& p) { return (p - a.p1()).x() * u.x() + (p - a.p1()).y() * u.y(); };
    const double a0 = 0.0;
    const double a1 = a.length();
    const double b0 = std::min(along(b.p1()), along(b.p2()));
    const double b1 = std::max(along(b.p1()), along(b.p2()));
    return std::min(a1, b1) - std::max(a0, b0);
}

// The side of the grid's square cells, in device pixels: a few texts high.
constexpr int kCell = 64;

int CellOf(int coordinate)
{
    return coordinate >= 0 ? coordinate / kCell : (coordinate - kCell + 1) / kCell;
}

long long CellKey(int x, int y)
{
    return (static_cast<long long>(x) << 32) ^ static_cast<unsigned int>(y);
}

using CellMap = std::unordered_map<long long, std::vector<int>>;

void Register(CellMap& cells, const QRect& box, int index)
{
    for (int y = CellOf(box.top()); y <= CellOf(box.bottom()) && !box.isEmpty(); ++y)
        for (int x = CellOf(box.left()); x <= CellOf(box.right()); ++x)
            cells[CellKey(x, y)].push_back(index);
}

// The indexes registered in the cells the box lies in, each once, in order.
std::vector<int> IndexesIn(const CellMap& cells, const QRect& box)
{
    std::vector<int> indexes;
    for (int y = CellOf(box.top()); y <= CellOf(box.bottom()) && !box.isEmpty(); ++y)
        for (int x = CellOf(box.left()); x <= CellOf(box.right()); ++x)
            if (const auto cell = cells.find(CellKey(x, y)); cell != cells.end())
                indexes.insert(indexes.end(), cell->second.begin(), cell->second.end());
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

// Whether `found` holds for any index registered in the cells the box lies
// in. An index in several of the cells may be asked more than once: in a
// plan zoomed out far the cells are crowded, and sorting them apart for each
// question would cost more than the repeats.
template <typename Found> bool AnyIn(const CellMap& cells, const QRect& box, Found found)
{
    for (int y = CellOf(box.top()); y <= CellOf(box.bottom()) && !box.isEmpty(); ++y)
        for (int x = CellOf(box.left()); x <= CellOf(box.right()); ++x)
            if (const auto cell = cells.find(CellKey(x, y)); cell != cells.end())
                for (int index : cell->second)
                    if (found(index))
                        return true;
    return false;
}

} // namespace

void CPlanTextLayout::Begin()
{
    m_holding = true;
    m_held.clear();
    m_taken.clear();
    m_cells.clear();
    m_lengths.clear();
    m_lengthCells.clear();
    m_chosen.clear();
}

void CPlanTextLayout::Take(const QRect& box)
{
    Register(m_cells, box, static_cast<int>(m_taken.size()));
    m_taken.push_back(box);
}

long long CPlanTextLayout::CoveredArea(const QRect& box) const
{
    long long area = 0;
    // Each taken box once, however many of the box's cells it lies in.
    for (int index : IndexesIn(m_cells, box)) {
        const QRect common = box.intersected(m_taken[static_cast<std::size_t>(index)]);
        if (!common.isEmpty())
            area += static_cast<long long>(common.width()) * common.height();
    }
    return area;
}

void CPlanTextLayout::AddLabel(const std::string& text, const QFont& font, TslColorRef colour, const QRect& device)
{
    m_held.push_back({ Kind::Label, text, font, colour, { device }, {} });
}

void CPlanTextLayout::AddTextAt(const std::string& text, const QFont& font, TslColorRef colour, const QRect& device)
{
    m_held.push_back({ Kind::TextAt, text, font, colour, { device }, {} });
}

void CPlanTextLayout::AddLength(const std::string& text, const QFont& font, TslColorRef colour, const QLineF& side,
    const std::vector<QRect>& places)
{
    if (!places.empty())
        m_held.push_back({ Kind::Length, text, font, colour, places, side });
}

CPlanTextLayout::Key CPlanTextLayout::KeyOf(const std::string& text, const QRect& box)
{
    return { text, box.x(), box.y(), box.width(), box.height() };
}

// A side's device box grown by a margin on every side.
QRect CPlanTextLayout::Around(const QLineF& side, double margin)
{
    const int grow = static_cast<int>(std::ceil(margin)) + 1;
    const QRect box = QRectF(side.p1(), side.p2()).normalized().toAlignedRect();
    return box.adjusted(-grow, -grow, grow, grow);
}

bool CPlanTextLayout::IsRepeat(const Held& length, int height) const
{
    // A length repeated lies within three text heights of the placed one's
    // side (the two sides parallel to a twentieth of their length): only
    // the lengths registered in the cells around the side can be.
    const QRect around = Around(length.side, 3.0 * height + 0.05 * length.side.length());
    const QPointF u = Direction(length.side);
    return AnyIn(m_lengthCells, around, [&](int index) {
        const Placed& placed = m_lengths[static_cast<std::size_t>(index)];
        if (placed.text != length.text)
            return false;
        const QPointF v = Direction(placed.side);
        const bool parallel = std::abs(u.x() * v.y() - u.y() * v.x()) < kParallel;
        // Close enough that the two texts would meet: the wall between the
        // rooms is thinner than the texts beside it.
        const double near = 3.0 * std::max(height, placed.height);
        return parallel && DistanceToLine(length.side.center(), placed.side) < near
            && Overlap(placed.side, length.side) > 0.0;
    });
}

std::optional<QRect> CPlanTextLayout::Choose(const Held& length) const
{
    const QRect* best = nullptr;
    long long least = std::numeric_limits<long long>::max();
    for (const QRect& place : length.places) {
        const long long covered = CoveredArea(place);
        if (covered == 0)
            return place;
        if (covered < least) {
            least = covered;
            best = &place;
        }
    }
    // Crowded all round: the place least covered still shows the figure.
    return best ? std::optional<QRect>(*best) : std::nullopt;
}

void CPlanTextLayout::Draw(CMemDC* dc, const Held& held, const QRect& box) const
{
    // Placed by its pixels: a printed layout moves the world under a floor
    // while it draws (beside its legend) and back before the texts go down.
    CViewTransform* transform = dc->GetTransform();
    const TslPoint topLeft = transform->DeviceToWorld(box.left(), box.top());
    CTextStyleScope style(dc, held.font, held.colour, TRANSPARENT);
    if (held.kind == Kind::Label) {
        const TslPoint bottomRight = transform->DeviceToWorld(box.right() + 1, box.bottom() + 1);
        TslRect world { topLeft.x, topLeft.y, bottomRight.x, bottomRight.y };
        dc->DrawWorldTextRect(held.text, world, DT_NOPREFIX);
    } else {
        dc->TextOut(topLeft.x, topLeft.y, held.text);
    }
}

void CPlanTextLayout::Finish(CMemDC* dc)
{
    Flush(dc);
    m_holding = false;
}

void CPlanTextLayout::Flush(CMemDC* dc)
{
    // The texts of a floor drawn before still show where the next floor
    // leaves them uncovered: they stay taken. Only a floor's own lengths
    // repeat each other.
    m_lengths.clear();
    m_lengthCells.clear();
    if (dc == nullptr || dc->GetTransform() == nullptr) {
        m_held.clear();
        return;
    }
    for (const Held& held : m_held) {
        if (held.kind == Kind::Length)
            continue;
        Draw(dc, held, held.places.front());
        Take(held.places.front());
    }
    for (const Held& held : m_held) {
        if (held.kind != Kind::Length)
            continue;
        const QRect& preferred = held.places.front();
        if (IsRepeat(held, preferred.height())) {
            m_chosen[KeyOf(held.text, preferred)] = std::nullopt;
            continue;
        }
        const std::optional<QRect> box = Choose(held);
        m_chosen[KeyOf(held.text, preferred)] = box;
        if (!box)
            continue;
        Draw(dc, held, *box);
        Take(*box);
        Register(m_lengthCells, Around(held.side, 3.0 * preferred.height()), static_cast<int>(m_lengths.size()));
        m_lengths.push_back({ held.text, held.side, preferred.height() });
    }
    m_held.clear();
}

std::optional<std::optional<QRect>> CPlanTextLayout::PlaceOf(const std::string& text, const QRect& preferred) const
{
    const auto found = m_chosen.find(KeyOf(text, preferred));
    if (found == m_chosen.end())
        return std::nullopt;
    return found->second;
}

CPlanTextLayout* GetPlanTextLayout()
{
    static CPlanTextLayout layout;
    return &layout;
}
