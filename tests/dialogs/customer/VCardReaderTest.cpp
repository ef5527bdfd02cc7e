#include "dialogs/customer/VCardReader.h"
#include "dialogs/customer/WabContacts.h"
#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "support/FakeMessageBox.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

namespace {

const std::string kDir = TSL_VCARD_DIR;

TEST(VCardReaderTest, ThreeCardsOneDamagedGiveTwoContactsAndOneSkipped)
{
    const TslVCardFile file = CVCardReader::ReadFile(kDir + "/three-cards-one-damaged.vcf");
    ASSERT_TRUE(file.readable);
    EXPECT_EQ(file.damaged, 1);
    ASSERT_EQ(file.contacts.size(), 2u);

    const CWabContact& ann = file.contacts[0];
    EXPECT_EQ(ann.givenName, "Ann");
    EXPECT_EQ(ann.surname, "Lee");
    EXPECT_EQ(ann.title, "Ms.");
    EXPECT_EQ(ann.company, "Lee Homes, Inc.");
    EXPECT_EQ(ann.homePhone, "555-0100");
    EXPECT_EQ(ann.cellPhone, "555-0101");
    EXPECT_EQ(ann.fax, "555-0102");
    EXPECT_EQ(ann.workPhone, "");
    EXPECT_EQ(ann.email, "ann@example.com");
    EXPECT_EQ(ann.street, "12 Oak St");
    EXPECT_EQ(ann.city, "Springfield");
    EXPECT_EQ(ann.state, "IL");
    EXPECT_EQ(ann.zip, "62701");
    EXPECT_EQ(ann.country, "United States of America");

    // A 4.0 card with only a display name; its folded street comes whole.
    const CWabContact& carla = file.contacts[1];
    EXPECT_EQ(carla.displayName, "Carla Diaz");
    EXPECT_EQ(carla.givenName, "");
    EXPECT_EQ(carla.email, "carla@example.com");
    EXPECT_EQ(carla.street, "1 Main Street");
    EXPECT_EQ(carla.street2, "Suite 4");
}

TEST(VCardReaderTest, AFoldedEscapedQuotedPrintableNameComesOutWhole)
{
    const TslVCardFile file = CVCardReader::ReadFile(kDir + "/quoted-printable.vcf");
    ASSERT_EQ(file.contacts.size(), 2u);
    EXPECT_EQ(file.damaged, 0);
    EXPECT_EQ(file.contacts[0].surname, "M\xc3\xbcller;Schmidt");
    EXPECT_EQ(file.contacts[0].givenName, "J\xc3\xb6rg-\xc3\x89mile");
    EXPECT_EQ(file.contacts[0].title, "Dr.");
    EXPECT_EQ(file.contacts[0].company, "M\xc3\xbcller & S\xc3\xb6hne");
    EXPECT_EQ(file.contacts[0].homePhone, "+49 30 1234");
    // A card in Latin-1 says so and is read as such.
    EXPECT_EQ(file.contacts[1].surname, "Gar\xc3\xa7on");
}

TEST(VCardReaderTest, DamagedCardsAreSkippedAndCounted)
{
    struct Case {
        const char* name;
        const char* text;
        int contacts;
        int damaged;
    };
    const Case cases[] = {
        { "not ended", "BEGIN:VCARD\nN:A;B\n", 0, 1 },
        { "begun again", "BEGIN:VCARD\nN:A;B\nBEGIN:VCARD\nN:C;D\nEND:VCARD\n", 1, 1 },
        { "line without value", "BEGIN:VCARD\nN:A;B\nGARBAGE\nEND:VCARD\n", 0, 1 },
        { "not utf-8", "BEGIN:VCARD\nN:A\xff;B\nEND:VCARD\n", 0, 1 },
        { "surrogate", "BEGIN:VCARD\nN:A\xED\xA0\x80;B\nEND:VCARD\n", 0, 1 },
        { "overlong", "BEGIN:VCARD\nN:A\xE0\x80\xAF;B\nEND:VCARD\n", 0, 1 },
        { "above U+10FFFF", "BEGIN:VCARD\nN:A\xF4\x90\x80\x80;B\nEND:VCARD\n", 0, 1 },
        { "surrogate quoted-printable", "BEGIN:VCARD\nN;ENCODING=QUOTED-PRINTABLE:A=ED=A0=80;B\nEND:VCARD\n", 0, 1 },
        { "no card", "hello\n", 0, 0 },
    };
    for (const Case& c : cases) {
        const TslVCardFile file = CVCardReader::Parse(c.text);
        EXPECT_EQ(static_cast<int>(file.contacts.size()), c.contacts) << c.name;
        EXPECT_EQ(file.damaged, c.damaged) << c.name;
    }
    const std::string withNul("BEGIN:VCARD\nN:A\0B;C\nEND:VCARD\n", 29);
    EXPECT_EQ(CVCardReader::Parse(withNul).damaged, 1);
}

// Control characters other than line breaks never reach the customer's
// fields, where the dialogs would show them.
TEST(VCardReaderTest, ControlCharactersAreDropped)
{
    const TslVCardFile file
        = CVCardReader::Parse("BEGIN:VCARD\nN;ENCODING=QUOTED-PRINTABLE:Le=1B[2Je;Ann=07\nEND:VCARD\n");
    ASSERT_EQ(file.contacts.size(), 1u);
    EXPECT_EQ(file.contacts[0].surname, "Le[2Je");
    EXPECT_EQ(file.contacts[0].givenName, "Ann");
}

// A card of long folded values, quoted-printable soft breaks and folded
// continuations, of about `size` bytes.
std::string FoldedCard(std::size_t size)
{
    std::string card = "BEGIN:VCARD\nVERSION:2.1\nNOTE;ENCODING=QUOTED-PRINTABLE:";
    while (card.size() < size / 2)
        card += "=4D=C3=BCller=\n";
    card += "end\nADR;WORK:;;1 Main Street";
    while (card.size() < size)
        card += "\n  and further along";
    return card + "\nN:Lee;Ann\nEND:VCARD\n";
}

double SecondsToParse(const std::string& text)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const TslVCardFile file = CVCardReader::Parse(text);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(file.contacts.size(), 1u);
        best = std::min(best, spent.count());
    }
    return best;
}

// Ten times the text takes about ten times as long; the bound leaves room
// for a busy machine, far below the hundredfold of a square. A megabyte
// read in a quarter of a second passes whatever the small card took: a
// square would take minutes.
TEST(VCardReaderTest, LongFoldedValuesAreReadInLinearTime)
{
    const double small = SecondsToParse(FoldedCard(100 * 1024));
    const double large = SecondsToParse(FoldedCard(1024 * 1024));
    EXPECT_LT(large, std::max(40.0 * small, 0.25)) << small << " s against " << large << " s";
}

class ContactImportTest : public ::testing::Test {
protected:
    void TearDown() override { GetCustomerDatabase()->RemoveAll(); }
    CFakeMessageBox boxes;
};

TEST_F(ContactImportTest, ImportsTheReadableCardsAndReportsTheSkippedOne)
{
    CWabContacts contacts;
    ASSERT_TRUE(contacts.Open(kDir + "/three-cards-one-damaged.vcf"));
    EXPECT_EQ(contacts.ImportAll(), 2);
    CCustomerDatabase* database = GetCustomerDatabase();
    ASSERT_EQ(database->GetCount(), 2);
    // The display name stands in for a card without names.
    EXPECT_EQ(database->GetAt(0)->GetFirstName(), "Carla Diaz");
    EXPECT_EQ(database->GetAt(1)->GetLastName(), "Lee");
    EXPECT_EQ(boxes.Last().text, "1 contact card of the file could not be read and was skipped.");
    // The same file again adds nothing and warns of nothing.
    boxes.Clear();
    EXPECT_EQ(contacts.ImportAll(), 2);
    EXPECT_EQ(database->GetCount(), 2);
    EXPECT_TRUE(boxes.GetShown().size() == 1u);
}

TEST_F(ContactImportTest, AFileThatCannotBeReadOrHoldsNoCardWarnsAndChangesNothing)
{
    CWabContacts contacts;
    EXPECT_FALSE(contacts.Open(kDir + "/no-such-file.vcf"));
    EXPECT_EQ(boxes.Last().text, "Please make sure your message in Outlook Express is not empty!");
    EXPECT_EQ(contacts.ImportAll(), -1);
    boxes.Clear();
    CTempFolder folder("vcard");
    const std::string empty = (folder.Path() / "empty.vcf").string();
    WriteTestFile(empty, "no cards here\n");
    ASSERT_TRUE(contacts.Open(empty));
    EXPECT_EQ(contacts.ImportAll(), 0);
    EXPECT_EQ(boxes.Last().text, "Please make sure your message in Outlook Express is not empty!");
    EXPECT_EQ(GetCustomerDatabase()->GetCount(), 0);
}

} // namespace
