/*
 * Covers the list of cut operations: its XML form, lookup by id and name, number parsing and
 * copying. The fixture fills each test's repository with two operations that share the id A, the
 * second having no other attribute, so that duplicates and missing values are present from the
 * start. Operations are held through shared pointers, which is why several cases compare pointers
 * instead of contents.
 */
#include "data/repositories/cut_operations.h"

#include <sstream>

#include <boost/make_shared.hpp>
#include <gmock/gmock.h>

#include "host/ui/message_box.h"
#include "tests/support/temp_folder.h"

namespace TevGis {
namespace {

class CutOperations : public testing::Test {
protected:
    CutOperations() {
        repository.ReadXml(
            LR"(<cutOperationRepository><cutOperation id="A" name="&amp;&lt;&quot;=3D=C3=A9" cutOperationType="2")"
            LR"( divideRatio="0.333" iterationStep="4" polygonNamePrefix="p" polygonNameSuffix="s" dataOperation="3")"
            LR"( fixedArea="12.5" useFixedArea="1" targetAreasList="100;0;abc;;2,5"/><cutOperation id="A"/>)"
            LR"(</cutOperationRepository>)");
    }

    CCutOperationRepository repository;
    CCutOperationRepository::OperationPtr found;
};

TEST_F(CutOperations, SurviveTheirFile) {
    // A newly built operation has type 1 and data operation 1, whereas an element lacking these
    // attributes reads them as 0. The expected text below shows both.
    repository.AddCutOperation(boost::make_shared<CCutOperation>());
    const TempFolder folder;
    ASSERT_EQ(repository.SaveToFile(folder.Path("cuts.xml")), 1);
    ASSERT_EQ(repository.LoadFromFile(folder.Path("cuts.xml")), 1);
    EXPECT_EQ(repository.LoadFromFile(folder.Path("missing.xml")), 0);

    std::wostringstream text;
    repository.WriteXml(text);
    // Real numbers are written with two decimals and padded to ten characters, so 0.333 returns
    // from the file as 0.33.
    EXPECT_EQ(text.str(),
              LR"(<cutOperationRepository><cutOperation id="A" name="&amp;&lt;&quot;=3D=C3=A9" cutOperationType="2")"
              LR"( divideRatio="      0.33" iterationStep="      4.00" polygonNamePrefix="p" polygonNameSuffix="s")"
              LR"( dataOperation="3" fixedArea="     12.50" useFixedArea="1" targetAreasList="100;0;abc;;2,5"/>)"
              LR"(<cutOperation id="A" name="" cutOperationType="0" divideRatio="      0.00")"
              LR"( iterationStep="      0.00" polygonNamePrefix="" polygonNameSuffix="" dataOperation="0")"
              LR"( fixedArea="      0.00" useFixedArea="0" targetAreasList=""/>)"
              LR"(<cutOperation id="" name="" cutOperationType="1" divideRatio="      0.00")"
              LR"( iterationStep="      0.00" polygonNamePrefix="" polygonNameSuffix="" dataOperation="1")"
              LR"( fixedArea="      0.00" useFixedArea="0" targetAreasList=""/></cutOperationRepository>)");
    // A foreign root is reported as a failure but still empties the list, unlike the missing file
    // above.
    EXPECT_EQ(repository.ReadXml(L"<other/>"), 0);
    EXPECT_TRUE(repository.GetCutOperations().empty());
}

TEST_F(CutOperations, TheFirstOfAnIdIsFoundUntilEitherIsRemoved) {
    // Being declared with plain auto, this is a copy of the list, so both pointers stay usable
    // after the removal.
    const auto operations = repository.GetCutOperations();
    EXPECT_EQ(repository.FindById(found, L"A"), operations[0]);
    repository.RemoveCutOperation(operations[1]);
    // Removing the second A also ends the lookup of the first by id, although that one is still
    // listed and found by name.
    EXPECT_FALSE(repository.FindById(found, L"A"));
    EXPECT_EQ(repository.FindByName(found, L"&<\"=é"), operations[0]);
}

TEST_F(CutOperations, OnlyDecimalNumbersAreRead) {
    repository.ReadXml(
        LR"(<cutOperationRepository><cutOperation divideRatio="nan" iterationStep="-inf" fixedArea=" 1.5e1m"/>)"
        LR"(<cutOperation divideRatio="1e999" iterationStep="-1e999" fixedArea="1E+999"/></cutOperationRepository>)");
    const CCutOperation& operation = *repository.GetCutOperations().at(0);
    EXPECT_EQ(operation.GetDivideRatio(), 0.0);
    EXPECT_EQ(operation.GetIterationStep(), 0.0);
    // Leading space and trailing unit are tolerated: " 1.5e1m" gives 1.5 times 10, which is 15.
    EXPECT_EQ(operation.GetFixedArea(), 15.0);
    const CCutOperation& beyond = *repository.GetCutOperations().at(1);
    // 1e999 exceeds the range of a double and becomes 0, not infinity, so the written text stays a
    // plain number.
    EXPECT_EQ(beyond.GetDivideRatio(), 0.0);
    EXPECT_EQ(beyond.GetIterationStep(), 0.0);
    EXPECT_EQ(beyond.GetFixedArea(), 0.0);
    CString text;
    beyond.ToXml(text);
    EXPECT_GT(text.Find(LR"( divideRatio="      0.00" iterationStep="      0.00" )"), 0);
    EXPECT_GT(text.Find(LR"( fixedArea="      0.00" )"), 0);
}

TEST_F(CutOperations, TargetAreasLeaveOutZerosAndNonNumbers) {
    std::vector<double> areas{1.0};
    repository.FindById(found, L"A")->GetTargetAreas(areas);
    // From "100;0;abc;;2,5" only 100 and 2.5 remain, the comma being taken as a decimal separator.
    // They are appended after the 1.0 already in the vector.
    EXPECT_THAT(areas, testing::ElementsAre(1.0, 100.0, 2.5));
}

TEST_F(CutOperations, ACopySharesThemAndCopyToDoesNot) {
    const CCutOperationRepository shared = repository;
    CCutOperationRepository independent;
    repository.CopyTo(independent);
    repository.FindById(found, L"A")->SetFixedArea(1.0);
    EXPECT_EQ(shared.FindById(found, L"A")->GetFixedArea(), 1.0);
    EXPECT_EQ(independent.FindById(found, L"A")->GetFixedArea(), 12.5);
}

TEST_F(CutOperations, WithoutAPathTheUserIsTold) {
    EXPECT_EQ(repository.Save(), 0);
    EXPECT_EQ(repository.GetCutOperations().size(), 2u);
    EXPECT_EQ(repository.Load(), 0);
    // Without a path both calls fail and show a message, but Load has emptied the list where Save
    // left it alone.
    EXPECT_TRUE(repository.GetCutOperations().empty());
    ASSERT_EQ(ShownMessageBoxes().size(), 2u);
    EXPECT_EQ(ShownMessageBoxes().back().text, L"Not implemented");
}

}  // namespace
}  // namespace TevGis
