#pragma once

#include <string>

class CLineItem;
class CMaterial;
class CProposal;

// Turns the estimate into proposal lines: one line per estimated material at
// the place of its first use (a tile-pattern material gives the lines of its
// component materials), each followed by the lines of its attached line
// items, then, while the estimate is valid, the line items assigned to the
// plan's openings; then the two address blocks, the note, the serial number
// and the tax rate. It reads the layout cache, the model, the databases, the
// project information and the settings, and changes none of them: the layout
// the plan shows is current again afterwards.
//
// The proposal dialog, the project save and the proposal-page export all
// start from the same build, so the builder needs no window.
class CProposalBuilder {
public:
    // Empties the proposal and fills it from the estimate.
    void BuildFromEstimate(CProposal* proposal);
    // The line of one material and then the lines of its attached line
    // items; nothing when the cache holds no layout for the material.
    void AddMaterialLine(CProposal* proposal, CMaterial* material);
    // attached: 1 for a line item of a material (its quantity comes from the
    // material's current layout), 0 for one assigned to the plan's openings.
    void AddLineItemLine(CProposal* proposal, CLineItem* lineItem, int attached);
    double ComputeLineItemQuantity(int attached, CLineItem* lineItem);
    // 0 for exactly "Labor", else the settings' tax rate.
    float GetLineTaxRate(const std::string& itemType);
    // "Carpet" .. "Hardwood" for types 0 to 4, "" otherwise.
    static std::string GetMaterialTypeText(int type);
    // The customer's name, address and telephone lines ("To Customer:").
    void BuildCustomerText(CProposal* proposal);
    // The contractor's own block from the user settings ("By Company:").
    void BuildCompanyText(CProposal* proposal);
};

// The keep-proposal flag: 1 while the project's proposal holds content the
// user saved or a loaded project brought, which a build must not replace.
int GetKeepProposalFlag();
void SetKeepProposalFlag(int flag);

// What opening the proposal dialog, saving the project and exporting its
// pages do first: while the estimate is valid, a project proposal that is not
// kept, or has no lines, is built afresh from the estimate.
void RefreshCurrentProposal();
