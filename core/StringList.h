#pragma once

#include <initializer_list>

class CObjectList;

// String lists: object lists whose elements are std::string objects that the
// list's owner made with new and deletes through these functions.

// A new list holding a copy of each text in order; null when the list cannot
// be made.
CObjectList* MakeStringList(std::initializer_list<const char*> texts);
// Deletes every string and empties the list, which stays; null is allowed.
void ClearStringList(CObjectList* list);
// Deletes every string and the list itself, and sets the pointer to null;
// null is allowed.
void FreeStringList(CObjectList*& list);
