#include "core/StringList.h"

#include "core/ObjectList.h"

#include <new>
#include <string>

CObjectList* MakeStringList(std::initializer_list<const char*> texts)
{
    CObjectList* list = CreateObjectList();
    if (!list)
        return nullptr;
    for (const char* text : texts)
        list->Add(new (std::nothrow) std::string(text));
    return list;
}

void ClearStringList(CObjectList* list)
{
    if (!list)
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        delete static_cast<std::string*>(list->GetAt(i));
    list->RemoveAll();
}

void FreeStringList(CObjectList*& list)
{
    if (!list)
        return;
    ClearStringList(list);
    DestroyObjectList(list);
    list = nullptr;
}
