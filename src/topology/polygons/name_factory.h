// The name patterns of polygons and their nodes, and the provider that holds them.
#pragma once

#include <memory>
#include <set>

#include "host/os/cstring.h"

namespace TevGis::Geometry {

class CNameFactory {
public:
    // With the templates of the module configuration.
    CNameFactory();
    virtual ~CNameFactory() = default;

    // A template marks the place of the number with "#", or else has it at its end. The getters answer the patterns,
    // which have "%d" there.
    void SetNameTemplate(const CString& nameTemplate);
    void SetNodeNameTemplate(const CString& nameTemplate);
    const CString& GetNameTemplate() const { return m_polygonPattern; }
    const CString& GetNodeNameTemplate() const { return m_nodePattern; }

    // This module names no polygons: both go back to the configured template and answer "Invalid".
    CString& NewPolygonName(CString& out);
    CString& NewNodeName(CString& out);

    const std::set<int>& GetUsedPolygonNumbers() const { return m_usedPolygonNumbers; }
    const std::set<int>& GetUsedNodeNumbers() const { return m_usedNodeNumbers; }
    int GetNextPolygonNumber() const { return m_nextPolygonNumber; }
    int GetNextNodeNumber() const { return m_nextNodeNumber; }
    // Forgets the used numbers.
    void Reset();

private:
    std::set<int> m_usedPolygonNumbers;
    std::set<int> m_usedNodeNumbers;
    CString m_polygonPattern;
    CString m_nodePattern;
    int m_nextPolygonNumber = 1;
    int m_nextNodeNumber = 1;
};

class CFactoryProvider {
public:
    static CFactoryProvider* GetInstance();
    virtual ~CFactoryProvider() = default;

    // Created on the first request.
    CNameFactory* GetNameFactory();

private:
    std::unique_ptr<CNameFactory> m_nameFactory;
};

}  // namespace TevGis::Geometry
