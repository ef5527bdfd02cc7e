#pragma once

#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "support/FakeMessageBox.h"
#include "support/FakePlanSource.h"
#include "support/ScriptedDialogRunner.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

// Runs settings dialogs through the scripted runner with default settings, a
// plan whose labels in use the test sets, and message boxes recorded.
class DialogTest : public ::testing::Test {
public:
    void SetUp() override { GetSystemSetting()->ResetToDefaults(); }
    void TearDown() override { GetSystemSetting()->ResetToDefaults(); }

    template <typename T> static T* Field(QDialog& dialog, const char* name)
    {
        T* field = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    static void SetText(QDialog& dialog, const char* name, const QString& text)
    {
        Field<QLineEdit>(dialog, name)->setText(text);
    }
    static void SetLabel(QDialog& dialog, const QString& text)
    {
        Field<QComboBox>(dialog, "labelCombo")->setEditText(text);
    }
    static void ClickOk(QDialog& dialog)
    {
        QTest::mouseClick(Field<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    }
    // The text of the latest message box; empty when none was shown.
    std::string LastMessage() const
    {
        return m_boxes.GetShown().empty() ? std::string() : m_boxes.GetShown().back().text;
    }
    static std::string Text(unsigned int id) { return GetTslString(id); }

    CFakeMessageBox m_boxes;
    CFakePlanSource m_plan;
    CScriptedDialogRunner m_runner;
};
