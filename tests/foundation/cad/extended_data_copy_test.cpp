/*
 * Checks which applications' extended data is copied between entities and what the copy looks like
 * on arrival. Names are chosen by a filter and an exclusion set, and the prefix flag changes how
 * both are matched.
 */
#include "foundation/cad/extended_data_copy.h"

#include "foundation/cad/extended_data.h"
#include "tests/support/chain_text.h"
#include "tests/support/entity_test.h"

namespace {

using testing::ElementsAre;

class ExtendedDataCopy : public EntityTest {
protected:
    template <class... Pairs>
    static void Write(AcDbObjectId id, std::wstring_view application, const Pairs&... pairs) {
        EXPECT_EQ(WriteXData(*Open(id, AcDb::kForWrite), application, ResbufChain(acutBuildList(pairs...))), Acad::eOk);
    }

    // Copies to a fresh line per call, so names from an earlier copy cannot leak into the result.
    CStringArray NamesCopiedWith(const wchar_t* filter, bool prefixMode, const std::set<CString>& excluded = {}) const {
        const AcDbObjectId target = AddLine({}, {});
        CopyXData(source, {target}, filter, prefixMode, &excluded);
        CStringArray names;
        GetXDataAppNames(target, names);
        return names;
    }

    const AcDbObjectId source = AddLine({}, {});
};

TEST_F(ExtendedDataCopy, ChoosesApplicationsByFilterAndExclusion) {
    for (const wchar_t* name : {L"TG_NAME", L"TG_GUID", L"QOR_NODE10"}) Write(source, name, 1000, L"x");
    EXPECT_THAT(NamesCopiedWith(L"TG_", true), ElementsAre(L"TG_NAME", L"TG_GUID"));
    // Prefixes are matched with case, whereas the whole-name comparison below ignores it.
    EXPECT_THAT(NamesCopiedWith(L"tg_", true), ElementsAre());
    EXPECT_THAT(NamesCopiedWith(L"tg_name", false), ElementsAre(L"TG_NAME"));
    // In prefix mode an exclusion matches inside a name: "_N" occurs in TG_NAME and QOR_NODE10. In
    // the next call it has to be the whole name, so it excludes nothing.
    EXPECT_THAT(NamesCopiedWith(nullptr, true, {L"_N"}), ElementsAre(L"TG_GUID"));
    EXPECT_THAT(NamesCopiedWith(nullptr, false, {L"_N", L"TG_GUID"}), ElementsAre(L"TG_NAME", L"QOR_NODE10"));
}

TEST_F(ExtendedDataCopy, ReplacesTheTargetsDataAndDropsBraces) {
    const AcDbObjectId target = AddLine({}, {});
    Write(source, L"APP", 1002, L"{", 1000, L"new", 1041, 2.5, 1002, L"}");
    Write(target, L"APP", 1000, L"old");
    // The null target is skipped. On the way the braces go, 1041 becomes 1040, and the old string
    // of the same application is replaced.
    CopyXData(source, {AcDbObjectId(), target}, nullptr, false, nullptr);
    EXPECT_EQ(ChainText(Open(target)->xData()), "1001=APP 1000=new 1040=2.5");
}

}  // namespace
