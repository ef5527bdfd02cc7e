#pragma once

#include "core/FractionTable.h"

#include <memory>
#include <string>

// Reads and writes the inch fractions of imperial length texts.
class CLengthTextConverter {
public:
    CLengthTextConverter();
    CLengthTextConverter(const CLengthTextConverter&) = delete;
    CLengthTextConverter& operator=(const CLengthTextConverter&) = delete;

    // The fraction text of a remainder 0..253 below one inch ("" for 0 and 1,
    // "1.000" for 253). Outside that range out becomes empty and the result is
    // false.
    virtual bool GetFractionText(int remainder, std::string& out);
    // The value of a proper fraction "a/b" (digits, no leading zero, a < b), or
    // of the text "0". A null text fails with out set to -1; any other failure
    // leaves out unchanged.
    virtual bool ParseFraction(const char* text, double& out);
    virtual void Reserved(int) { }
    virtual const CFractionTable* GetTable() const { return m_table.get(); }
    virtual ~CLengthTextConverter();

private:
    std::unique_ptr<CFractionTable> m_table;
};

// The one converter, made on first use and kept until exit.
CLengthTextConverter* GetLengthTextConverter();
