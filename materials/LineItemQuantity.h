#pragma once

class CLineItem;

// The measures of the material layout that the layout cache holds as
// current, from which the quantities of the material's line items follow.
// Areas in hundredths of a square millimetre, lengths in tenths of a millimetre.
struct TslLineItemBasis {
    double materialUsageArea = 0.0;
    double actualRoomArea = 0.0;
    double perimeterLessOpenings = 0.0;
    double seamLength = 0.0;
};

// The layout cache installs the function that fills the basis from its
// current layout (false when it holds none). Null uninstalls it.
using TslLineItemBasisSource = bool (*)(TslLineItemBasis& basis);
void SetLineItemBasisSource(TslLineItemBasisSource source);

// The quantity of a line item attached to a material, in the item's
// presented unit, over the current layout; 0 without a layout, for null and
// for an item whose quantity is typed by hand (automatic calculation 0).
double CalcLineItemQuantity(const CLineItem* item);

// The same over the given measures. An area basis gives square feet, square
// yards or square metres (unit "SF", "SY", "SM"); a length basis gives feet
// ("LF", "FT") or metres ("MR", "M"); any other unit gives 0. The waste
// margin is added, then the quantity is rounded up to whole containers when
// the item's container size is above 0.
double CalcLineItemQuantity(const CLineItem* item, const TslLineItemBasis& basis);
