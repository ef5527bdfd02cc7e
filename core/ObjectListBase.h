#pragma once

// The operations every pointer list offers, in a fixed order, so that derived
// lists (the model's shape list) can override some and add more after them.
// Deliberately without a virtual destructor: lists are destroyed through
// DestroyObjectList, which knows the concrete type.
class CObjectList;

class CObjectListBase {
public:
    virtual void CopyTo(CObjectList* target) = 0;
    virtual int GetCount() = 0;
    virtual void* GetAt(int index) = 0;
    virtual void* RemoveAt(int index) = 0;
    virtual int Remove(void* element) = 0;
    virtual void InsertAt(void* element, int index) = 0;
    virtual void AddHead(void* element) = 0;
    virtual void Add(void* element) = 0;
    virtual int Replace(void* oldElement, void* newElement) = 0;
    virtual void* SetAt(int index, void* element) = 0;
    virtual int Find(void* element) = 0;
    virtual void RemoveAll() = 0;
    virtual void Reverse() = 0;

protected:
    ~CObjectListBase() = default;
};
