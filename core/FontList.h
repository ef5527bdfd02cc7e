#pragma once

class CFontDesc;
class CObjectList;

// A process-wide list of font descriptors over a pointer list. It owns what
// it holds: the descriptors still in it are released through the font
// factory when it goes. A descriptor taken out by RemoveAt or Remove becomes
// the caller's.
class CFontList {
public:
    CFontList();
    CFontList(const CFontList&) = delete;
    CFontList& operator=(const CFontList&) = delete;

    virtual int GetCount();
    // Null out of range.
    virtual CFontDesc* GetAt(int index);
    virtual CFontDesc* RemoveAt(int index);
    virtual int Remove(CFontDesc* font);
    virtual void Add(CFontDesc* font);
    virtual ~CFontList();

private:
    CObjectList* m_list = nullptr;
};

// The one font list, made on first use and kept until exit.
CFontList* GetFontList();
