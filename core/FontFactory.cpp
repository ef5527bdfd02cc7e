#include "core/FontFactory.h"

#include "core/FontDesc.h"

CFontDesc* CFontFactory::CloneFont(const CFontDesc* font)
{
    if (!font)
        return nullptr;
    auto* copy = new CFontDesc;
    copy->SetColor(font->GetColor());
    copy->SetColor2(font->GetColor2());
    copy->SetPointSize(font->GetPointSize());
    copy->SetWeight(font->GetWeight());
    copy->SetFaceName(font->GetFaceName());
    copy->SetItalic(font->IsItalic());
    return copy;
}

CFontDesc* CFontFactory::CreateFont()
{
    return new CFontDesc;
}

int CFontFactory::ReleaseFont(CFontDesc* font)
{
    delete font;
    return 1;
}

CFontFactory* GetFontFactory()
{
    static CFontFactory factory;
    return &factory;
}
