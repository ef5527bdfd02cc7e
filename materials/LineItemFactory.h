#pragma once

class CLineItem;

// Makes line items with the record's defaults: unit "SF", cost and price 1,
// waste margin 0, automatic calculation 0 (typed by hand). The caller owns
// what Create returns and hands it back to Release (null is ignored).
class CLineItemFactory {
public:
    virtual CLineItem* Create();
    virtual void Release(CLineItem* item);
    virtual ~CLineItemFactory() = default;
};

CLineItemFactory* GetLineItemFactory();
