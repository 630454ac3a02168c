#include "data/repositories/cut_operations.h"

#include <cmath>
#include <ostream>

#include <boost/smart_ptr/make_shared.hpp>

#include "foundation/text/number_text.h"
#include "foundation/text/string_lists.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_file.h"
#include "host/os/format.h"
#include "host/ui/message_box.h"

namespace TevGis {
namespace {

constexpr double kNegligibleArea = 1e-5;
constexpr const wchar_t* kNoDefaultFile = L"Not implemented";

}  // namespace

CCutOperation::CCutOperation(XmlElement element)
    : m_id(element.Text(L"id")),
      m_name(element.Text(L"name")),
      m_cutOperationType(element.Int(L"cutOperationType")),
      m_divideRatio(ParseDecimalReal(element.Attribute(L"divideRatio"))),
      m_iterationStep(ParseDecimalReal(element.Attribute(L"iterationStep"))),
      m_polygonNamePrefix(element.Text(L"polygonNamePrefix")),
      m_polygonNameSuffix(element.Text(L"polygonNameSuffix")),
      m_dataOperation(element.Int(L"dataOperation")),
      m_fixedArea(ParseDecimalReal(element.Attribute(L"fixedArea"))),
      m_useFixedArea(element.Int(L"useFixedArea")),
      m_targetAreasList(element.Text(L"targetAreasList")) {}

void CCutOperation::GetTargetAreas(std::vector<double>& areas) const {
    for (const CString& piece : SplitString(m_targetAreasList, L';')) {
        const double area = ParseLocaleDouble(piece);
        if (std::abs(area) > kNegligibleArea) areas.push_back(area);
    }
}

CString& CCutOperation::ToXml(CString& out) const {
    return out = FormatText(
               LR"(<cutOperation id="%s" name="%s" cutOperationType="%d" divideRatio="%10.2f" iterationStep="%10.2f")"
               LR"( polygonNamePrefix="%s" polygonNameSuffix="%s" dataOperation="%d" fixedArea="%10.2f")"
               LR"( useFixedArea="%d" targetAreasList="%s"/>)",
               EncodeXmlValue(m_id), EncodeXmlValue(m_name), m_cutOperationType, m_divideRatio, m_iterationStep,
               EncodeXmlValue(m_polygonNamePrefix), EncodeXmlValue(m_polygonNameSuffix), m_dataOperation, m_fixedArea,
               m_useFixedArea, EncodeXmlValue(m_targetAreasList));
}

void CCutOperation::WriteXml(std::wostream& out) const {
    CString text;
    out << ToXml(text).View();
}

void CCutOperationRepository::CopyTo(CCutOperationRepository& target) const {
    target.m_operations = m_operations.WithCopiedItems();
}

CCutOperationRepository::OperationPtr& CCutOperationRepository::FindById(OperationPtr& out,
                                                                         std::wstring_view id) const {
    return out = m_operations.Find<&CCutOperation::GetId>(id);
}

CCutOperationRepository::OperationPtr& CCutOperationRepository::FindByName(OperationPtr& out,
                                                                           std::wstring_view name) const {
    return out = m_operations.Find<&CCutOperation::GetName>(name);
}

CString& CCutOperationRepository::ToXml(CString& out) const {
    out = L"<cutOperationRepository>";
    CString element;
    for (const OperationPtr& operation : m_operations) out += operation->ToXml(element);
    return out += L"</cutOperationRepository>";
}

std::wostream& CCutOperationRepository::WriteXml(std::wostream& out) const {
    CString text;
    return out << ToXml(text).View();
}

int CCutOperationRepository::ReadXml(const CString& text) {
    Clear();
    const CXmlDocument xml(text);
    const XmlElement repository = xml.Root(L"cutOperationRepository");
    if (!repository) return 0;
    for (const XmlElement operation : repository.Children(L"cutOperation")) {
        AddCutOperation(boost::make_shared<CCutOperation>(operation));
    }
    return 1;
}

int CCutOperationRepository::LoadFromFile(std::wstring_view path) {
    return ReadXmlFile(path, [this](const CString& text) { return ReadXml(text); });
}

int CCutOperationRepository::SaveToFile(std::wstring_view path) const {
    CString text;
    return WriteXmlFile(path, ToXml(text));
}

int CCutOperationRepository::Load() {
    AfxMessageBox(kNoDefaultFile);
    Clear();
    return 0;
}

int CCutOperationRepository::Save() const {
    AfxMessageBox(kNoDefaultFile);
    return 0;
}

}  // namespace TevGis
