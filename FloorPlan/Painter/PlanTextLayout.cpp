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

long long CoveredArea(const QRect& box, const std::vector<QRect>& taken)
{
    long long area = 0;
    for (const QRect& other : taken) {
        const QRect common = box.intersected(other);
        if (!common.isEmpty())
            area += static_cast<long long>(common.width()) * common.height();
    }
    return area;
}

} // namespace

void CPlanTextLayout::Begin()
{
    m_holding = true;
    m_held.clear();
    m_taken.clear();
    m_lengths.clear();
    m_chosen.clear();
}

void CPlanTextLayout::AddLabel(
    const std::string& text, const QFont& font, TslColorRef colour, const TslRect& world, const QRect& device)
{
    m_held.push_back({ Kind::Label, text, font, colour, world, { device }, {} });
}

void CPlanTextLayout::AddTextAt(
    const std::string& text, const QFont& font, TslColorRef colour, const TslPoint& world, const QRect& device)
{
    m_held.push_back({ Kind::TextAt, text, font, colour, { world.x, world.y, world.x, world.y }, { device }, {} });
}

void CPlanTextLayout::AddLength(const std::string& text, const QFont& font, TslColorRef colour, const QLineF& side,
    const std::vector<QRect>& places)
{
    if (!places.empty())
        m_held.push_back({ Kind::Length, text, font, colour, {}, places, side });
}

CPlanTextLayout::Key CPlanTextLayout::KeyOf(const std::string& text, const QRect& box)
{
    return { text, box.x(), box.y(), box.width(), box.height() };
}

bool CPlanTextLayout::IsRepeat(const Held& length, int height) const
{
    const QPointF u = Direction(length.side);
    for (const Placed& placed : m_lengths) {
        if (placed.text != length.text)
            continue;
        const QPointF v = Direction(placed.side);
        const bool parallel = std::abs(u.x() * v.y() - u.y() * v.x()) < kParallel;
        // Close enough that the two texts would meet: the wall between the
        // rooms is thinner than the texts beside it.
        const double near = 3.0 * std::max(height, placed.height);
        if (parallel && DistanceToLine(length.side.center(), placed.side) < near
            && Overlap(placed.side, length.side) > 0.0)
            return true;
    }
    return false;
}

std::optional<QRect> CPlanTextLayout::Choose(const Held& length) const
{
    const QRect* best = nullptr;
    long long least = std::numeric_limits<long long>::max();
    for (const QRect& place : length.places) {
        const long long covered = CoveredArea(place, m_taken);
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
    CTextStyleScope style(dc, held.font, held.colour, TRANSPARENT);
    switch (held.kind) {
    case Kind::Label: {
        TslRect world = held.world;
        dc->DrawWorldTextRect(held.text, world, DT_NOPREFIX);
        break;
    }
    case Kind::TextAt:
        dc->TextOut(held.world.left, held.world.top, held.text);
        break;
    case Kind::Length: {
        const TslPoint world = dc->GetTransform()->DeviceToWorld(box.left(), box.top());
        dc->TextOut(world.x, world.y, held.text);
        break;
    }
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
    if (dc == nullptr || dc->GetTransform() == nullptr) {
        m_held.clear();
        return;
    }
    for (const Held& held : m_held) {
        if (held.kind == Kind::Length)
            continue;
        Draw(dc, held, held.places.front());
        m_taken.push_back(held.places.front());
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
        m_taken.push_back(*box);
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
