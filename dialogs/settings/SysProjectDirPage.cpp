#include "dialogs/settings/SysProjectDirPage.h"

#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "platform/FileDialog.h"
#include "platform/GraphicsPlatform.h"
#include "platform/MainFrameRefresh.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "projectfile/AppUtil.h"
#include "projectfile/FieldValidators.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"
#include "projectfile/RoomTypeXml.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kValidDirectoryMessageId = 41828u;
constexpr unsigned int kEnterNumberMessageId = 41817u;
constexpr unsigned int kSaveRoomTypesQuestion = 41469u;
constexpr unsigned int kForbiddenCharactersId = 41806u;
constexpr const char* kRoomTypeFilter = "XML Files (*.xml)|*.xml|All Files (*.*)|*.*||";

struct CFolder {
    const char* name;
    const char* group;
    const char* title;
    int controlId;
};

const CFolder kFolders[] = {
    { "planImageDir", "Floor Plan Image File Directory", "Select default import plan image directory.", 1147 },
    { "diagramDir", "Project Diagram Directory", "Select diagram image export directory", 1149 },
    { "projectHomeDir", "Project Home Directory", "Select default home directory", 1153 },
    { "syncDir", "Handheld Project Directory", "Select search Pocket PC project sync directory.", 1155 },
};

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

} // namespace

QString CSysProjectDirPage::FormatRate(float rate)
{
    return QString::asprintf("%.4f", static_cast<double>(rate));
}

CSysProjectDirPage::CSysProjectDirPage(QWidget* parent)
    : CSettingsPage(QStringLiteral("Project Directories"), parent)
{
    CSystemSetting* settings = GetSystemSetting();
    m_taxRate = settings->GetTaxRate();
    m_secondTaxRate = settings->GetSecondTaxRate();
    const std::string stored[] = { settings->GetDefPlanImageFile(), settings->GetExportDiagramImageDir(),
        settings->GetProjectHomeDir(), settings->GetPocketPcSyncDir() };
    auto* layout = new QGridLayout(this);
    for (size_t i = 0; i < std::size(kFolders); ++i) {
        auto* box = new QGroupBox(QString::fromLatin1(kFolders[i].group));
        auto* row = new QHBoxLayout(box);
        auto* edit = new QLineEdit(QString::fromStdString(stored[i]));
        edit->setObjectName(QString::fromLatin1(kFolders[i].name));
        SetControlId(edit, kFolders[i].controlId);
        auto* browse = new QPushButton(QStringLiteral("Browse"));
        const QString title = QString::fromLatin1(kFolders[i].title);
        connect(browse, &QPushButton::clicked, this, [this, edit, title] { Browse(edit, title); });
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
        row->addWidget(edit, 1);
        row->addWidget(browse);
        layout->addWidget(box, static_cast<int>(i), 0);
    }
    auto* search = new QPushButton(QStringLiteral("Search"));
    search->setEnabled(false);
    layout->addWidget(search, static_cast<int>(std::size(kFolders)), 0, Qt::AlignRight);

    auto* options = new QGroupBox(QStringLiteral("Project Options"));
    auto* form = new QFormLayout(options);
    auto* name = new QLineEdit(QString::fromStdString(settings->GetProjectNamePrefix()));
    name->setObjectName(QStringLiteral("projectName"));
    SetControlId(name, 1188);
    m_lastValidName = name->text();
    auto* rate = new QLineEdit(FormatRate(m_taxRate));
    rate->setObjectName(QStringLiteral("taxRate"));
    SetControlId(rate, 1225);
    auto* second = new QLineEdit(FormatRate(m_secondTaxRate));
    second->setObjectName(QStringLiteral("secondTaxRate"));
    SetControlId(second, 1187);
    form->addRow(QStringLiteral("Project Default Name:"), name);
    form->addRow(QStringLiteral("Tax Rate(%):"), rate);
    form->addRow(QStringLiteral("Second Tax Rate(%):"), second);
    connect(name, &QLineEdit::textEdited, this, &CSysProjectDirPage::OnNameEdited);
    connect(name, &QLineEdit::editingFinished, this, [this, name] {
        m_hint->hide();
        name->setText(m_lastValidName);
    });
    for (QLineEdit* edit : { rate, second })
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("nameHint"));
    m_hint->setAutoFillBackground(true);
    QPalette palette = m_hint->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    m_hint->setPalette(palette);
    m_hint->setFrameShape(QFrame::Box);
    m_hint->hide();

    auto* roomTypes = new QGroupBox(QStringLiteral("Load and Save Room Type"));
    auto* roomRow = new QHBoxLayout(roomTypes);
    m_useDefaultRoomType = new QCheckBox(QStringLiteral("Use default room type"));
    m_useDefaultRoomType->setChecked(settings->GetUseDefaultRoomType() != 0);
    m_load = new QPushButton(QStringLiteral("Load"));
    auto* save = new QPushButton(QStringLiteral("Save"));
    m_load->setEnabled(!m_useDefaultRoomType->isChecked());
    connect(m_useDefaultRoomType, &QCheckBox::clicked, this, [this](bool on) {
        m_load->setEnabled(!on);
        SetModified();
    });
    connect(m_load, &QPushButton::clicked, this, &CSysProjectDirPage::OnLoadRoomTypes);
    connect(save, &QPushButton::clicked, this, &CSysProjectDirPage::OnSaveRoomTypes);
    roomRow->addWidget(m_useDefaultRoomType);
    roomRow->addWidget(m_load);
    roomRow->addWidget(save);

    auto* saveOption = new QGroupBox(QStringLiteral("Save Project File Option"));
    auto* saveRow = new QVBoxLayout(saveOption);
    m_saveImages = new QCheckBox(QStringLiteral("Save background image into project file as attachment"));
    m_saveImages->setChecked(settings->GetSaveBkImgToFile() != 0);
    connect(m_saveImages, &QCheckBox::clicked, this, [this] {
        SetModified();
        SetProjectModified(1);
    });
    saveRow->addWidget(m_saveImages);

    auto* right = new QVBoxLayout;
    right->addWidget(options);
    right->addWidget(roomTypes);
    right->addWidget(saveOption);
    right->addStretch(1);
    layout->addLayout(right, 0, 1, static_cast<int>(std::size(kFolders)) + 1, 1);
}

QLineEdit* CSysProjectDirPage::Field(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

void CSysProjectDirPage::Browse(QLineEdit* field, const QString& title)
{
    const QString start = field->text().isEmpty() ? QDir::currentPath() : field->text();
    const QString folder = QFileDialog::getExistingDirectory(this, title, start);
    if (!folder.isEmpty()) {
        field->setText(folder);
        SetModified();
    }
}

void CSysProjectDirPage::OnNameEdited(const QString& text)
{
    SetModified();
    m_hint->hide();
    static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar ch : text) {
        if (!kForbidden.contains(ch))
            continue;
        QString message = QString::fromStdString(GetTslString(kForbiddenCharactersId));
        message.replace(QStringLiteral("ENTER"), QStringLiteral("\n"));
        m_hint->setText(message);
        m_hint->adjustSize();
        QLineEdit* name = Field("projectName");
        m_hint->move(name->mapTo(this, QPoint(0, name->height())));
        m_hint->show();
        m_hint->raise();
        return;
    }
    m_lastValidName = text;
}

std::string CSysProjectDirPage::GetPlanImageDir() const { return Text(Field("planImageDir")); }
std::string CSysProjectDirPage::GetDiagramDir() const { return Text(Field("diagramDir")); }
std::string CSysProjectDirPage::GetProjectHomeDir() const { return Text(Field("projectHomeDir")); }
std::string CSysProjectDirPage::GetSyncDir() const { return Text(Field("syncDir")); }
std::string CSysProjectDirPage::GetProjectDefaultName() const { return m_lastValidName.toStdString(); }

bool CSysProjectDirPage::OnApply()
{
    TslWindow* window = Window();
    std::string folders[4];
    for (size_t i = 0; i < std::size(kFolders); ++i) {
        folders[i] = Text(Field(kFolders[i].name));
        if (ValidateFolderPathField(folders[i], kFolders[i].controlId, window, kValidDirectoryMessageId, 1, 1, 0) == 0)
            return false;
        Field(kFolders[i].name)->setText(QString::fromStdString(folders[i]));
    }
    std::string rates[2] = { Text(Field("taxRate")), Text(Field("secondTaxRate")) };
    const int rateIds[2] = { 1225, 1187 };
    for (int i = 0; i < 2; ++i)
        if (ValidateDecimalField(rates[i], rateIds[i], window, kEnterNumberMessageId, 1, 0) == 0)
            return false;
    m_taxRate = QString::fromStdString(rates[0]).toFloat();
    m_secondTaxRate = QString::fromStdString(rates[1]).toFloat();

    CSystemSetting* s = GetSystemSetting();
    s->SetPocketPcSyncDir(folders[3]);
    s->SetDefPlanImageFile(folders[0]);
    s->SetExportDiagramImageDir(folders[1]);
    s->SetProjectHomeDir(folders[2]);
    s->SetProjectNamePrefix(GetProjectDefaultName());
    s->SetTaxRate(QString::asprintf("%.4f%%", static_cast<double>(m_taxRate)).toStdString());
    s->SetSecondTaxRate(QString::asprintf("%.4f%%", static_cast<double>(m_secondTaxRate)).toStdString());
    s->SetUseDefaultRoomType(m_useDefaultRoomType->isChecked() ? 1 : 0);
    s->SetSaveBkImgToFile(m_saveImages->isChecked() ? 1 : 0);
    // An unsaved project is named after the default name.
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get())
        frame->SetFrameTitle(GetFileNameFromPath(GetProjectFileName()));
    Field("taxRate")->setText(FormatRate(m_taxRate));
    Field("secondTaxRate")->setText(FormatRate(m_secondTaxRate));
    SetModified(false);
    return true;
}

void CSysProjectDirPage::OnLoadRoomTypes()
{
    if (GetMessageHelper()->Show(kSaveRoomTypesQuestion, kWarningCaptionId, MB_YESNO | MB_ICONINFORMATION, Window())
        == IDYES)
        OnSaveRoomTypes();
    CFileDialogPlatform* dialogs = FileDialogSlot::Get();
    std::string path;
    if (dialogs == nullptr || !dialogs->AskOpenPath(kRoomTypeFilter, "xml", "", &path))
        return;
    try {
        ImportRoomTypeFile(path);
    } catch (...) {
        ShowOpenProjectError(path);
    }
}

void CSysProjectDirPage::OnSaveRoomTypes()
{
    CFileDialogPlatform* dialogs = FileDialogSlot::Get();
    std::string path;
    if (dialogs == nullptr || !dialogs->AskSavePath(kRoomTypeFilter, "xml", "", "Untitled", &path))
        return;
    try {
        ExportRoomTypeFile(path);
    } catch (...) {
        ShowOpenProjectError(path);
    }
}
