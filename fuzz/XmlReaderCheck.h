#pragma once

#include "projectfile/xml/TextException.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include "projectfile/xml/TagList.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// True when the two trees hold the same nodes with the same names, values,
// attributes and children. Attribute order is not compared: the map lists the
// newest name of a bucket first, so reading a file back reverses the order of
// names that share a bucket.
inline bool SameXmlTrees(const CXMLFormatList& a, const CXMLFormatList& b)
{
    const auto attributes = [](const CTagList& node) {
        std::map<std::string, std::string> all;
        POSITION position = node.GetFirstAttributePosition();
        while (position) {
            const CXMLAttribute attribute = node.GetNextAttribute(position);
            all.emplace(attribute.GetName().str(), attribute.GetValue().str());
        }
        return all;
    };
    std::vector<std::pair<const CXMLFormatList*, const CXMLFormatList*>> pending { { &a, &b } };
    while (!pending.empty()) {
        const auto [left, right] = pending.back();
        pending.pop_back();
        if (left->GetCount() != right->GetCount())
            return false;
        POSITION l = left->GetHeadPosition();
        POSITION r = right->GetHeadPosition();
        while (l) {
            const CTagList* x = left->GetNext(l);
            const CTagList* y = right->GetNext(r);
            if (!(x->Name() == y->Name()) || !(x->Value() == y->Value()) || attributes(*x) != attributes(*y))
                return false;
            const CXMLFormatList* xc = x->GetChildList();
            const CXMLFormatList* yc = y->GetChildList();
            if ((xc ? xc->GetCount() : 0) != (yc ? yc->GetCount() : 0))
                return false;
            if (xc && yc)
                pending.emplace_back(xc, yc);
        }
    }
    return true;
}

// What must hold for any bytes handed to the XML reader: it either refuses
// them with its text exception or gives a tree that the writer writes, without
// a byte 0, and the reader reads back as the same tree. Returns false, with the
// reason, when that does not hold; other exceptions (a crash in the making)
// pass out.
inline bool CheckXmlReaderInput(std::string_view bytes, std::string& problem)
{
    CXMLFormatList first;
    try {
        CXMLReader::ReadText(std::string(bytes), first);
    } catch (const CTextException&) {
        return true;
    }
    std::string written;
    try {
        written = CXMLWriter::Format(first);
    } catch (const CTextException& error) {
        // A tree the reader accepted but the writer refuses would make every
        // later save of that project fail.
        problem = "the writer refuses what the reader read (" + error.GetText() + ")";
        return false;
    }
    if (written.find('\0') != std::string::npos) {
        problem = "a byte 0 reached the written text";
        return false;
    }
    CXMLFormatList second;
    try {
        CXMLReader::ReadText(written, second);
    } catch (const CTextException& error) {
        problem = "the reader refuses what the writer wrote (" + error.GetText() + "):\n" + written;
        return false;
    }
    if (!SameXmlTrees(first, second)) {
        problem = "a round trip changed the tree:\n" + written;
        return false;
    }
    return true;
}
