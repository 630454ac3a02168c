#include "topology/polygons/name_factory.h"

#include "data/config/module_configuration.h"

namespace TevGis::Geometry {

namespace {

constexpr std::wstring_view kNumberConversion = L"%d";
constexpr std::wstring_view kInvalidName = L"Invalid";

CString PatternOf(CString nameTemplate) {
    if (nameTemplate.Replace(L"#", kNumberConversion) == 0) nameTemplate += kNumberConversion;
    return nameTemplate;
}

const CModuleConfiguration& Configuration() {
    return *CModuleConfiguration::GetInstance();
}

}  // namespace

CNameFactory::CNameFactory() {
    SetNameTemplate(Configuration().GetPolygonNameTemplate());
    SetNodeNameTemplate(Configuration().GetNodeNameTemplate());
}

void CNameFactory::SetNameTemplate(const CString& nameTemplate) {
    m_polygonPattern = PatternOf(nameTemplate);
}

void CNameFactory::SetNodeNameTemplate(const CString& nameTemplate) {
    m_nodePattern = PatternOf(nameTemplate);
}

CString& CNameFactory::NewPolygonName(CString& out) {
    SetNameTemplate(Configuration().GetPolygonNameTemplate());
    return out = kInvalidName;
}

CString& CNameFactory::NewNodeName(CString& out) {
    SetNodeNameTemplate(Configuration().GetNodeNameTemplate());
    return out = kInvalidName;
}

void CNameFactory::Reset() {
    m_usedPolygonNumbers.clear();
    m_usedNodeNumbers.clear();
}

CFactoryProvider* CFactoryProvider::GetInstance() {
    static CFactoryProvider instance;
    return &instance;
}

CNameFactory* CFactoryProvider::GetNameFactory() {
    if (!m_nameFactory) m_nameFactory = std::make_unique<CNameFactory>();
    return m_nameFactory.get();
}

}  // namespace TevGis::Geometry
