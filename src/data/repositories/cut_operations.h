// Named parameter sets for dividing polygons, and their XML file. The dividing itself is done elsewhere.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "foundation/store/keyed_list.h"
#include "foundation/xml/xml_element.h"
#include "host/os/cstring.h"

namespace TevGis {

class CCutOperation {
public:
    CCutOperation() = default;
    // From a "cutOperation" element. An absent attribute reads as empty or 0, not as the default.
    explicit CCutOperation(XmlElement element);

    void CopyTo(CCutOperation& target) const { target = *this; }

    CString GetId() const { return m_id; }
    CString GetName() const { return m_name; }
    CString GetPolygonNamePrefix() const { return m_polygonNamePrefix; }
    CString GetPolygonNameSuffix() const { return m_polygonNameSuffix; }
    CString GetTargetAreasList() const { return m_targetAreasList; }
    // Appends the list's numbers, without those that are as good as 0.
    void GetTargetAreas(std::vector<double>& areas) const;

    int GetCutOperationType() const { return m_cutOperationType; }
    void SetCutOperationType(int type) { m_cutOperationType = type; }
    double GetDivideRatio() const { return m_divideRatio; }
    void SetDivideRatio(double ratio) { m_divideRatio = ratio; }
    double GetIterationStep() const { return m_iterationStep; }
    void SetIterationStep(double step) { m_iterationStep = step; }
    int GetDataOperation() const { return m_dataOperation; }
    void SetDataOperation(int operation) { m_dataOperation = operation; }
    double GetFixedArea() const { return m_fixedArea; }
    void SetFixedArea(double area) { m_fixedArea = area; }
    int GetUseFixedArea() const { return m_useFixedArea; }
    void SetUseFixedArea(int use) { m_useFixedArea = use; }

    void WriteXml(std::wostream& out) const;
    CString& ToXml(CString& out) const;

private:
    CString m_id;
    CString m_name;
    int m_cutOperationType = 1;
    double m_divideRatio = 0.0;
    double m_iterationStep = 0.0;
    CString m_polygonNamePrefix;
    CString m_polygonNameSuffix;
    int m_dataOperation = 1;
    double m_fixedArea = 0.0;
    int m_useFixedArea = 0;
    CString m_targetAreasList;
};

// Ids and names may repeat; lookups find the first. A copy shares its operations with the source; CopyTo makes new
// ones.
class CCutOperationRepository {
public:
    using OperationPtr = boost::shared_ptr<CCutOperation>;

    void AddCutOperation(OperationPtr operation) { m_operations.Add(operation); }
    // Also frees the operation's id and name, whichever operations they lead to.
    void RemoveCutOperation(OperationPtr operation) { m_operations.Remove(std::move(operation)); }
    void Clear() { m_operations.Clear(); }
    void CopyTo(CCutOperationRepository& target) const;

    OperationPtr& FindById(OperationPtr& out, std::wstring_view id) const;
    OperationPtr& FindByName(OperationPtr& out, std::wstring_view name) const;
    const std::vector<OperationPtr>& GetCutOperations() const { return m_operations.Items(); }
    const auto& GetIdMap() const { return m_operations.Index<&CCutOperation::GetId>(); }
    const auto& GetNameMap() const { return m_operations.Index<&CCutOperation::GetName>(); }

    std::wostream& WriteXml(std::wostream& out) const;
    CString& ToXml(CString& out) const;
    // Replaces the operations. 0, with none left, when the text holds no repository.
    int ReadXml(const CString& text);
    int LoadFromFile(std::wstring_view path);
    int SaveToFile(std::wstring_view path) const;

    // There is no default file: both tell the user so and answer 0, and Load leaves the repository empty.
    int Load();
    int Save() const;

private:
    KeyedList<CCutOperation, &CCutOperation::GetId, &CCutOperation::GetName> m_operations;
};

}  // namespace TevGis
