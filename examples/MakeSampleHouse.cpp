// Writes the bundled sample project: tsl_make_sample <path of SampleHouse.tsl>.

#include "examples/SampleHouse.h"

#include "projectfile/ModelManagerStore.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLWriter.h"

#include <clocale>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output .tsl>\n", argv[0]);
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    InstallModelManagerStore();
    ClearProject(0);
    BuildSampleHouse();
    try {
        CXMLFormatList document;
        WriteProjectSections(&document);
        CXMLWriter writer(argv[1]);
        writer.SetDocumentId(kSampleHouseId);
        writer.WriteDocument(document, true);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
