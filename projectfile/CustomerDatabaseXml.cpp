#include "projectfile/CustomerDatabaseXml.h"

#include "core/AppFolders.h"
#include "projectfile/ChildNodes.h"
#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerFactory.h"
#include "projectfile/CustomerXml.h"
#include "projectfile/DamagedFiles.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include <filesystem>
#include <vector>

CTagList* SaveCustomerDatabase(const CCustomerDatabase* database)
{
    if (!database)
        return nullptr;
    auto* node = new CTagList(CAttrString("customerdatabase"));
    // The element exists even for an empty database, so the file reads back.
    node->SetChildList(new CXMLFormatList());
    for (int i = 0; i < database->GetCount(); ++i)
        node->AddChildNode(WriteCustomerXml(database->GetAt(i)));
    return node;
}

void LoadCustomerDatabase(const CTagList* node, CCustomerDatabase* database)
{
    if (!node || !database)
        return;
    for (const CTagList* child : ChildrenNamed(node, "customer")) {
        CCustomer* record = GetCustomerFactory()->Create();
        ReadCustomerXml(record, child);
        if (!database->Add(record))
            GetCustomerFactory()->Destroy(record);
    }
}

std::string GetCustomerDatabaseFilePath()
{
    return GetAppDataPath(kAppDataCustomerDatabase);
}

bool LoadCustomerDatabaseFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return true;
    try {
        CXMLFormatList document;
        // Each value is judged by itself (a value the Windows program wrote
        // is in its code page), so that one record's bytes cannot change how
        // every other record is read.
        CXMLReader::ReadFileAsIs(path, document);
        // Read whole before any record is taken, so a damaged file adds none.
        LoadCustomerDatabase(document.FindByName("customerdatabase"), GetCustomerDatabase());
        return true;
    } catch (const std::exception& caught) {
        NoteDamagedFile(path, caught.what());
        return false;
    }
}

void SaveCustomerDatabaseFile(const std::string& path)
{
    SetAsideDamagedFile(path);
    CXMLFormatList document;
    document.AddTail(SaveCustomerDatabase(GetCustomerDatabase()));
    CXMLWriter writer(path);
    // Names, addresses and telephone numbers of the contractor's customers.
    writer.SetOwnerOnly();
    writer.WriteDocument(document, false);
}
