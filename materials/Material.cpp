#include "materials/Material.h"

#include "core/UnitService.h"
#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"
#include "materials/MeasureBasis.h"
#include "materials/TilePattern.h"

#include <limits>

namespace {

constexpr const char* kTypeNames[] = { "Carpet", "Vinyl", "Tile", "Laminate", "Hardwood" };
constexpr int kTypeNameCount = 5;

// Ids come from one process-wide counter rather than from addresses, so that
// a saved id still names the same material after the program restarts.
int32_t g_nextMaterialId = 1;

int32_t NewMaterialId()
{
    const int32_t id = g_nextMaterialId;
    g_nextMaterialId = id == std::numeric_limits<int32_t>::max() ? 1 : id + 1;
    return id;
}

std::string FormatInCurrentUnits(int32_t length)
{
    std::string text;
    return GetUnitService()->FormatLength(text, length);
}

std::string TrimTrailingBlanks(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

CMaterial::CMaterial()
    : m_id(NewMaterialId())
{
}

CMaterial::~CMaterial()
{
    // Uses still counted would keep the pattern's tile materials marked as
    // used (and saved with every project) after this material is gone.
    if (m_tilePattern) {
        while (m_useCount > 0) {
            --m_useCount;
            m_tilePattern->RemoveUser();
        }
    }
}

void CMaterial::SetId(int32_t id)
{
    if (id <= 0)
        return;
    m_id = id;
    if (id >= g_nextMaterialId)
        g_nextMaterialId = id == std::numeric_limits<int32_t>::max() ? 1 : id + 1;
}

void CMaterial::RenewId()
{
    m_id = NewMaterialId();
}

std::string CMaterial::GetTypeName() const
{
    return m_type >= 0 && m_type < kTypeNameCount ? kTypeNames[m_type] : kTypeNames[0];
}

double CMaterial::PerStoredUnit() const
{
    return PresentMaterialUnit(m_unit, m_type, m_width, IsMetricMeasurement()).perStoredUnit;
}

std::string CMaterial::GetUnit() const
{
    return PresentMaterialUnit(m_unit, m_type, m_width, IsMetricMeasurement()).unit;
}

std::string& CMaterial::GetLengthUnit(std::string& out) const
{
    out = IsMetricMeasurement() ? "MR" : "LF";
    return out;
}

double CMaterial::GetUnitPrice() const
{
    return static_cast<float>(m_unitPrice / PerStoredUnit());
}

double CMaterial::GetUnitCost() const
{
    return static_cast<float>(m_unitCost / PerStoredUnit());
}

bool CMaterial::SetUnitPrice(double value)
{
    return SetStoredUnitPrice(value * PerStoredUnit());
}

bool CMaterial::SetUnitCost(double value)
{
    return SetStoredUnitCost(value * PerStoredUnit());
}

bool CMaterial::SetStoredUnitPrice(double value)
{
    // "!(value >= 0)" also refuses a NaN, which would poison every total.
    if (!(value >= 0.0))
        return false;
    m_unitPrice = static_cast<float>(value);
    return true;
}

bool CMaterial::SetStoredUnitCost(double value)
{
    if (!(value >= 0.0))
        return false;
    m_unitCost = static_cast<float>(value);
    return true;
}

float CMaterial::GetSfBox() const
{
    return static_cast<float>(m_sfBox * PerStoredUnit());
}

void CMaterial::SetSfBox(double value)
{
    m_sfBox = static_cast<float>(value / PerStoredUnit());
}

bool CMaterial::SetWidthText(const std::string& text)
{
    return ::SetLengthText(text, m_widthText, m_width);
}

bool CMaterial::SetLengthText(const std::string& text)
{
    return ::SetLengthText(text, m_lengthText, m_length);
}

bool CMaterial::SetCutMarginText(const std::string& text)
{
    return ::SetLengthText(text, m_cutMarginText, m_cutMargin);
}

bool CMaterial::SetGroutText(const std::string& text)
{
    return ::SetLengthText(text, m_groutText, m_grout);
}

CLineItem* CMaterial::GetLineItem(int index) const
{
    if (index < 0 || index >= GetLineItemCount())
        return nullptr;
    return m_lineItems[static_cast<size_t>(index)].get();
}

void CMaterial::AddLineItem(CLineItem* item)
{
    if (item)
        m_lineItems.emplace_back(item);
}

bool CMaterial::RemoveLineItem(int index)
{
    if (index < 0 || index >= GetLineItemCount())
        return false;
    m_lineItems.erase(m_lineItems.begin() + index);
    return true;
}

int CMaterial::AddUser()
{
    ++m_useCount;
    if (m_tilePattern)
        m_tilePattern->AddUser();
    return m_useCount;
}

int CMaterial::RemoveUser()
{
    if (m_useCount > 0) {
        --m_useCount;
        if (m_tilePattern)
            m_tilePattern->RemoveUser();
    }
    return m_useCount;
}

CTilePattern* CMaterial::GetTilePattern() const
{
    return m_type == kTilePattern ? m_tilePattern : nullptr;
}

void CMaterial::SetTilePattern(CTilePattern* pattern)
{
    m_type = kTilePattern;
    AttachPattern(pattern);
}

void CMaterial::AttachPattern(CTilePattern* pattern)
{
    if (pattern == m_tilePattern)
        return;
    for (int i = 0; i < m_useCount; ++i) {
        if (m_tilePattern)
            m_tilePattern->RemoveUser();
        if (pattern)
            pattern->AddUser();
    }
    m_tilePattern = pattern;
}

const std::vector<CMaterial*>& CMaterial::GetComponentMaterials() const
{
    static const std::vector<CMaterial*> kNone;
    const CTilePattern* pattern = GetTilePattern();
    return pattern ? pattern->GetMaterials() : kNone;
}

bool CMaterial::IsEqual(const CMaterial* other) const
{
    if (!other)
        return false;
    return m_lengthText == other->m_lengthText && m_widthText == other->m_widthText && m_type == other->m_type
        && m_displayColor == other->m_displayColor && m_styleCode == other->m_styleCode
        && m_styleName == other->m_styleName && m_manufacturer == other->m_manufacturer
        && m_colorCode == other->m_colorCode;
}

std::string CMaterial::GetSizeText() const
{
    switch (m_type) {
    case kCarpet:
    case kVinyl:
        return FormatInCurrentUnits(m_width);
    case kTile:
    case kLaminate:
    case kHardwood:
        return FormatInCurrentUnits(m_width) + "x" + FormatInCurrentUnits(m_length);
    default:
        return std::string();
    }
}

std::string CMaterial::GetDescription() const
{
    std::string text;
    switch (m_type) {
    case kTile:
    case kLaminate:
    case kHardwood:
        text
            = GetSizeText() + " " + GetTypeName() + " " + m_styleCode + " " + m_styleName + " " + m_colorCode;
        break;
    case kTilePattern: {
        std::string name;
        if (const CTilePattern* pattern = GetTilePattern())
            pattern->GetName(name);
        text = "Tile Pattern " + name + " " + m_styleCode + " " + m_colorCode;
        break;
    }
    default:
        text
            = GetSizeText() + " " + GetTypeName() + " " + m_styleCode + " " + m_styleName + " " + m_colorCode;
        break;
    }
    text = TrimTrailingBlanks(text);
    const std::string across = m_patternRepeat.GetHorizontalRepeat();
    const std::string along = m_patternRepeat.GetVerticalRepeat();
    if (!across.empty() || !along.empty())
        text += " (" + across + "x" + along + ")";
    return text;
}

std::string CMaterial::GetDisplayName() const
{
    if (!m_styleName.empty())
        return m_styleName;
    if (!m_styleCode.empty())
        return m_styleCode;
    if (m_type == kTilePattern) {
        std::string name;
        if (const CTilePattern* pattern = GetTilePattern())
            pattern->GetName(name);
        return name.empty() ? std::string("Tile Pattern") : name;
    }
    return GetTypeName();
}

void CMaterial::CopyFrom(const CMaterial& other)
{
    if (&other == this)
        return;
    m_type = other.m_type;
    m_styleCode = other.m_styleCode;
    m_styleName = other.m_styleName;
    m_manufacturer = other.m_manufacturer;
    m_colorCode = other.m_colorCode;
    m_unit = other.m_unit;
    m_unitPrice = other.m_unitPrice;
    m_unitCost = other.m_unitCost;
    m_displayColor = other.m_displayColor;
    m_widthText = other.m_widthText;
    m_width = other.m_width;
    m_lengthText = other.m_lengthText;
    m_length = other.m_length;
    m_cutMarginText = other.m_cutMarginText;
    m_cutMargin = other.m_cutMargin;
    m_groutText = other.m_groutText;
    m_grout = other.m_grout;
    m_wasteMargin = other.m_wasteMargin;
    m_autoWaste = other.m_autoWaste;
    m_cartonCount = other.m_cartonCount;
    m_sfBox = other.m_sfBox;
    m_maxTSeamCount = other.m_maxTSeamCount;
    m_patternRepeat = other.m_patternRepeat;
    m_lineItems.clear();
    for (const auto& item : other.m_lineItems) {
        CLineItem* copy = GetLineItemFactory()->Create();
        copy->CopyFrom(*item);
        m_lineItems.emplace_back(copy);
    }
    AttachPattern(other.m_tilePattern);
}

void ChangeMaterialUse(CMaterial*& held, CMaterial* next)
{
    if (held != nullptr)
        held->RemoveUser();
    held = next;
    if (held != nullptr)
        held->AddUser();
}

int GetMaterialTypeCount()
{
    return kTypeNameCount;
}

std::string GetMaterialTypeNameAt(int index)
{
    return index >= 0 && index < kTypeNameCount ? kTypeNames[index] : std::string();
}

std::string GetMaterialTypeName(int type)
{
    return type >= 0 && type < kTypeNameCount ? kTypeNames[type] : std::string("Unknown");
}
