#include "FloorPlan/Dialogs/DialogFields.h"

#include "widgets/SystemMeasureEdit.h"
#include "core/DefaultLists.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtDialogControls.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/FieldValidators.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr unsigned int kEmptyFieldMessageId = 41794u;

// A whole decimal number taking the whole (trimmed) text.
bool ReadInteger(const std::string& text, long& out)
{
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    out = std::strtol(start, &end, 10);
    if (end == start || errno != 0)
        return false;
    while (*end == ' ')
        ++end;
    return *end == '\0';
}

} // namespace

namespace DialogFields {

double ParseScaleRatio(const QString& text, QWidget* owner)
{
    const std::string scale = ToStd(text.trimmed());
    if (scale.empty()) {
        GetMessageHelper()->Warning(kEmptyFieldMessageId, 0, ToTslWindow(owner));
        return -1.0;
    }
    const std::size_t slash = scale.find('/');
    long numerator = 0;
    long denominator = 0;
    if (slash == std::string::npos || !ReadInteger(scale.substr(0, slash), numerator)
        || !ReadInteger(scale.substr(slash + 1), denominator))
        return -1.0;
    // A zero on either side would make nothing of the plan or divide by
    // zero.
    if (numerator <= 0 || denominator <= 0)
        return -1.0;
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

void FillScales(QComboBox* combo)
{
    CObjectList* scales = GetDefaultLists()->GetScales();
    FillCombo(combo, scales);
    for (int i = 0; i < scales->GetCount(); ++i)
        delete static_cast<std::string*>(scales->GetAt(i));
    delete scales;
    combo->setCurrentIndex(-1);
}

std::vector<std::string> ListTexts(CObjectList* list)
{
    std::vector<std::string> texts;
    if (list == nullptr)
        return texts;
    for (int i = 0; i < list->GetCount(); ++i) {
        if (const auto* text = static_cast<const std::string*>(list->GetAt(i)))
            texts.push_back(*text);
    }
    return texts;
}

std::vector<std::string> ComboTexts(const QComboBox* combo)
{
    std::vector<std::string> texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.push_back(ToStd(combo->itemText(i)));
    return texts;
}

void FillCombo(QComboBox* combo, CObjectList* list)
{
    for (const std::string& text : ListTexts(list))
        combo->addItem(ToQt(text));
}

void FillLabelCombo(QComboBox* combo, CObjectList* list, const std::string& label)
{
    FillCombo(combo, list);
    const std::vector<std::string> entries = ComboTexts(combo);
    int index = 0;
    FindUnusedLabelIndex(&entries, label, index);
    if (index < combo->count())
        combo->setCurrentIndex(index);
    else
        combo->setEditText(ToQt(label));
}

void AddNewLabel(CObjectList* list, const QComboBox* combo, const std::string& label)
{
    const std::vector<std::string> entries = ComboTexts(combo);
    if (list != nullptr && std::find(entries.begin(), entries.end(), label) == entries.end())
        list->Add(new std::string(label));
}

std::string FormatLength(int length)
{
    const CSystemSetting* settings = GetSystemSetting();
    std::string text;
    GetUnitService()->FormatLength(
        text, length, settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), 0, 0);
    return text;
}

void SetControlId(QWidget* widget, int controlId)
{
    widget->setProperty(kControlIdProperty, controlId);
}

void NormalizeOnLeave(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
        std::string text = ToStd(edit->text());
        NormalizeLengthText(text);
        const QString shown = ToQt(text);
        if (shown != edit->text())
            edit->setText(shown);
    });
}

CSystemMeasureEdit* MakeLengthEdit(QWidget* parent, const char* name, int controlId)
{
    auto* edit = new CSystemMeasureEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    SetControlId(edit, controlId);
    NormalizeOnLeave(edit);
    return edit;
}

QComboBox* MakeLabelCombo(QWidget* parent, int controlId)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("labelCombo"));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What the user types is the label: the list offers the others, and an
    // inline completion would turn "Clo" into "Closet1" behind their back.
    combo->setCompleter(nullptr);
    SetControlId(combo, controlId);
    return combo;
}

QHBoxLayout* MakeOkCancelRow(QDialog* dialog, std::function<void()> onOk, int okId, int cancelId)
{
    auto* ok = new QPushButton(QDialog::tr("OK"), dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QDialog::tr("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    if (okId != 0)
        SetControlId(ok, okId);
    if (cancelId != 0)
        SetControlId(cancel, cancelId);
    QObject::connect(ok, &QPushButton::clicked, dialog, std::move(onOk));
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->reject(); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

int DigitsValue(const std::string& digits)
{
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

int ParseImperial(const char* text)
{
    constexpr int kImperialSystem = 2;
    int value = 0;
    GetUnitService()->ParseLengthInSystem(text, kImperialSystem, value);
    return value;
}

std::string ToStd(const QString& text)
{
    return text.toStdString();
}

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace DialogFields
