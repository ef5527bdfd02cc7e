#include "app/PromptEULACommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "app/AgreementViewDlg.h"

#include <new>

CCommand* CPromptEULACommand::Create(CShapeSet*)
{
    return new (std::nothrow) CPromptEULACommand;
}

void CPromptEULACommand::Register()
{
    GetCommandManager()->RegisterCommand("PromptEULA", &CPromptEULACommand::Create);
}

void CPromptEULACommand::Execute()
{
    ShowSoftwareAgreement();
}
