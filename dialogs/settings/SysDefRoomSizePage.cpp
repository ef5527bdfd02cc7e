#include "dialogs/settings/SysDefRoomSizePage.h"

#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/GraphicsPlatform.h"
#include "projectfile/FieldValidators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kNotNumberMessageId = 41832u;
constexpr unsigned int kStairRunMessageId = 41846u;

struct CLengthField {
    const char* name;
    int controlId;
};

const CLengthField kLengthFields[] = { { "wallThickness", 1171 }, { "roomWidth", 1053 }, { "roomLength", 1052 },
    { "hallwayWidth", 1043 }, { "hallwayLength", 1042 }, { "closetWidth", 1030 }, { "closetLength", 1029 },
    { "landingWidth", 1048 }, { "landingLength", 1047 }, { "stairwayWidth", 1128 }, { "tread", 1127 },
    { "riser", 1132 } };

struct CSwitch {
    const char* name;
    const char* caption;
    int controlId;
};

const CSwitch kSwitches[] = { { "showSizes", "Show default sizes for room entry", 1129 },
    { "showWallBase", "Show wall base at room creation", 1130 },
    { "showExpanded", "Show wall and ceiling expanded surfaces at room creation", 1153 },
    { "allowDuplicate", "Allow duplicating room label", 1133 }, { "autoAlign", "Automatically align walls", 1506 } };

struct CLabelCombo {
    const char* name;
    int controlId;
    CObjectList* (CSystemSetting::*list)();
    const std::string& (CSystemSetting::*label)() const;
};

const CLabelCombo kLabels[] = {
    { "roomLabel", 1070, &CSystemSetting::GetRoomLabelList, &CSystemSetting::GetDefRoomLabel },
    { "closetLabel", 1031, &CSystemSetting::GetClosetLabelList, &CSystemSetting::GetDefClosetLabel },
    { "landingLabel", 1175, &CSystemSetting::GetLandingLabelList, &CSystemSetting::GetDefLandingLabel },
    { "hallwayLabel", 1172, &CSystemSetting::GetHallwayLabelList, &CSystemSetting::GetDefHallwayLabel },
    { "stairwayLabel", 1174, &CSystemSetting::GetStairwayLabelList, &CSystemSetting::GetDefStairwayLabel },
};

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

int StoredLength(const CSystemSetting* s, int which)
{
    switch (which) {
    case 0: return s->GetDefWallThick();
    case 1: return s->GetDefRoomWidth();
    case 2: return s->GetDefRoomLength();
    case 3: return s->GetDefHallwayWidth();
    case 4: return s->GetDefHallwayLength();
    case 5: return s->GetDefClosetWidth();
    case 6: return s->GetDefClosetLength();
    case 7: return s->GetDefLandingWidth();
    case 8: return s->GetDefLandingLength();
    case 9: return s->GetDefStairwayWidth();
    case 10: return s->GetDefStairwayLength();
    default: return s->GetDefStairwayHeight();
    }
}

} // namespace

CSysDefRoomSizePage::CSysDefRoomSizePage(QWidget* parent)
    : CSettingsPage(QStringLiteral("Default Room Settings"), parent)
{
    CSystemSetting* settings = GetSystemSetting();
    for (int i = 0; i < kLengths; ++i) {
        m_lengths[i] = new QLineEdit(this);
        m_lengths[i]->setObjectName(QString::fromLatin1(kLengthFields[i].name));
        SetControlId(m_lengths[i], kLengthFields[i].controlId);
        connect(m_lengths[i], &QLineEdit::textEdited, this, [this] { SetModified(); });
        // Leaving a length field tidies its text at once, valid or not.
        connect(m_lengths[i], &QLineEdit::editingFinished, this, [edit = m_lengths[i]] {
            std::string text = edit->text().toStdString();
            edit->setText(QString::fromStdString(NormalizeLengthText(text)));
        });
    }
    m_freeDrawLabel = new QLineEdit(QString::fromStdString(settings->GetDefFreeDrawLabel()), this);
    m_freeDrawLabel->setObjectName(QStringLiteral("freeDrawLabel"));
    SetControlId(m_freeDrawLabel, 1154);
    m_stepsText = new QLineEdit(this);
    m_stepsText->setObjectName(QStringLiteral("steps"));
    SetControlId(m_stepsText, 1131);
    connect(m_stepsText, &QLineEdit::textEdited, this, [this] { SetModified(); });

    auto* switches = new QGroupBox(QStringLiteral("Initial Settings"));
    auto* switchBox = new QVBoxLayout(switches);
    const int stored[] = { settings->GetDisplayEntitySizes(), settings->GetShowWallBase(),
        settings->GetShowExpandWallCeiling(), settings->GetAllowDuplicateRoomLabel(), settings->GetAutoAlign() };
    for (size_t i = 0; i < std::size(kSwitches); ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(kSwitches[i].caption), this);
        box->setObjectName(QString::fromLatin1(kSwitches[i].name));
        SetControlId(box, kSwitches[i].controlId);
        box->setChecked(stored[i] != 0);
        switchBox->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this] { SetModified(); });
        // Turning the default sizes on shows the stored sizes again.
        if (kSwitches[i].controlId == 1129) {
            connect(box, &QCheckBox::clicked, this, [this](bool on) {
                if (on)
                    ReloadLengthsFromSettings(0);
            });
        }
    }

    for (const CLabelCombo& label : kLabels) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(label.name));
        SetControlId(combo, label.controlId);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The default label is what the user types, not a completion of it.
        combo->setCompleter(nullptr);
        combo->setEditText(QString::fromStdString((settings->*label.label)()));
        connect(combo, &QComboBox::editTextChanged, this, [this] { SetModified(); });
    }

    const int system = settings->GetMeasurementSystem();
    const int unit = settings->GetMeasurementUnit();
    for (int i = 0; i < kLengths; ++i)
        SetLength(static_cast<Length>(i), StoredLength(settings, i), system, unit, 0);
    m_steps = settings->GetDefStairwayStairs();
    m_stepsText->setText(QString::number(m_steps));

    auto group = [](const char* title, std::initializer_list<std::pair<const char*, QWidget*>> rows) {
        auto* box = new QGroupBox(QString::fromLatin1(title));
        auto* form = new QFormLayout(box);
        for (const auto& [label, widget] : rows)
            form->addRow(QString::fromLatin1(label), widget);
        return box;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(group("Default Room Sizes", { { "Width:", m_lengths[kRoomW] }, { "Length:", m_lengths[kRoomL] },
                        { "Label:", Combo("roomLabel") } }),
        0, 0);
    grid->addWidget(group("Default Hallway Sizes", { { "Width:", m_lengths[kHallW] }, { "Length:", m_lengths[kHallL] },
                        { "Label:", Combo("hallwayLabel") } }),
        0, 1);
    grid->addWidget(group("Default Closet Sizes", { { "Width:", m_lengths[kClosetW] },
                        { "Length:", m_lengths[kClosetL] }, { "Label:", Combo("closetLabel") } }),
        1, 0);
    grid->addWidget(group("Default Landing Sizes", { { "Width:", m_lengths[kLandW] }, { "Length:", m_lengths[kLandL] },
                        { "Label:", Combo("landingLabel") } }),
        1, 1);
    grid->addWidget(group("Default Stairway Sizes", { { "Width:", m_lengths[kStairW] }, { "Tread:", m_lengths[kTread] },
                        { "Riser:", m_lengths[kRiser] }, { "Steps:", m_stepsText },
                        { "Label:", Combo("stairwayLabel") } }),
        2, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(group("Default Wall Thickness", { { "", m_lengths[kWall] } }));
    side->addWidget(group("Default Free-drawing Label", { { "", m_freeDrawLabel } }));
    side->addWidget(switches);
    grid->addLayout(side, 2, 1);
    setLayout(grid);
}

QLineEdit* CSysDefRoomSizePage::Edit(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name), Qt::FindChildrenRecursively);
}

QComboBox* CSysDefRoomSizePage::Combo(const char* name) const
{
    return findChild<QComboBox*>(QString::fromLatin1(name));
}

QCheckBox* CSysDefRoomSizePage::Switch(const char* name) const
{
    return findChild<QCheckBox*>(QString::fromLatin1(name));
}

void CSysDefRoomSizePage::SetLength(Length which, int value, int system, int unit, int keep)
{
    std::string text;
    GetUnitService()->FormatLength(text, value, system, unit, keep, 0);
    m_lengths[which]->setText(QString::fromStdString(text));
    if (which == kWall)
        NormalizeWallThickness();
}

int CSysDefRoomSizePage::ParseStored(Length which) const
{
    const CSystemSetting* settings = GetSystemSetting();
    int value = 0;
    GetUnitService()->ParseLengthText(
        Text(m_lengths[which]), settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), value);
    return value;
}

void CSysDefRoomSizePage::NormalizeWallThickness()
{
    const CSystemSetting* settings = GetSystemSetting();
    int value = ParseStored(kWall);
    // A thickness that reads as nothing becomes 152 mm, not the stored
    // default.
    if (value == 0)
        value = 1520;
    std::string text;
    GetUnitService()->FormatLength(text, value, settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), 0, 0);
    m_lengths[kWall]->setText(QString::fromStdString(text));
}

void CSysDefRoomSizePage::ConvertLengthTexts(int system, int unit)
{
    for (int i = 0; i < kLengths; ++i) {
        int value = ParseStored(static_cast<Length>(i));
        if (i == kWall && value == 0)
            value = 1520;
        std::string text;
        GetUnitService()->FormatLength(text, value, system, unit, 1, 0);
        m_lengths[i]->setText(QString::fromStdString(text));
    }
}

void CSysDefRoomSizePage::ReloadLengthsFromSettings(int source)
{
    const CSystemSetting* settings = GetSystemSetting();
    int system = settings->GetMeasurementSystem();
    int unit = settings->GetMeasurementUnit();
    if (source == 1 && m_measureSource)
        std::tie(system, unit) = m_measureSource();
    for (int i = 0; i < kLengths; ++i)
        SetLength(static_cast<Length>(i), StoredLength(settings, i), system, unit, 0);
    m_steps = settings->GetDefStairwayStairs();
}

void CSysDefRoomSizePage::FillLabelCombos()
{
    CSystemSetting* settings = GetSystemSetting();
    for (const CLabelCombo& label : kLabels) {
        QComboBox* combo = Combo(label.name);
        const bool wasModified = IsModified();
        combo->clear();
        QStringList names;
        CObjectList* list = (settings->*label.list)();
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
            names << QString::fromStdString(*static_cast<std::string*>(list->GetAt(i)));
        names.sort();
        combo->addItems(names);
        combo->setCurrentIndex(-1);
        combo->setEditText(QString::fromStdString((settings->*label.label)()));
        SetModified(wasModified);
    }
}

void CSysDefRoomSizePage::OnSetActive()
{
    ReloadLengthsFromSettings(1);
    FillLabelCombos();
}

bool CSysDefRoomSizePage::OnKillActive()
{
    TslWindow* window = Window();
    const Length order[] = { kWall, kRoomW, kRoomL, kHallW, kHallL, kClosetW, kClosetL, kLandW, kLandL, kStairW, kTread };
    auto checkLength = [&](Length which) {
        std::string text = Text(m_lengths[which]);
        const int ok = ValidateLengthField(text, kLengthFields[which].controlId, window, 0, kMaximumShapeSize,
            kInvalidFieldMessageId, kSizeOutOfRangeMessageId, 1);
        return ok != 0;
    };
    for (Length which : order)
        if (!checkLength(which))
            return false;
    std::string steps = Text(m_stepsText);
    if (ValidateIntegerField(steps, 1131, window, kNotNumberMessageId, 1, 0, 0) == 0)
        return false;
    if (!checkLength(kRiser))
        return false;
    // Digits only, so a long run can be refused before it overflows.
    const bool tooLong = steps.size() > 7;
    m_steps = tooLong ? 0 : std::stoi(steps);
    const long long run = static_cast<long long>(ParseStored(kTread)) + ParseStored(kRiser);
    const long long total = tooLong ? static_cast<long long>(kMaximumShapeSize) + 1 : run * m_steps;
    if (total <= 0 || total > kMaximumShapeSize) {
        int value = static_cast<int>(std::min<long long>(total, kMaximumShapeSize + 1LL));
        ValidateRangeField(&value, 0, kMaximumShapeSize, 0, window, kStairRunMessageId, 1);
        return false;
    }
    // Labels are trimmed in order; an empty one is taken as it is and the
    // ones after it keep their blanks.
    QLineEdit* labels[] = { m_freeDrawLabel, Combo("roomLabel")->lineEdit(), Combo("hallwayLabel")->lineEdit(),
        Combo("closetLabel")->lineEdit(), Combo("landingLabel")->lineEdit(), Combo("stairwayLabel")->lineEdit() };
    for (QLineEdit* label : labels) {
        const QString trimmed = label->text().trimmed();
        label->setText(trimmed);
        if (trimmed.isEmpty())
            break;
    }
    CSystemSetting* settings = GetSystemSetting();
    AddUniqueString(GetRoomLabel(), settings->GetRoomLabelList());
    AddUniqueString(GetLandingLabel(), settings->GetLandingLabelList());
    AddUniqueString(GetHallwayLabel(), settings->GetHallwayLabelList());
    AddUniqueString(GetClosetLabel(), settings->GetClosetLabelList());
    AddUniqueString(GetStairwayLabel(), settings->GetStairwayLabelList());
    return true;
}

bool CSysDefRoomSizePage::OnApply()
{
    SaveToSettings();
    SetModified(false);
    return true;
}

void CSysDefRoomSizePage::SaveToSettings()
{
    CSystemSetting* s = GetSystemSetting();
    s->SetShowWallBase(GetWallBaseFlag());
    s->SetDisplayEntitySizes(GetDisplaySizesFlag());
    s->SetShowExpandWallCeiling(GetShowExpandedSurfacesFlag());
    s->SetAllowDuplicateRoomLabel(GetAllowDuplicateLabelFlag());
    s->SetAutoAlign(GetAutoAlignFlag());
    s->SetDefRoomWidth(GetRoomWidth());
    s->SetDefRoomLength(GetRoomLength());
    s->SetDefRoomLabel(GetRoomLabel());
    s->SetDefClosetWidth(GetClosetWidth());
    s->SetDefClosetLength(GetClosetLength());
    s->SetDefClosetLabel(GetClosetLabel());
    s->SetDefLandingWidth(GetLandingWidth());
    s->SetDefLandingLength(GetLandingLength());
    s->SetDefLandingLabel(GetLandingLabel());
    s->SetDefWallThick(GetWallThickness());
    NormalizeWallThickness();
    s->SetDefFreeDrawLabel(GetFreeDrawLabel());
    s->SetDefHallwayWidth(GetHallwayWidth());
    s->SetDefHallwayLength(GetHallwayLength());
    s->SetDefHallwayLabel(GetHallwayLabel());
    s->SetDefStairwayWidth(GetStairwayWidth());
    s->SetDefStairwayLength(GetStairwayTread());
    s->SetDefStairwayHeight(GetStairwayRiser());
    s->SetDefStairwayStairs(GetStairwaySteps());
    s->SetDefStairwayLabel(GetStairwayLabel());
    if (CGraphicsPlatform* graphics = GraphicsPlatformSlot::Get())
        graphics->InvalidateActiveView(nullptr, false);
}

int CSysDefRoomSizePage::GetDisplaySizesFlag() const { return Switch("showSizes")->isChecked() ? 1 : 0; }
int CSysDefRoomSizePage::GetWallBaseFlag() const { return Switch("showWallBase")->isChecked() ? 1 : 0; }
int CSysDefRoomSizePage::GetShowExpandedSurfacesFlag() const { return Switch("showExpanded")->isChecked() ? 1 : 0; }
int CSysDefRoomSizePage::GetAllowDuplicateLabelFlag() const { return Switch("allowDuplicate")->isChecked() ? 1 : 0; }
int CSysDefRoomSizePage::GetAutoAlignFlag() const { return Switch("autoAlign")->isChecked() ? 1 : 0; }
int CSysDefRoomSizePage::GetRoomWidth() const { return ParseStored(kRoomW); }
int CSysDefRoomSizePage::GetRoomLength() const { return ParseStored(kRoomL); }
int CSysDefRoomSizePage::GetHallwayWidth() const { return ParseStored(kHallW); }
int CSysDefRoomSizePage::GetHallwayLength() const { return ParseStored(kHallL); }
int CSysDefRoomSizePage::GetClosetWidth() const { return ParseStored(kClosetW); }
int CSysDefRoomSizePage::GetClosetLength() const { return ParseStored(kClosetL); }
int CSysDefRoomSizePage::GetLandingWidth() const { return ParseStored(kLandW); }
int CSysDefRoomSizePage::GetLandingLength() const { return ParseStored(kLandL); }
int CSysDefRoomSizePage::GetStairwayWidth() const { return ParseStored(kStairW); }
int CSysDefRoomSizePage::GetStairwayTread() const { return ParseStored(kTread); }
int CSysDefRoomSizePage::GetStairwayRiser() const { return ParseStored(kRiser); }

int CSysDefRoomSizePage::GetWallThickness()
{
    NormalizeWallThickness();
    return ParseStored(kWall);
}

std::string CSysDefRoomSizePage::GetFreeDrawLabel() const { return Text(m_freeDrawLabel); }
std::string CSysDefRoomSizePage::GetRoomLabel() const { return Combo("roomLabel")->currentText().toStdString(); }
std::string CSysDefRoomSizePage::GetHallwayLabel() const { return Combo("hallwayLabel")->currentText().toStdString(); }
std::string CSysDefRoomSizePage::GetClosetLabel() const { return Combo("closetLabel")->currentText().toStdString(); }
std::string CSysDefRoomSizePage::GetLandingLabel() const { return Combo("landingLabel")->currentText().toStdString(); }
std::string CSysDefRoomSizePage::GetStairwayLabel() const { return Combo("stairwayLabel")->currentText().toStdString(); }
