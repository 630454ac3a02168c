/*
 * Checks reading a topology in batches against reading it whole. Text goes in piece by piece, the
 * batches hand over partial roots, and Finish tells whether the text was acceptable; the entities
 * gathered on the way must equal those of a single parse. The fixture at the end does the same
 * through a storage and the drawing's dictionaries, and shows that a refused load leaves the
 * storage as it was.
 */
#include "topology/storage/topology_batches.h"

#include "foundation/store/compressed_text.h"
#include "foundation/store/dictionary_storage.h"
#include "foundation/text/guid.h"
#include "foundation/xml/xml_document.h"
#include "host/os/code_page.h"
#include "host/os/format.h"
#include "host/os/unicode.h"
#include "tests/support/network_test.h"

namespace TevGis::Topology {
namespace {

// Enough numbered elements for several batches, with characters beyond ASCII.
CString Many(wchar_t name) {
    CString elements;
    for (int index = 0; index < 5000; ++index) {
        AppendFormat(elements, LR"(<%c g="%d" t="\u00E9\u4E2D"><ps/></%c>)", name, index, name);
    }
    return elements;
}

// Puts the list's name before each entity, so that the result does not depend on where the batches
// were cut but still shows an entity that ended up in the other list.
void AppendEntities(CString& entities, XmlElement root) {
    for (const XmlElement list : root.Children()) {
        for (const XmlElement entity : list.Children()) entities += CString(list.Name()) + entity.Markup();
    }
}

enum PieceForm { kAsText, kInUtf8, kInAnsi };

TEST(TopologyBatchesTest, HoldWhatTheWholeTextHoldsOrRefuseIt) {
    // N and S stand for many nodes and sections, and 0 for a NUL.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"<tpl><ns>N</ns><ss>S</ss></tpl>", true},
        {L"<?xml?><tpl a='1'><ss>S</ss></tpl> ", true},
        {L"<tpl><ns>N</ns></tpl>", true},
        {L"<tpl><ns/><ss/></tpl>", true},
        {L"", false},
        {L"<other><ns>N</ns></other>", false},
        {L"<tpl><ns>N</ns><ss>S", false},
        {L"<tpl><ns>N</ns><ns>N</ns></tpl>", false},
        {L"<tpl><ss>S</ss><ns>N</ns></tpl>", false},
        {L"<tpl><ns>N<!--N--></ns></tpl>", false},
        {L"<tpl><ns><n>N</n></ns></tpl>", false},
        {L"<tpl><ns>N</ns></tpl>0N</ns></tpl>", false},
    };
    for (const auto& [pattern, isRegular] : cases) {
        CString text = pattern;
        // This comes first, since the numbers in the elements inserted below contain zeros that
        // must stay.
        text.Replace(L'0', L'\0');
        text.Replace(L"N", Many(L'n'));
        text.Replace(L"S", Many(L's'));
        // The code page lacks some of the characters, which it holds as '?'.
        const auto entitiesOf = [](const CString& source) {
            CString entities;
            const CXmlDocument document(source);
            AppendEntities(entities, document.Root(L"tpl"));
            return entities;
        };
        const CString whole = entitiesOf(text);
        const CString wholeInAnsi = entitiesOf(AnsiCodePage().Decode(AnsiCodePage().Encode(text)));

        // A length of 1 splits each tag, 11 and 255 cut at changing places, and 65530 gives few
        // large pieces.
        for (const int pieceLength : {1, 11, 255, 65530}) {
            // A drawing keeps each piece in UTF-8, a compressed text comes in the ANSI code page, any other as text.
            for (const int form : {kAsText, kInUtf8, kInAnsi}) {
                SCOPED_TRACE(ToUtf8(FormatText(L"%s in pieces of %d, form %d", pattern, pieceLength, form)));
                CString entities;
                int count = 0;
                CTopologyBatches batches([&](XmlElement root) { AppendEntities(entities, root), ++count; });
                for (int start = 0; start < text.GetLength(); start += pieceLength) {
                    const CString piece = text.Mid(start, pieceLength);
                    switch (form) {
                    case kInUtf8: batches.TakeUtf8(ToUtf8(piece)); break;
                    case kInAnsi: batches.TakeAnsi(AnsiCodePage().Encode(piece)); break;
                    default: batches.Take(piece);
                    }
                }

                // Pieces too short for an end tag are never cut, and an uncut text needs only to be well-formed.
                const bool isTaken = batches.Finish();
                if (pieceLength > 1) {
                    EXPECT_EQ(isTaken, isRegular);
                    // A taken text needs more batches than its length divided by 100'000: at least
                    // one for the empty lists, where the quotient is 0, and at least three for
                    // 250'000 characters.
                    EXPECT_TRUE(!isTaken || count > text.GetLength() / 100'000);
                }
                EXPECT_TRUE(!isTaken || entities == (form == kInAnsi ? wholeInAnsi : whole));
            }
        }
    }
}

class LoadInBatchesTest : public NetworkTest {
protected:
    LoadInBatchesTest() {
        NodePtr previous = AddNode(CreateGuidString(), {});
        for (int index = 1; index < 500; ++index) {
            const NodePtr node = AddNode(CreateGuidString(), {1.0 * index, 0.0, 0.0});
            // exchange returns the node before and keeps the new one, which joins 500 nodes in a
            // chain of 499 sections.
            AddSection(CreateGuidString(), std::exchange(previous, node), node);
        }
        xml = TopologyXml(Network());
    }

    CString xml;
    CTopologyStorage storage;
};

TEST_F(LoadInBatchesTest, ReadsThePlainFormAndPrefersTheCompressedOne) {
    StoreNetwork();
    ASSERT_TRUE(storage.LoadInBatches(kNetworkTopologyDictionary));
    EXPECT_TRUE(TopologyXml(storage) == xml);

    // The plain text is now an empty topology, so only the compressed form can give the network
    // back.
    StoreText(kNetworkTopologyDictionary, kTopologyKey, L"<tpl/>");
    {
        // The scope closes the dictionary, which is open for write, before the storage reads it.
        AcDbObjectPointer<AcDbDictionary> dictionary;
        CDictionaryStorage(AcDb::kForRead)
            .m_dictionary->getAt(kNetworkTopologyDictionary, dictionary.receive(), AcDb::kForWrite);
        dictionary->setBinaryData(L"XML_BIN", CompressAndEncode(ToUtf8(xml)));
    }
    storage.Clear();
    ASSERT_TRUE(storage.LoadInBatches(kNetworkTopologyDictionary));
    EXPECT_TRUE(TopologyXml(storage) == xml);
}

TEST_F(LoadInBatchesTest, ChangesNothingWhenItRefuses) {
    storage.ParseXml(xml);
    // Nothing has been stored yet, so there is no text to load.
    EXPECT_FALSE(storage.LoadInBatches(kNetworkTopologyDictionary));

    CString withoutPoint = xml;
    // The bad position follows the last good node, so the refusal comes only after all the good
    // ones have been read.
    withoutPoint.Replace(L"</ns>", LR"(<n pos="5005text"/></ns>)");
    for (const CString& damaged : {xml.Left(xml.GetLength() - 1), withoutPoint}) {
        StoreText(kNetworkTopologyDictionary, kTopologyKey, damaged);
        EXPECT_FALSE(storage.LoadInBatches(kNetworkTopologyDictionary));
    }
    EXPECT_TRUE(TopologyXml(storage) == xml);
}

}  // namespace
}  // namespace TevGis::Topology
