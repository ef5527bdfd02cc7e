#pragma once

#include <cstddef>
#include <memory>
#include <string>

class CQbxmlElement;

// Reads a qbXML document (an answer of QuickBooks, or a request file) into an
// element tree and returns its root element. The text is untrusted: anything
// that is not well-formed XML, a text above kMaxSize, or elements nested
// deeper than kMaxDepth throw CQuickBooksError with a detail saying that the
// answer is no qbXML answer. Texts that are not UTF-8 are taken as
// Windows-1252. The declaration, processing instructions, comments and a
// document type are skipped; CDATA sections and every character reference are
// read.
class CQbxmlParser {
public:
    static constexpr std::size_t kMaxSize = std::size_t(64) << 20;
    static constexpr int kMaxDepth = 256;

    static std::unique_ptr<CQbxmlElement> Parse(const std::string& text);
};
